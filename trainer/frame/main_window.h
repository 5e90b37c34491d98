// The main window frmParent: the frame that holds every screen of the day as
// a child window, and the controls through which those screens cooperate:
// the toolbar with its instruction line, the hidden screen-number and
// direction boxes, the four side panels with their step labels, and the
// hidden sheet-kind label. Closing it with its close box ends the program
// without the commit, so the day is dropped and its working copy made anew
// from temp.mdb: the user is asked first, and No leaves the day as it was. In the training-only run, which has no
// working copy, it only ends the run, without a question. In the first-run
// setup, which writes temp.mdb itself screen by screen, the close keeps what
// the setup has stored, and the question and the last word say so: the next
// start runs the setup again from its first screen.
//
// The re-print tool shows the day's sheets in the same window, made for it:
// titled "Re-Output Directions", without the side panels, with only "Print"
// and "ZUV to Palm" on the toolbar, the sheet-kind label shown at its end and
// an empty status bar along the bottom.
#pragma once

#include "platform/ui/frame_screen.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/screen_protocol.h"

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;

namespace zuv::ui {
class Screen;
}

namespace zuv::trainer {

struct RunState;

inline constexpr const char* kMainWindowName = "frmParent";

enum class FrameKind { Day, Reprint };

class frmParent : public ui::FrameScreen {
    Q_OBJECT

public:
    // Receives a toolbar click by the clicked button's caption.
    using ToolbarHandler = std::function<void(frmParent&, const QString& caption)>;

    // `run` is the day's run, whose working copy a close drops; none where
    // there is no day to drop.
    explicit frmParent(ToolbarHandler toolbarHandler = {}, FrameKind kind = FrameKind::Day, RunState* run = nullptr);

    // The main window of the host that loaded the screen; nullptr while none
    // is loaded.
    static frmParent* of(const ui::Screen& screen);
    // The run its screens work in; none for a window without one.
    const RunState* run() const { return run_; }

    // txtScreen: the number of the open screen.
    QString screenNumber() const;
    void setScreenNumber(const QString& number);
    // txtInstruction: the instruction line. Writing it replaces the sentence
    // and shows it from its start; the scrolling rotates it and brings it to
    // rest; a child window that starts loading empties it.
    QString instruction() const;
    // The sentence the step wrote, unrotated.
    QString instructionSentence() const;
    void setInstruction(const QString& text);
    void rotateInstruction();
    void restInstruction();
    // txtDirection: "Back" while the main window is being closed.
    QString direction() const;
    // Label1: "TR" or "NU", the kind of sheet that is up.
    QString sheetKind() const;
    void setSheetKind(const QString& kind);

    QFrame* panel(Panel which) const;
    void setPanelVisible(Panel which, bool visible);
    // A step label ({"lblGo", 4}); painted yellow while its screen is open.
    QLabel* stepLabel(const StepLabelRef& ref) const;
    void paintStepLabel(const StepLabelRef& ref, bool yellow);
    static bool isPaintedYellow(const QLabel* label);

    QToolButton* toolbarButton(ToolbarButton which) const;
    void setToolbarButtonEnabled(ToolbarButton which, bool enabled);

    // Tiles the child windows one above the other, each keeping its own
    // size as far as its share of the work area reaches (after a
    // handheld-transfer dialog).
    void arrange();

    // What a screen's load and unload do to this window by the protocol table.
    void applyLoadProtocol(const QString& screen);
    void applyUnloadProtocol(const QString& screen);

    // The day's screens move on by their own buttons only.
    bool keepsAScreen() const override { return true; }

    // The question before a close drops the day.
    static const QString kCloseQuestion;
    bool agreesToUserClose() override;
    QString toldOnChildFailure(const std::exception& failure) const override;

protected:
    void onLoad() override;
    void onUnload() override;
    void childLoading(const QString& name) override;

private:
    QToolBar* buildToolbar();
    void buildPanels();
    QFrame* buildPanel(const char* name, int widthTwips);
    QLabel* addHeading(QFrame* panel, int index, const QString& caption);
    QLabel* addStepLabel(QFrame* panel, const char* array, int index, const QString& caption);
    void showInstruction();
    void explainToolbarInTrainingRun();
    // What a close of the setup keeps, and that the setup starts again.
    static QString setupKept(bool childFailed, bool nutritionLimitsOpen);
    bool isLoaded(const QString& screen) const;

    ToolbarHandler toolbarHandler_;
    FrameKind kind_;
    RunState* run_;
    QLineEdit* txtInstruction_;
    InstructionText instructionText_;
    QLineEdit* txtScreen_;
    QLineEdit* txtDirection_;
    QLabel* label1_;
    bool trainingRun_ = false;
    bool setupRun_ = false;
    bool nutritionLimitsOpenAtClose_ = false;
};

} // namespace zuv::trainer
