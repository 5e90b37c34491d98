// Reading a chart's value axes as drawn.
#include "tests/support/chart_axes.h"

#include "platform/ui/chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zuv::test {

namespace {

// Returns the first vertical axis attached to the series, cast to a value axis. The result is
// nullptr when that axis is of another kind or the series has no vertical axis, and the check then
// reports the series' points against "any axis".
const QValueAxis* valueAxisOf(QAbstractSeries* series)
{
    for (const QAbstractAxis* axis : series->attachedAxes()) {
        if (axis->orientation() == Qt::Vertical)
            return qobject_cast<const QValueAxis*>(axis);
    }
    return nullptr;
}

// An axis' divisions: each labelled tick, and the ticks between them.
int divisionsOf(const QValueAxis& axis)
{
    // With fixed ticks the count includes both ends, so five ticks give four divisions.
    if (axis.tickType() == QValueAxis::TicksFixed)
        return axis.tickCount() - 1;
    // Dynamic ticks: minor ticks split each tick interval, so an interval of 2 with one minor tick
    // gives divisions of 1. A range of 0..10 then gives lround(10 / 1) = 10 divisions, and the
    // rounding absorbs floating error in the quotient.
    const double division = axis.tickInterval() / (axis.minorTickCount() + 1);
    return int(std::lround((axis.max() - axis.min()) / division));
}

} // namespace

// Takes the first vertical value axis aligned to the requested side. Its ticks are its divisions
// plus one for the tick at the far end. With no such axis the defaults come back: zeros and found
// false.
DrawnValueAxis DrawnAxis(const ui::Chart& chart, bool right)
{
    for (const QAbstractAxis* axis : chart.qtChart()->axes(Qt::Vertical)) {
        const auto* values = qobject_cast<const QValueAxis*>(axis);
        if (values != nullptr && values->alignment() == (right ? Qt::AlignRight : Qt::AlignLeft))
            return {values->min(), values->max(), divisionsOf(*values) + 1, true};
    }
    return {};
}

std::vector<AxisLabel> ValueAxisLabels(const ui::Chart& chart, bool right)
{
    const QRectF plot = chart.qtChart()->plotArea();
    std::vector<AxisLabel> labels;
    // Walks every item of the scene, not only the axis' own. Any non-empty text whose box centre
    // lies beyond the plot's left or right edge counts as a label of that side.
    for (QGraphicsItem* item : chart.qtChart()->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text == nullptr || text->toPlainText().isEmpty())
            continue;
        const QRectF box = text->sceneBoundingRect();
        const bool onSide = right ? box.center().x() > plot.right() : box.center().x() < plot.left();
        // The 2-unit margin keeps the lowest label, centred on the plot's bottom edge, while text
        // wholly below the plot is left out.
        if (onSide && box.center().y() < plot.bottom() + 2)
            labels.push_back({text->toPlainText(), box.top(), box.height(), text->isVisible()});
    }
    // Scene y grows downward, so sorting by top, largest first, lists the labels from the bottom
    // up.
    std::sort(labels.begin(), labels.end(), [](const AxisLabel& a, const AxisLabel& b) { return a.top > b.top; });
    return labels;
}

std::string PointsOutsideTheirAxes(ui::Chart& chart)
{
    // Builds the chart first so the series and axes checked are the ones it would draw now.
    if (!chart.isUpToDate())
        chart.refresh();
    std::string outside;
    // Returns silently for a value within the axis' closed range. A nullptr axis always reports.
    // The zero-based row is shown one-based.
    auto check = [&](const QValueAxis* axis, double row, double value) {
        if (axis != nullptr && value >= axis->min() && value <= axis->max())
            return;
        outside += "row " + std::to_string(int(row) + 1) + ": " + QString::number(value).toStdString() + " outside " +
                   (axis == nullptr ? std::string("any axis")
                                    : QString::number(axis->min()).toStdString() + ".." +
                                          QString::number(axis->max()).toStdString()) +
                   "\n";
    };
    for (QAbstractSeries* series : chart.qtChart()->series()) {
        const QValueAxis* axis = valueAxisOf(series);
        // For a line series the point's x is taken as its row; for bars it is the index within
        // each bar set.
        if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
            for (const QPointF& p : line->points())
                check(axis, p.x(), p.y());
        } else if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
            for (const QBarSet* set : bars->barSets()) {
                for (int row = 0; row < set->count(); ++row)
                    check(axis, row, set->at(row));
            }
        }
    }
    return outside;
}

} // namespace zuv::test
