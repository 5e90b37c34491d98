// Whether a text the user typed is shown as typed: a name such as
// "<b>Bob</b><img src=x>" must read so, letter for letter, never bold
// with a broken picture. Each is judged on what is drawn.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace zuv::ui {
class Chart;
}

namespace zuv::test {

// Whether the label draws its text as the same text drawn as plain text, on
// the label's pixels.
bool DrawnAsTyped(QLabel& label);

// Whether the box's whole text fits the room the box gives it, so none of
// it is scrolled out of sight: inside its frame and margins, less the two
// pixels a line box keeps on either side.
bool ShowsWhole(const QLineEdit& box);
// Whether the box shows its text from the first character on, as it draws
// it (Qt scrolls a box's text where it draws it).
bool ShowsItsStart(QLineEdit& box);
// Whether the user can read the box's whole text: it shows whole, or from
// its start with the whole text as the box's tip.
bool ReadsWhole(QLineEdit& box);
// Runs the act, which brings up a message box with an event loop of its
// own, and closes the box: the box's text where the box draws it as typed;
// "" where it draws it otherwise, or where no box came up.
QString BoxTextDrawnAsTyped(const std::function<void()>& act);

// The text the control's tooltip shows, as Qt's tooltip reads it.
QString ShownToolTip(const QWidget& control);

// The texts the chart draws (axis labels, legend names), as drawn; the chart
// is built first when it is not up to date, and laid out.
QStringList DrawnChartTexts(ui::Chart& chart);

} // namespace zuv::test
