// Control behaviours the old screens relied on and Qt's controls lack:
// - choosing an option button from code counts as a click (its click handler
//   runs, as for a preset when a screen loads);
// - a label whose caption changes tells so (bound labels trigger work);
// - a label or a tooltip shows its text as it stands: a name typed as
//   "<b>Bob</b>" reads so, where Qt would take it for markup;
// - change handlers run on changes made by code as well as by the user, and
//   a handler that changes its own control is not run again from inside
//   itself (the old runtime would recurse until the stack ran out).
#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QComboBox;
class QFocusEvent;
class QLineEdit;
class QRadioButton;

namespace zuv::ui {

// Selects the option button and runs its click handlers (clicked(true)), also
// when it is disabled or already selected.
void chooseOption(QRadioButton* option);

// The suite's label: it shows its text as plain text, whatever the text
// holds (a typed name, a way of load, a file name, the system's words), and
// reports caption changes. A label that shows the program's own markup says
// so where it is made, with setTextFormat(Qt::RichText).
class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);
  explicit Label(const QString& text, QWidget* parent = nullptr);
  // Hides QLabel::setText so every caption change made through Label is
  // reported; changed() only when the text differs.
  void setText(const QString& text);

 signals:
  void changed();
};

// A label whose whole text must be read, such as a stored number: whatever
// sets its text (a page fill, a binding, a handler), the label takes a
// smaller type until the text fits its width, and its design type again
// when a shorter text fits that. The text itself is never shortened, so a
// number keeps every digit at both ends and never ends in "...".
void fitTypeToText(QLabel* label);

// The control's tooltip shows the text as it stands (Qt takes a tooltip that
// looks like markup for markup); an empty text takes the tooltip away.
void setPlainToolTip(QWidget* control, const QString& text);

// The width a one-line box gives its text: inside its frame and text
// margins, less the two pixels Qt keeps on either side of the line.
int textRoom(const QLineEdit& box);

// A one-line box shows a text the program puts in (a fill, a tick, a stored
// value shown again, a unit switch) from its start, where Qt leaves the
// text's end in view and a number wider than the box reads as its last
// digits. The user's own typing and editing keep the caret where they put
// it. While the text is wider than the box, the box's tooltip holds it
// whole; the box's own tooltip, if any, comes back once the text fits.
// Every box of the suite has this from where it is made.
void showFromStart(QLineEdit* box);

// Whether the focus goes to or comes back from another window (a message
// box, a menu, another program), rather than moving between controls.
bool isWindowFocusChange(const QFocusEvent& event);

// Runs the handler after every change of the control's text, made by code or
// by the user; not again while it runs. The connection lives as long as the
// control.
void onChange(QLineEdit* box, std::function<void()> handler);
void onChange(Label* label, std::function<void()> handler);
void onChange(QComboBox* box, std::function<void()> handler);

}  // namespace zuv::ui
