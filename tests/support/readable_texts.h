// Whether a user can read the texts of a rendered screen. The screen is drawn
// as it is first painted (the event loop run, then QWidget::grab) and each
// visible text-bearing control (label, check box, option, push button, frame
// caption, a line showing a sentence, an entry box that is off with its value
// locked, a menu bar's items) is judged on the pixels: its ink must stand out
// from what lies behind it (contrast ratio at least 4.5, the usual threshold
// for body text) and its text must fit the room the control gives it, unless
// the control wraps or scrolls by design. No other control's surface (an
// entry box, a button, a picture) may lie under part of a one-line caption's
// ink: drawn above, it hides letters; drawn below, it gives them another
// ground. A chart's texts (legend names, axis labels) are judged the same way
// and must besides lie whole inside the chart, clear of one another, and be
// tall enough to read. No entry box may cut a text the program puts in at
// a length of its own, and each shows its whole text, or one wider than the
// box from its start with the whole text as its tip; no label may cut a
// number it shows (whole_numbers.h).
//
// scripts/zuv runs every test once more under each default face in
// tests/support/fonts, so a text that fits only in the face a desktop
// happens to pick fails there.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

class QImage;
class QWidget;

namespace zuv::test {

// The contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

// What lies behind a text (the area's most common colour) and its ink (the
// colour standing out most from it); the ink is the ground where nothing
// differs.
struct InkOnGround {
    QColor ink;
    QColor ground;
    double ratio() const { return ContrastRatio(ink, ground); }
};
InkOnGround ReadInk(const QImage& image, const QRect& area);

// A main window at the size of the desk the suite is walked at (1280×1024),
// larger than the headless platform's own screen, so its toolbar shows
// what a user's does.
void ShowAtDeskSize(QWidget& window);

// Whether the control lies in a child window of the screen (the main
// window's screens), which is judged as a screen of its own.
bool InAChildWindow(QWidget* control, QWidget& screen);

// One line per text that cannot be read (empty when all can): the screen,
// the control's name, its text and what is wrong. A screen that the event
// loop run first closes (a splash on its own timer) is reported instead.
std::string UnreadableTexts(QWidget& screen, const QString& screenName);

// The same for a screen alone and for the main window that holds it, shown
// at desk size.
std::string UnreadableTextsInWindow(QWidget& screen, QWidget& window, const QString& screenName);

// The same for the suite's message boxes, the OK box and the Yes/No box
// with Help, showing the message over the screen with the screen as their
// parent, as they are when a window manager makes the screen the active
// window.
std::string UnreadableTextsOfBoxesOver(QWidget& screen, const QString& screenName, const QString& message);

} // namespace zuv::test
