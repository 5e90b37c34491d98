// Reading a chart's value axes as drawn.
#include "tests/support/chart_axes.h"

#include "platform/ui/chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

namespace zuv::test {

namespace {

const QValueAxis* valueAxisOf(QAbstractSeries* series)
{
    for (const QAbstractAxis* axis : series->attachedAxes()) {
        if (axis->orientation() == Qt::Vertical)
            return qobject_cast<const QValueAxis*>(axis);
    }
    return nullptr;
}

} // namespace

DrawnValueAxis DrawnAxis(const ui::Chart& chart, bool right)
{
    for (const QAbstractAxis* axis : chart.qtChart()->axes(Qt::Vertical)) {
        const auto* values = qobject_cast<const QValueAxis*>(axis);
        if (values != nullptr && values->alignment() == (right ? Qt::AlignRight : Qt::AlignLeft))
            return {values->min(), values->max(), values->tickCount(), true};
    }
    return {};
}

std::string PointsOutsideTheirAxes(ui::Chart& chart)
{
    if (!chart.isUpToDate())
        chart.refresh();
    std::string outside;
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
