// Whether a text the user typed is shown as typed: a name such as
// "<b>Bob</b><img src=x>" must read so, letter for letter, never bold
// with a broken picture. Each is judged on what is drawn.
#pragma once

#include <QString>
#include <QStringList>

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

// The text the control's tooltip shows, as Qt's tooltip reads it.
QString ShownToolTip(const QWidget& control);

// The texts the chart draws (axis labels, legend names), as drawn; the chart
// is built first when it is not up to date, and laid out.
QStringList DrawnChartTexts(ui::Chart& chart);

} // namespace zuv::test
