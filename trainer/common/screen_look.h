// What the main program's black screens (intake, analysis, setup) have in
// common: one look (black screen, white
// text, olive titles, framed entry boxes, the Back and Forward buttons),
// controls placed in twips, and the moves through the main window: writing
// the instruction line, asking whether the main window is being closed, and
// going from one screen to the next.
#pragma once

#include "platform/ui/own_colours.h"

#include <QColor>
#include <QString>
#include <Qt>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zuv::ui {
class Screen;
}

namespace zuv::common {

inline const QColor kTitleOlive(192, 192, 0);
inline const QColor kWeightBlue(128, 128, 255);
inline const QColor kWaistOrange(255, 128, 0);

// A screen's look, set once on the screen so every control on it follows,
// those made later too: its ground, every caption (label, check box, option,
// frame caption) in its ink unless the control carries a colour of its own
// (SetTextColour), and the option and check indicators: a ring in the ink on
// the ground, and a chosen option or a ticked box shows a dot or a square of
// ink that reads at a glance. A message box or dialog opened over the screen
// keeps its own look.
void SetScreenLook(QWidget& screen, const QColor& ink, const QColor& ground);

// Names of the intake screens and of the screen after them.
inline const QString kBasicConditionScreen = QStringLiteral("GetMedicalData");
inline const QString kWeightWaistScreen = QStringLiteral("GetObjectiveData");
inline const QString kBodySizeScreen = QStringLiteral("GetObjectiveData2");
inline const QString kMusclePainScreen = QStringLiteral("GetSubjectiveData");
inline const QString kAnalysisScreen = QStringLiteral("analysis");

// The border of the child window that holds the screen in the main window.
// No screen of the day has a close box of its own: it moves on only by its
// own buttons, so closing one can never leave the day without a screen.
void SetChildWindowBorder(ui::Screen& screen, Qt::WindowFlags flags);

// A borderless black screen of this size with white text.
void SetUpIntakeScreen(ui::Screen& screen, int widthTwips, int heightTwips, double fontPoints = 9);

void PlaceTwips(QWidget* control, int left, int top, int width, int height);
// The control's own text and ground colours, kept whatever style sheet the
// screen or a frame around it carries.
using ui::SetBackColour;
using ui::SetTextColour;
// The ink that reads on a ground a control paints for itself: black, or
// white where the ground is too dark for black.
QColor InkOn(const QColor& ground);

QLabel* MakeTitle(QWidget* parent, const char* name, const QString& caption, double points);
// A framed box: its caption in the screen's ink.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption);
// A right-aligned numeric entry box of `length` characters (LimitTyping).
QLineEdit* MakeEntryBox(QWidget* parent, const char* name, int length, double points = 11.25);
// Widens a placed box to the right, where its digits would not fit inside
// its frame in its own font: a count of as many digits as the box takes
// then reads whole, clear of the frame's left line.
void FitDigits(QLineEdit* box, int digits);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption);
// "<<Back" and "Forward >>": large buttons in Times New Roman 11.25.
QPushButton* MakeNavigationButton(QWidget* parent, const char* name, const QString& caption);

// A stored number as the boxes show it: a point for the decimals, no
// leading blank (0.5 is ".5"). The number is read by its field's rule, so a
// damaged one is named, never shown as 0.
QString StoredNumberText(double number);

// The main window's instruction line.
void WriteInstruction(const ui::Screen& screen, const QString& sentence);
// The main window's direction box reads "Back": it is being closed and the
// screens save nothing.
bool IsMainWindowClosing(const ui::Screen& screen);

// Unloads the screen (which saves) and loads the next one. A save that fails
// is told, and the screen stays with what was typed on it. A screen that cannot open is
// reported and the screen that was left opens again; only when that fails too
// does the program end, since the day cannot go on.
void GoToScreen(ui::Screen& from, const QString& next);

} // namespace zuv::common
