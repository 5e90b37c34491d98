// The start weights of the first-run setup.
#include "trainer/setup/start_weights.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/stored_fields.h"

#include <stdexcept>
#include <string>

namespace zuv::setup {

namespace {

// The ratio of the last "14" row with ten repetitions. The estimate divides
// by it, so a missing row or a ratio of 0 would turn every start weight into
// garbage; it is refused before anything is written. The rows walked are
// read by their rules: a count or share no row can hold is named.
double TenRepetitionRatio(db::Database& db)
{
    db::Recordset ratios = db.openRecordset("14");
    if (ratios.recordCount() > 0) {
        for (ratios.moveLast(); !ratios.bof(); ratios.movePrevious()) {
            if (db::requiredBy(ratios, trainer::stored::kRepetitions) != 10)
                continue;
            const double ratio = db::requiredBy(ratios, trainer::stored::kRepetitionLoad);
            if (ratio == 0)
                db::refuseValue(ratios, "WRatio", ratios.field("WRatio"),
                                "a share above 0, as every start weight is worked out from it");
            return ratio;
        }
    }
    throw std::runtime_error("The repetition table has no ratio for 10 repetitions, so the start weights "
                             "were not written.");
}

bool IsFloorly(const basic::Variant& tname)
{
    const std::string name = tname.toString();
    return name.compare(0, 4, "(FL)") == 0;
}

bool IsUpperBody(const basic::Variant& category)
{
    return !category.isNullOrEmpty() && category.toString() == "Upbody";
}

} // namespace

float StartBase(std::string_view boxText, bool pounds)
{
    double base = basic::Val(boxText);
    if (pounds)
        base *= trainer::kKilogramsPerPound;
    return basic::CSng(base);
}

basic::Variant StartMaxWeight(float base, std::optional<double> wtimes, double tenRepRatio, double step)
{
    if (!wtimes)
        return basic::Variant::null();
    const double estimate = basic::Int(100 * double(base) * *wtimes / (tenRepRatio / 100)) / 100;
    return basic::Variant(estimate < step ? step : estimate);
}

void WriteStartWeights(db::Database& db, std::string_view benchText, std::string_view squatText, bool pounds)
{
    const double ratio = TenRepetitionRatio(db);
    const float bench = StartBase(benchText, pounds);
    const float squat = StartBase(squatText, pounds);
    const double step = pounds ? trainer::kKilogramsPerPound : 1.0;

    // A factor refused half-way leaves every row as it was.
    db::Transaction whole(db);
    db::Recordset exercises = db.openRecordset("15");
    if (exercises.recordCount() == 0)
        return;
    for (exercises.moveFirst(); !exercises.eof(); exercises.moveNext()) {
        const float base = IsUpperBody(exercises.field("Category")) ? bench : squat;
        // A Floorly exercise starts at ten repetitions; its factor is not read.
        const basic::Variant maxWeight =
            IsFloorly(exercises.field("Tname"))
                ? basic::Variant(double(kFloorlyStartRepetitions))
                : StartMaxWeight(base, db::numberBy(exercises, trainer::stored::kStartFactor), ratio, step);
        exercises.edit();
        exercises.setField("WMeasure", std::string(pounds ? trainer::kPoundUnit : trainer::kKilogramUnit));
        exercises.setField("MiniWmeasure", step);
        exercises.setField("MaxW", maxWeight);
        exercises.update();
    }
    whole.commit();
}

} // namespace zuv::setup
