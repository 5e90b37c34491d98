// The history charts of the intake screens, worked out from their tables:
// - the basic condition (temperature or pulse of "3"): the newest unbroken
//   run of days whose temperature was taken (a Temp of 0 is a day without
//   one);
// - weight and waist of "3", both in one chart, the waist on the right axis,
//   every day; a measure stored as 0 (not taken) has no point;
// - one body size of "33" (chest, arm, thigh or body-fat ratio), every row.
// Each is drawn in stored order up to a row dated later than the table's
// last row (a clock set wrong wrote it), with a note naming that row, its
// date and the rows left out (dated_walk.h).
#pragma once

#include "trainer/common/measurement_chart.h"

#include "platform/basic/dates.h"

#include <vector>

namespace zuv::db {
class Recordset;
struct NumberRule;
} // namespace zuv::db

namespace zuv::intake {

struct ConditionDay {
    basic::Date date;
    double temp = 0;
    double pulse = 0;
};
enum class ConditionField { Temp, Pulse };
common::MeasurementChart ConditionHistoryChart(const std::vector<ConditionDay>& days, ConditionField field);

struct WeightWaistDay {
    basic::Date date;
    double weight = 0;
    double waist = 0;
};
common::MeasurementChart WeightWaistChart(const std::vector<WeightWaistDay>& days);

struct BodySizeDay {
    basic::Date date;
    double value = 0;
};
common::MeasurementChart BodySizeChart(const std::vector<BodySizeDay>& days);

// The rows of the tables, first to last; the recordset is left after its
// last row. A measure that its box could not have taken, or none, is
// refused with a DbError naming its row, table and field.
std::vector<ConditionDay> ReadConditionDays(db::Recordset& condition);
std::vector<WeightWaistDay> ReadWeightWaistDays(db::Recordset& condition);
std::vector<BodySizeDay> ReadBodySizeDays(db::Recordset& bodySize, const db::NumberRule& measure);

} // namespace zuv::intake
