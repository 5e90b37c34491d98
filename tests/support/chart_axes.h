// What a chart control draws on its value axes, read from the Qt chart it
// built: each value axis as drawn (range and ticks), its labels as laid out,
// and the points that stand outside the axis they are drawn on.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zuv::ui {
class Chart;
}

namespace zuv::test {

struct DrawnValueAxis {
    double minimum = 0;
    double maximum = 0;
    int ticks = 0; // labelled or not, one at each end and on each division
    bool found = false;
};

// The left (Qt::AlignLeft) or right value axis of the chart as last built.
DrawnValueAxis DrawnAxis(const ui::Chart& chart, bool right = false);

// A label of a value axis as Qt laid it out: its text, the top of the box
// it stands in, the box's height, and whether it is shown.
struct AxisLabel {
    QString text;
    double top = 0;
    double height = 0;
    bool shown = false;
};

// The labels of the left or right value axis, from the bottom up.
std::vector<AxisLabel> ValueAxisLabels(const ui::Chart& chart, bool right = false);

// Every point of a line or bar that lies outside the range of the value axis
// it is drawn on, one per line ("row 1: 58 outside 59..63"); "" when every
// point stands within its axis. Builds the chart first when it is not up to
// date.
std::string PointsOutsideTheirAxes(ui::Chart& chart);

} // namespace zuv::test
