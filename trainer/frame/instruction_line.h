// The scrolling instruction line of the main window. A screen whose line
// scrolls owns a 150 ms timer while it is loaded; each tick moves the first
// character of the line to its end, so the blanks the screen appended to its
// sentence scroll through as a gap; the line rotates the text as the screen
// wrote it and never changes its length. The timer belongs to the screen: when
// the screen unloads, the line stands still at the start of its sentence,
// never cut in the middle of a word. Each new step starts with an empty
// line, so a step that writes no sentence never shows the one before it.
#pragma once

#include "platform/ui/screen_timer.h"

#include <QObject>
#include <QString>

namespace zuv::ui {
class Screen;
}

namespace zuv::trainer {

class frmParent;

inline constexpr int kInstructionScrollMs = 150;

// What the line shows, kept apart from its widget: the sentence the step on
// screen wrote, and how far the scrolling has rotated it.
class InstructionText {
public:
    // A new step: nothing shown until it writes its own sentence.
    void beginStep() { write({}); }
    void write(const QString& sentence);
    // One tick: the shown text rotates left by one character.
    void rotate();
    // The scrolling stopped: the sentence stands at its start again.
    void rest() { offset_ = 0; }
    QString shown() const;
    // The sentence as the step wrote it, wherever the scrolling stands.
    const QString& sentence() const { return sentence_; }

private:
    QString sentence_;
    qsizetype offset_ = 0;
};

// One step of the scrolling: the main window's instruction line rotates.
void RotateInstructionLine(frmParent& window);

class ScrollingInstructionLine : public QObject {
    Q_OBJECT

public:
    // The timer is named like the screen's own timer ("Timer4", "Timer5").
    explicit ScrollingInstructionLine(ui::Screen& owner, const QString& timerName = QStringLiteral("Timer4"));

    // From the screen's load: starts scrolling, and stops by itself when the
    // screen unloads.
    void start();
    // Stops scrolling and brings the sentence back to its start.
    void stop();
    const ui::ScreenTimer& timer() const { return timer_; }

private:
    void tick();

    ui::Screen& owner_;
    ui::ScreenTimer timer_;
};

} // namespace zuv::trainer
