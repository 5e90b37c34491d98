// Direction and feedback tables: cell formats and row rules.
#include "trainer/frame/direction_tables.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"

namespace zuv::trainer {

std::string CellNumberText(float value)
{
    return basic::Str(value);
}

std::string DirectionCell(float load, std::string_view setMethod)
{
    return CellNumberText(load) + "/" + std::string(setMethod);
}

std::string HistoryCell(float result, std::string_view setMethod)
{
    // A result of exactly 0 becomes the bare marker "0" with no set method. CellNumber then reads
    // 0 from it, and CellSetMethod reads "".
    if (result == 0)
        return std::string(kNotDone);
    return DirectionCell(result, setMethod);
}

double CellNumber(std::string_view cell)
{
    // If there is no slash, find returns npos and the whole cell is read as the number. Example: "
    // 62.5/Straight" gives 62.5.
    return basic::Val(cell.substr(0, cell.find('/')));
}

std::string_view CellSetMethod(std::string_view cell)
{
    const auto slash = cell.find('/');
    // The returned view points into the caller's text, so it is only valid while that text lives.
    // Example: " 62.5/Straight" gives "Straight".
    return slash == std::string_view::npos ? std::string_view{} : cell.substr(slash + 1);
}

std::optional<basic::Date> LastRowDate(db::Recordset& rs)
{
    if (rs.recordCount() == 0)
        return std::nullopt;
    rs.moveLast();
    // Every day's row is written with its date: a row without one is
    // damage, and taking the table for empty would skip that day.
    return db::requiredDate(rs, "Date");
}

std::optional<basic::Date> LastDirectionDay(db::Recordset& directionDays)
{
    const std::optional<basic::Date> date = LastRowDate(directionDays);
    // This call only refuses an impossible day; its value is not used.
    if (date)
        db::requiredDay(directionDays, "Date");
    return date;
}

void EditDayRow(db::Recordset& rs, basic::Date date)
{
    // An empty table gives no date, which never equals `date`, so a row is appended. moveLast puts
    // the recordset on the new row before edit.
    if (LastRowDate(rs) != date) {
        rs.addNew();
        rs.setField("Date", date);
        rs.update();
        rs.moveLast();
    }
    rs.edit();
}

void DeleteAllRows(db::Recordset& rs)
{
    // Each pass deletes the current last row. The loop ends when recordCount reaches 0.
    while (rs.recordCount() > 0) {
        rs.moveLast();
        rs.deleteCurrent();
    }
}

namespace {
std::optional<basic::Date> lastDateOf(db::Database& db, std::string_view table)
{
    db::Recordset rs = db.openRecordset(table);
    return LastRowDate(rs);
}
} // namespace

std::optional<basic::Date> DirectionDate(db::Database& db)
{
    return lastDateOf(db, "3");
}

std::optional<basic::Date> TrainingHistoryDate(db::Database& db)
{
    return lastDateOf(db, "16");
}

std::optional<basic::Date> NutritionFeedbackDate(db::Database& db)
{
    return lastDateOf(db, "18");
}

bool IsNoTrainingDay(db::Database& db)
{
    db::Recordset rs = db.openRecordset("11");
    if (rs.recordCount() == 0)
        return false;
    rs.moveLast();
    const basic::Variant name = rs.field("Tname");
    // A null or non-text Tname counts as a day with training.
    const std::string* text = name.stringIf();
    return text != nullptr && *text == kNoTrainName;
}

} // namespace zuv::trainer
