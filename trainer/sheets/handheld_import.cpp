// Reading the handheld's results; see handheld_import.h.
#include "trainer/sheets/handheld_import.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace zuv::sheets {

namespace fs = std::filesystem;

namespace {

using Status = HandheldImport::Status;

constexpr int kSetCount = 3;
// What the work list's fields hold: repetitions a 16-bit whole number.
constexpr double kMostRepetitions = std::numeric_limits<std::int16_t>::max();

// A weight the feedback page shows whole in its weight box, as it shows a
// stored one (up to seven significant digits, the shortest text): a longer
// one would be cut there ("1.2345") and written back cut, and one of more
// than six figures would show as an exponent ("1e+07").
bool fitsWeightBox(double weight)
{
    std::array<char, 32> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(static_cast<float>(weight)));
    return length > 0 && length <= trainer::kWeightEntryLength &&
           std::string_view(text.data()).find('e') == std::string_view::npos;
}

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

// A number of the handheld's file, read as the boxes read one: a comma is
// the decimal point of many keyboards, so "27,5" is 27.5.
std::string withDecimalPoint(std::string_view text)
{
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    return number;
}

// An entry of the handheld: blank (or left empty) is 0, anything else must
// be a plain decimal number.
std::optional<double> entryNumber(std::string_view entry)
{
    const std::string text = withDecimalPoint(trimmed(entry));
    if (text.empty())
        return 0.0;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// What the user can do about an entry the import will not take: the
// clause after "Please".
constexpr std::string_view kCorrectEntry =
    "correct the entry on the handheld and do HotSync again, or enter the results by hand.";

HandheldImport refused(std::string reason)
{
    HandheldImport result;
    result.status = Status::Refused;
    result.reason = std::move(reason);
    return result;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The fields of the training file the import reads; our export writes
// them with the rest of the handheld work list "111".
constexpr std::string_view kTrainingFileFields[] = {"ExNum", "TName", "Sin1", "Sin2", "Sin3",
                                                    "Rin1",  "Rin2",  "Rin3", "Date"};

// A field of the nutrition file that the import reads: the grams of one
// nutrient of one meal.
struct GramsField {
    int meal;
    std::string name;
    const char* nutrient;
    long HandheldMealGrams::*grams;

    std::string text() const { return std::string("the ") + nutrient + " of meal " + std::to_string(meal); }
};

std::vector<GramsField> gramsFields()
{
    std::vector<GramsField> fields;
    for (int meal = 1; meal <= kMealCount; ++meal) {
        const std::string m = std::to_string(meal);
        fields.push_back({meal, "P" + m + "in", "protein", &HandheldMealGrams::protein});
        fields.push_back({meal, "C" + m + "in", "carbohydrate", &HandheldMealGrams::carbo});
        fields.push_back({meal, "F" + m + "in", "fat", &HandheldMealGrams::fat});
    }
    return fields;
}

// The fields of a handheld file that the import reads, in the order a
// missing one is named; our export writes them with the rest of "111" or
// "181".
std::vector<std::string> readFields(HandheldFile file)
{
    if (file == HandheldFile::Training)
        return {std::begin(kTrainingFileFields), std::end(kTrainingFileFields)};
    std::vector<std::string> fields;
    for (const GramsField& g : gramsFields())
        fields.push_back(g.name);
    fields.push_back("Date");
    return fields;
}

// The first field the import reads of `file` that the table lacks;
// nothing when it has them all.
std::optional<std::string> lackedField(db::Recordset& imported, HandheldFile file)
{
    for (const std::string& field : readFields(file)) {
        if (!imported.hasField(field))
            return field;
    }
    return std::nullopt;
}

std::string resultsOf(HandheldFile file)
{
    return file == HandheldFile::Training ? "training results" : "nutrition results";
}

// Why the table made from the backup `shown` is no file of `file`'s kind,
// or nothing when it has every field the import reads. The backup folder
// holds other programs' databases beside ours, and our two backups differ
// only in name, so a file may stand under a name that is not its own: that
// is said before anything of what the table holds, even its having no row.
std::optional<std::string> foreignFile(db::Recordset& imported, HandheldFile file, const fs::path& shown)
{
    const std::optional<std::string> lacked = lackedField(imported, file);
    if (!lacked)
        return std::nullopt;
    const HandheldFile other = file == HandheldFile::Training ? HandheldFile::Nutrition : HandheldFile::Training;
    const std::string holds =
        lackedField(imported, other)
            ? "is another program's file, not ZUV's " + resultsOf(file) + ": it has no field " + *lacked
            : "holds ZUV's " + resultsOf(other) + ", not its " + resultsOf(file);
    return RefusedBackupText(shown, holds,
                             "check the backup folder and do HotSync again, or enter the results by hand.");
}

// The exercise a record of the training file, or a row of the work list,
// stands for: its catalogue number and its name.
struct ExerciseOf {
    std::string number;
    std::string name;
    bool operator==(const ExerciseOf&) const = default;
    std::string text() const { return name + " (No. " + number + ")"; }
};

// How a message names a field of the handheld's file: "its Date", "the
// fat of meal 8 (F8in)", "its field MeasureW".
std::string fieldText(const std::string& name)
{
    if (name == "Date")
        return "its Date";
    for (const GramsField& g : gramsFields()) {
        if (g.name == name)
            return g.text() + " (" + name + ")";
    }
    return "its field " + name;
}

// Why the current record, record `record` of the backup `shown` (counted
// from 1, as the converter counts them after the record of field names),
// is not whole; nothing when it holds a value for every field. A record's
// values have no names: the component puts them into the fields in order
// and leaves the fields after its last value Null (an entry left empty
// holds a blank). So the fields without a value are always the last, but
// the values lost need not be theirs: a record cut short lacks those
// fields, while one that lost a value inside it has the values after that
// one a field too early. The message says both, as the file cannot tell.
std::optional<std::string> shortRecord(db::Recordset& imported, int record, const fs::path& shown)
{
    const std::vector<std::string> names = imported.fieldNames();
    const int fields = static_cast<int>(names.size());
    int held = 0;
    while (held < fields && !imported.fieldAt(held).isNull())
        ++held;
    if (held == fields)
        return std::nullopt;
    const int after = fields - held - 1;
    const std::string lacks =
        fieldText(names[std::size_t(held)]) +
        (after == 0 ? ", or a value before it"
                    : " and the " + (after == 1 ? std::string("field") : std::to_string(after) + " fields") +
                          " after it, or values before them");
    return RefusedBackupText(shown, "is cut short or damaged: its record " + std::to_string(record) + " holds " +
                                        std::to_string(held) + (held == 1 ? " value" : " values") + " for its " +
                                        std::to_string(fields) + " fields, so it lacks " + lacks);
}

// Why the training file does not hold what the import reads, or nothing
// when each of its first `paired` records holds every field of the file;
// records after those are not read.
std::optional<std::string> incompleteRecord(db::Recordset& imported, int paired, const fs::path& shown)
{
    int record = 1;
    for (imported.moveFirst(); !imported.eof() && record <= paired; imported.moveNext(), ++record) {
        if (std::optional<std::string> fault = shortRecord(imported, record, shown))
            return fault;
    }
    return std::nullopt;
}

std::string exercises(int count)
{
    return std::to_string(count) + (count == 1 ? " exercise" : " exercises");
}

// The exercise a row of the work list stands for.
ExerciseOf plannedExercise(db::Recordset& list)
{
    const basic::Variant id = list.field("ID");
    return {id.isNullOrEmpty() ? std::string() : std::to_string(id.toInteger()),
            trainer::FieldText(list.field("Tname"))};
}

// Why the records of the backup `shown` cannot be paired with the work
// list row by row, or nothing when every row has its record, each naming
// the exercise of its row: results are never booked to another exercise.
// Records beyond the day's exercises pair with no row and are not read.
std::optional<std::string> unpairedRecord(db::Recordset& imported, db::Recordset& list, const fs::path& shown)
{
    const int held = imported.recordCount();
    const int planned = list.recordCount();
    if (held < planned) {
        list.moveFirst();
        for (int k = 0; k < held; ++k)
            list.moveNext();
        return RefusedBackupText(shown, "has no record for exercise " + std::to_string(held + 1) + " of the day, " +
                                            plannedExercise(list).text() + ": it holds " + exercises(held) +
                                            ", but the day has " + std::to_string(planned));
    }
    int record = 1;
    imported.moveFirst();
    for (list.moveFirst(); !list.eof(); imported.moveNext(), list.moveNext(), ++record) {
        const ExerciseOf found{std::string(trimmed(trainer::FieldText(imported.field("ExNum")))),
                               trainer::FieldText(imported.field("TName"))};
        const ExerciseOf planned = plannedExercise(list);
        if (found != planned)
            return RefusedBackupText(shown, "does not follow the day's exercises: its record " +
                                                std::to_string(record) + " is for " + found.text() + ", but exercise " +
                                                std::to_string(record) + " of the day is " + planned.text());
    }
    return std::nullopt;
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
    double result = 0; // the estimated one-repetition maximum, in kilograms
};

// The row's result as the feedback page works it out from what the work
// list stores (a weight in single precision, in the row's unit): the best
// estimate of its sets.
double estimatedResult(const SetEntries& set, bool pounds, const training::RepetitionTable& repetitions)
{
    double best = 0;
    for (int s = 0; s < kSetCount; ++s) {
        const double weight = static_cast<double>(static_cast<float>(set.weight[std::size_t(s)])) *
                              (pounds ? trainer::kKilogramsPerPound : 1.0);
        const int reps = static_cast<int>(set.reps[std::size_t(s)]);
        if (const std::optional<double> estimate = training::estimateOneRepMax(repetitions, weight, reps))
            best = std::max(best, *estimate);
    }
    return best;
}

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

HandheldImport ImportHandheldTraining(db::Database& db, const fs::path& backup,
                                      const training::RepetitionTable& repetitions, training::TrainingPlace place)
{
    try {
        if (!db.tableExists(kHandheldImportTable))
            return failed("The handheld's file was not read into ZUV.");
        std::vector<SetEntries> entries;
        {
            db::Recordset imported = db.openRecordset(kHandheldImportTable);
            if (const std::optional<std::string> foreign = foreignFile(imported, HandheldFile::Training, backup))
                return refused(*foreign);
            if (imported.recordCount() == 0)
                return withStatus(Status::NoRows);
            db::Recordset list = db.openRecordset("11");
            if (const std::optional<std::string> fault = incompleteRecord(imported, list.recordCount(), backup))
                return refused(*fault);
            imported.moveFirst();
            const std::string found = trainer::FieldText(imported.field("Date"));
            const std::optional<std::string> expected = lastDirectionDate(db, "16");
            if (!expected || found != *expected)
                return dateDiffers(found, expected.value_or(std::string()));

            if (const std::optional<std::string> fault = unpairedRecord(imported, list, backup))
                return refused(*fault);
            imported.moveFirst();
            for (list.moveFirst(); !list.eof(); imported.moveNext(), list.moveNext()) {
                SetEntries set;
                for (int s = 0; s < kSetCount; ++s) {
                    const std::string n = std::to_string(s + 1);
                    const std::string weight = trainer::FieldText(imported.field("Sin" + n));
                    const std::string reps = trainer::FieldText(imported.field("Rin" + n));
                    const std::optional<double> kilos = entryNumber(weight);
                    const std::optional<double> times = entryNumber(reps);
                    const auto unreadable = [&](const std::string& text, std::string_view what,
                                                std::string_view why = "which ZUV cannot read") {
                        return refused(RefusedBackupText(
                            backup,
                            "holds " + quoted(trimmed(text)) + " as the " + std::string(what) + " of set " + n +
                                " of " + trainer::FieldText(list.field("Tname")) + ", " + std::string(why),
                            kCorrectEntry));
                    };
                    if (!kilos || !std::isfinite(*kilos) || *kilos < 0)
                        return unreadable(weight, "weight");
                    if (!fitsWeightBox(*kilos))
                        return unreadable(weight, "weight", "more than the feedback page's weight box shows");
                    if (!times || *times < 0 || *times > kMostRepetitions || *times != std::floor(*times))
                        return unreadable(reps, "repetitions");
                    set.weight[std::size_t(s)] = *kilos;
                    set.reps[std::size_t(s)] = *times;
                }
                const bool pounds = place == training::TrainingPlace::Gym &&
                                    trainer::FieldText(list.field("MeasureW")) == trainer::kPoundUnit;
                set.result = estimatedResult(set, pounds, repetitions);
                // The result becomes the exercise's working load when the day
                // is booked, which is kept only as far as the catalogue's 1RM
                // box reaches.
                if (set.result > trainer::stored::kWorkingLoad.highest)
                    return refused(
                        RefusedBackupText(backup,
                                          "holds sets of " + trainer::FieldText(list.field("Tname")) +
                                              " that give an estimated one-repetition maximum of " +
                                              basic::ShortestNumberText(set.result) + " kg, more than the " +
                                              basic::ShortestNumberText(trainer::stored::kWorkingLoad.highest) +
                                              " kg ZUV keeps for an exercise",
                                          kCorrectEntry));
                entries.push_back(set);
            }
        }

        db::Transaction work(db);
        db::Recordset list = db.openRecordset("11");
        list.moveFirst();
        for (const SetEntries& set : entries) {
            list.edit();
            for (int s = 0; s < kSetCount; ++s) {
                const std::string n = std::to_string(s + 1);
                list.setField("Sin" + n, set.weight[std::size_t(s)]);
                list.setField("Rin" + n, set.reps[std::size_t(s)]);
            }
            list.setField("MaxWResult", set.result);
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
    case Status::Refused:
        return import.reason;
    case Status::Failed:
        break;
    }
    return std::string(trainingFile ? "(2)" : "(3)") + " Please click [Palm to ZUV] again.\r\n" + import.reason;
}

std::optional<double> HandheldGrams(std::string_view text)
{
    const std::optional<double> number = entryNumber(text);
    // Nothing eaten is 0 grams; a figure below it was mistyped, and no
    // rounding may turn it into an amount.
    if (!number || !std::isfinite(*number) || *number < 0)
        return std::nullopt;
    return basic::Fix(*number + 0.5);
}

HandheldNutritionImport ImportHandheldNutrition(db::Database& db, const fs::path& backup)
{
    HandheldNutritionImport result;
    try {
        if (!db.tableExists(kHandheldImportTable)) {
            result.outcome = failed("The handheld's file was not read into ZUV.");
            return result;
        }
        {
            db::Recordset imported = db.openRecordset(kHandheldImportTable);
            if (const std::optional<std::string> foreign = foreignFile(imported, HandheldFile::Nutrition, backup)) {
                result.outcome = refused(*foreign);
                return result;
            }
            if (imported.recordCount() == 0) {
                result.outcome = withStatus(Status::NoRows);
                return result;
            }
            const std::vector<GramsField> grams = gramsFields();
            imported.moveLast();
            if (std::optional<std::string> fault = shortRecord(imported, imported.recordCount(), backup)) {
                result.outcome = refused(std::move(*fault));
                return result;
            }
            const std::string found = trainer::FieldText(imported.field("Date"));
            const std::optional<std::string> expected = lastDirectionDate(db, "18");
            if (!expected || found != *expected) {
                result.outcome = dateDiffers(found, expected.value_or(std::string()));
                return result;
            }
            for (const GramsField& g : grams) {
                const std::string entry = trainer::FieldText(imported.field(g.name));
                const std::optional<double> read = HandheldGrams(entry);
                if (!read || *read > kLargestBoxGrams) {
                    result.outcome = refused(
                        RefusedBackupText(backup,
                                          "holds " + quoted(trimmed(entry)) + " as " + fieldText(g.name) + ", " +
                                              (read ? "which does not fit its box" : "which ZUV cannot read as grams"),
                                          kCorrectEntry));
                    result.meals = {};
                    return result;
                }
                result.meals[std::size_t(g.meal - 1)].*g.grams = static_cast<long>(*read);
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
