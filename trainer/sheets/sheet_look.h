// What the sheets look like and how they reach the main window: white pages
// in Times New Roman, controls placed in twips, the red write-in boxes, the
// instruction line, and leaving the day for the end screen.
#pragma once

#include "trainer/common/screen_look.h"

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace zuv::ui {
class Screen;
}

namespace zuv::sheets {

// Deep enough to read as body text on the white sheet.
inline const QColor kSheetRed(204, 0, 0);
inline const QColor kSheetNavy(0, 0, 128);

// A white page of this size in twips (the height the sheets set at load),
// with the caption of its window, in a child window without a close box.
void SetUpSheet(ui::Screen& screen, const QString& caption, int widthTwips, int heightTwips);
using common::GoToScreen;
using common::PlaceTwips;
using common::SetTextColour;
using common::WriteInstruction;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, double points, bool bold = false,
                  bool italic = false);
// A label that shows a stored number (a weight, a count of repetitions, a
// rest, grams), right-aligned as the sheets' values stand: it keeps every
// digit of the number, taking a smaller type where the number is wider than
// the label.
QLabel* MakeNumberLabel(QWidget* parent, const QString& name, double points, bool bold = false);
// An empty box with a coloured border, as drawn by a shape control.
QFrame* MakeBox(QWidget* parent, const QString& name, const QColor& border, int widthPixels);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, double points);

// A handheld transfer dialog: a small fixed window with the caption, a
// picture of the direction of the transfer and its one button, centred on
// the screen. Returns the button.
QPushButton* SetUpTransferDialog(QWidget& dialog, const QString& caption, const QString& buttonName,
                                 const QString& direction);

// Shows a text in its label on a printed page, where nothing can scroll: a
// text larger than the label (a long title, a long way of load) takes a
// smaller type, down to two thirds of the label's design size; past that a
// one-line label ends in "..." (before a number it would cut, never inside
// it) and the whole text is the label's tooltip,
// so it never runs under the controls beside or below it.
void SetFittedText(QLabel* label, const QString& text);

// The logo picture and the product's line at the foot of a sheet.
void AddSheetFooter(QWidget* page, int top);

// Closes the main window with every screen in it and opens the end screen,
// where the day is committed or dropped.
void FinishDay(ui::Screen& from);

} // namespace zuv::sheets

namespace zuv::basic {
class Variant;
}

namespace zuv::sheets {

// A field as a bound label shows it: a number in its plain form ("67.5"),
// a text as it is, nothing for no value.
QString FieldCaption(const basic::Variant& value);

// A picture box over a picture file (empty: the box stays blank).
QLabel* MakePictureBox(QWidget* parent, const QString& name);
void ShowPicture(QLabel* box, const QString& file);

} // namespace zuv::sheets
