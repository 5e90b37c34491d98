// Measurement chart rules.
#include "trainer/common/measurement_chart.h"

#include "platform/basic/conversions.h"

#include <algorithm>
#include <limits>

namespace zuv::common {

ValueAxisScale ValueAxisFor(float smallest, float largest, float lowestPlotted, const ValueAxisRule& rule)
{
    auto bound = [&](double value) { return rule.truncate ? basic::Fix(value) : value; };
    const double low = rule.raiseLowToTen && smallest <= 10 ? 10.0 : double(smallest);
    const double high = double(largest);
    ValueAxisScale scale{bound(low - rule.margin), bound(high + rule.margin), 1};
    if (!(scale.minimum < scale.maximum) || scale.minimum > double(lowestPlotted))
        scale.minimum = bound(double(smallest) - rule.margin);
    const double span = basic::RoundHalfEven(scale.maximum - scale.minimum);
    // A division per unit of the span, however many; the bound only keeps
    // a damaged value from overflowing the count.
    scale.majorDivision =
        rule.divisions ? *rule.divisions : std::max(1, int(std::min(span, double(std::numeric_limits<int>::max()))));
    return scale;
}

int CategoryDivisions(int rowCount)
{
    return int(basic::RoundHalfEven(double(rowCount) / 14.0 + 1.0));
}

std::string MonthDayLabel(basic::Date date)
{
    return std::to_string(basic::Month(date)) + "/" + std::to_string(basic::Day(date));
}

} // namespace zuv::common
