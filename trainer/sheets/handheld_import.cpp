// Reading the handheld's results; see handheld_import.h.
#include "trainer/sheets/handheld_import.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/settings_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace zuv::sheets {

namespace {

using Status = HandheldImport::Status;

constexpr int kSetCount = 3;

HandheldImport failed(std::string reason)
{
    HandheldImport result;
    result.status = Status::Failed;
    result.reason = std::move(reason);
    return result;
}

HandheldImport withStatus(Status status)
{
    HandheldImport result;
    result.status = status;
    return result;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An entry of the handheld: blank (or left empty) is 0, anything else must
// be a plain decimal number.
std::optional<double> entryNumber(const basic::Variant& value)
{
    const std::string_view text = trimmed(trainer::FieldText(value));
    if (text.empty())
        return 0.0;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The date a direction table's last row carries, as the handheld file
// writes it; nothing when the table is empty or the date is missing.
std::optional<std::string> lastDirectionDate(db::Database& db, std::string_view table)
{
    db::Recordset rs = db.openRecordset(table);
    if (rs.recordCount() == 0)
        return std::nullopt;
    rs.moveLast();
    const basic::Variant date = rs.field("Date");
    if (date.isNull() || date.isEmpty())
        return std::nullopt;
    return basic::ShortDateText(date.toDate());
}

struct SetEntries {
    std::array<double, kSetCount> weight{};
    std::array<double, kSetCount> reps{};
};

HandheldImport dateDiffers(std::string found, std::string expected)
{
    HandheldImport result = withStatus(Status::DateDiffers);
    result.foundDate = std::move(found);
    result.expectedDate = std::move(expected);
    return result;
}

} // namespace

void DropHandheldImport(db::Database& db)
{
    if (db.tableExists(kHandheldImportTable))
        db.deleteTable(kHandheldImportTable);
}

HandheldImport ImportHandheldTraining(db::Database& db, const training::RepetitionTable& repetitions,
                                      training::TrainingPlace place)
{
    try {
        if (!db.tableExists(kHandheldImportTable))
            return failed("The handheld's file was not read into ZUV.");
        std::vector<SetEntries> entries;
        {
            db::Recordset imported = db.openRecordset(kHandheldImportTable);
            if (imported.recordCount() == 0)
                return withStatus(Status::NoRows);
            imported.moveFirst();
            const std::string found = trainer::FieldText(imported.field("Date"));
            const std::optional<std::string> expected = lastDirectionDate(db, "16");
            if (!expected || found != *expected)
                return dateDiffers(found, expected.value_or(std::string()));

            const int rows = db.openRecordset("11").recordCount();
            if (imported.recordCount() < rows)
                return failed("The handheld's file holds " + std::to_string(imported.recordCount()) +
                              " exercises for the day's " + std::to_string(rows) + ".");
            for (int i = 0; i < rows; ++i, imported.moveNext()) {
                SetEntries set;
                for (int s = 0; s < kSetCount; ++s) {
                    const std::string n = std::to_string(s + 1);
                    const std::optional<double> weight = entryNumber(imported.field("Sin" + n));
                    const std::optional<double> reps = entryNumber(imported.field("Rin" + n));
                    if (!weight || !reps)
                        return failed("Exercise " + std::to_string(i + 1) +
                                      " of the handheld's file holds an entry "
                                      "that is not a number.");
                    set.weight[std::size_t(s)] = *weight;
                    set.reps[std::size_t(s)] = *reps;
                }
                entries.push_back(set);
            }
        }

        db::Transaction work(db);
        db::Recordset list = db.openRecordset("11");
        list.moveFirst();
        for (const SetEntries& set : entries) {
            const bool pounds = place == training::TrainingPlace::Gym &&
                                trainer::FieldText(list.field("MeasureW")) == trainer::kPoundUnit;
            list.edit();
            double best = 0;
            for (int s = 0; s < kSetCount; ++s) {
                const std::string n = std::to_string(s + 1);
                list.setField("Sin" + n, set.weight[std::size_t(s)]);
                list.setField("Rin" + n, set.reps[std::size_t(s)]);
                // The estimate uses what is stored, as the feedback screen does.
                const double weight = list.field("Sin" + n).toDouble() * (pounds ? trainer::kKilogramsPerPound : 1.0);
                const int reps = list.field("Rin" + n).toInteger();
                if (const std::optional<double> estimate = training::estimateOneRepMax(repetitions, weight, reps))
                    best = std::max(best, *estimate);
            }
            list.setField("MaxWResult", best);
            list.update();
            list.moveNext();
        }
        DropHandheldImport(db);
        work.commit();
        return withStatus(Status::Imported);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

std::string HandheldImportMessage(const HandheldImport& import, HandheldFile file, training::TrainingPlace place)
{
    const bool trainingFile = file == HandheldFile::Training;
    switch (import.status) {
    case Status::Imported:
        return trainingFile && place == training::TrainingPlace::Floorly ? "Data transferred."
                                                                         : "Data has transferred to ZUV.";
    case Status::NoRows:
        return trainingFile ? "No train, today." : "The handheld's file holds no nutrition entry.";
    case Status::DateDiffers:
        return "The handheld's file is of " + (import.foundDate.empty() ? std::string("no date") : import.foundDate) +
               ", but the direction is of " +
               (import.expectedDate.empty() ? std::string("no date") : import.expectedDate) +
               ": it is left from another day, so nothing was taken from it.\r\n"
               "Please do HotSync again or enter data manually.";
    case Status::Failed:
        break;
    }
    return std::string(trainingFile ? "(2)" : "(3)") + " Please click [Palm to ZUV] again.\r\n" + import.reason;
}

long HandheldGrams(std::string_view text)
{
    return static_cast<long>(basic::Fix(basic::Val(text) + 0.5));
}

HandheldNutritionImport ImportHandheldNutrition(db::Database& db)
{
    HandheldNutritionImport result;
    try {
        if (!db.tableExists(kHandheldImportTable)) {
            result.outcome = failed("The handheld's file was not read into ZUV.");
            return result;
        }
        {
            db::Recordset imported = db.openRecordset(kHandheldImportTable);
            if (imported.recordCount() == 0) {
                result.outcome = withStatus(Status::NoRows);
                return result;
            }
            imported.moveLast();
            const std::string found = trainer::FieldText(imported.field("Date"));
            const std::optional<std::string> expected = lastDirectionDate(db, "18");
            if (!expected || found != *expected) {
                result.outcome = dateDiffers(found, expected.value_or(std::string()));
                return result;
            }
            for (int meal = 1; meal <= kMealCount; ++meal) {
                const std::string m = std::to_string(meal);
                HandheldMealGrams& grams = result.meals[std::size_t(meal - 1)];
                const std::pair<long*, std::string> fields[] = {
                    {&grams.protein, "P" + m + "in"}, {&grams.carbo, "C" + m + "in"}, {&grams.fat, "F" + m + "in"}};
                for (const auto& [value, field] : fields) {
                    if (!imported.hasField(field)) {
                        result.outcome = failed("The handheld's file has no field " + field + ".");
                        return result;
                    }
                    *value = HandheldGrams(trainer::FieldText(imported.field(field)));
                    if (*value > kLargestBoxGrams || *value < kSmallestBoxGrams) {
                        result.outcome = failed("The handheld's file holds " + std::to_string(*value) + " for " +
                                                field + ", which does not fit its box.");
                        return result;
                    }
                }
            }
        }
        DropHandheldImport(db);
        result.outcome = withStatus(Status::Imported);
    } catch (const std::exception& e) {
        result.outcome = failed(e.what());
    }
    return result;
}

} // namespace zuv::sheets
