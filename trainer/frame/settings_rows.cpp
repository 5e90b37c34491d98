// Settings row and setup state: readers and the rules on their values.
#include "trainer/frame/settings_rows.h"

#include "platform/db/database.h"

#include <filesystem>
#include <system_error>

namespace zuv::trainer {

namespace {

// Used to name the table in errors, for example "The settings table "27" has no row."
constexpr std::string_view kSettingsTable = "settings table \"27\"";
// The row of "sokutei" that holds the setup state, for reading and writing.
constexpr RowPosition kSetupStatePosition = RowPosition::First;

// Throws before moving when the table is empty, so every caller after a successful moveTo has a
// current row.
void moveTo(db::Recordset& rs, RowPosition at, std::string_view what)
{
    if (rs.recordCount() == 0)
        throw db::DbError("The " + std::string(what) + " has no row.");
    if (at == RowPosition::First)
        rs.moveFirst();
    else
        rs.moveLast();
}

// A field's value; Null when the table lacks the field.
basic::Variant fieldOrNull(const db::Recordset& rs, std::string_view name)
{
    return rs.hasField(name) ? rs.field(name) : basic::Variant::null();
}

// Runs after moveTo, so an empty table reports the missing row rather than a missing field.
void requireFields(const db::Recordset& rs, std::initializer_list<std::string_view> required)
{
    for (const std::string_view name : required)
        if (!rs.hasField(name))
            throw db::DbError("The table \"" + rs.name() + "\" has no field \"" + std::string(name) + "\".");
}

// Only a held string can match, compared byte for byte and case-sensitively. Null or a number
// never matches.
bool isExactText(const basic::Variant& value, std::string_view text)
{
    const std::string* held = value.stringIf();
    return held != nullptr && *held == text;
}

} // namespace

// Steps run in order: open, position, check the required fields, then copy each field. Fields the
// table lacks read as Null.
ClientSettingsRow ReadClientSettings(db::Database& db, RowPosition at, std::initializer_list<std::string_view> required)
{
    db::Recordset rs = db.openRecordset("27");
    moveTo(rs, at, kSettingsTable);
    requireFields(rs, required);
    ClientSettingsRow row;
    row.Name = fieldOrNull(rs, "Name");
    row.Height = fieldOrNull(rs, "Height");
    row.BDate = fieldOrNull(rs, "BDate");
    row.FatRatio = fieldOrNull(rs, "FatRatio");
    row.Sex = fieldOrNull(rs, "Sex");
    row.LifeIntensity = fieldOrNull(rs, "LifeIntensity");
    row.TFreq = fieldOrNull(rs, "TFreq");
    row.Ttime = fieldOrNull(rs, "Ttime");
    row.BasicCal = fieldOrNull(rs, "BasicCal");
    row.LMeasure = fieldOrNull(rs, "LMeasure");
    row.WMeasure = fieldOrNull(rs, "WMeasure");
    row.Tempmeasure = fieldOrNull(rs, "Tempmeasure");
    row.QX = fieldOrNull(rs, "QX");
    row.Tmode = fieldOrNull(rs, "Tmode");
    row.Change = fieldOrNull(rs, "Change");
    row.MFreq = fieldOrNull(rs, "MFreq");
    row.Data = fieldOrNull(rs, "Data");
    return row;
}

SetupStateRow ReadSetupState(db::Database& db)
{
    // Requires no fields, so a table without Chest, Biceps or Thigh yields Null for them instead
    // of throwing.
    db::Recordset rs = db.openRecordset("sokutei");
    moveTo(rs, kSetupStatePosition, "setup table \"sokutei\"");
    return {fieldOrNull(rs, "Chest"), fieldOrNull(rs, "Biceps"), fieldOrNull(rs, "Thigh")};
}

std::string FieldText(const basic::Variant& value)
{
    if (value.isNullOrEmpty())
        return {};
    return value.toString();
}

// Counts every byte except UTF-8 continuation bytes (10xxxxxx). Example: "naïve" is 6 bytes, but
// "ï" adds one continuation byte, so the count is 5.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes of a UTF-8 sequence are not characters of their own.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// Only the exact text "g" gives 0. "G", "kg", Null or a number all give 1 (pounds).
int16_t WeightInPoundsFlag(const basic::Variant& wMeasure)
{
    return isExactText(wMeasure, "g") ? 0 : 1;
}

int16_t LengthInInchesFlag(const basic::Variant& lMeasure)
{
    return isExactText(lMeasure, "cm") ? 0 : 1;
}

// A value that converts to zero, such as 0 or 0.0, gives 0. Null, any other number, or a text that
// throws ValueError gives 1.
int16_t FloorlyModeFlag(const basic::Variant& qx)
{
    if (qx.isNull())
        return 1;
    try {
        return qx.toDouble() == 0 ? 0 : 1;
    } catch (const basic::ValueError&) {
        return 1; // a text that is no number is not 0
    }
}

bool IsTrainingRunWord(const basic::Variant& data)
{
    const std::string* word = data.stringIf();
    // A prefix test: "GoTR" and "GoTRx" pass, while "gotr", "GoT" and Null do not.
    return word != nullptr && word->starts_with(kTrainingRunWord);
}

bool IsSetupFinished(const basic::Variant& thigh)
{
    return isExactText(thigh, kSetupDoneMarker);
}

bool IsSetupFinished(db::Database& db)
{
    return IsSetupFinished(ReadSetupState(db).Thigh);
}

bool IsFolderSet(std::string_view folder)
{
    // Rejects relative paths and empty text first; the shipped "Not set yet: ..." text fails here.
    // The error_code overload reports a missing or unreadable folder as false instead of throwing.
    if (folder.empty() || folder.front() != '/')
        return false;
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(folder), ec);
}

bool IsNewUser(db::Database& db)
{
    // Reads the last row and requires the Name field. A Null name reads as "", which is not "Your
    // Name", so it does not count as a new user.
    return FieldText(ReadClientSettings(db, RowPosition::Last, {"Name"}).Name) == kNoProfileName;
}

void StoreUnits(db::Database& db, const UnitChoice& units)
{
    db::Recordset row = db.openRecordset("27");
    moveTo(row, RowPosition::First, kSettingsTable);
    // Missing fields throw before edit(), so nothing is half-written.
    requireFields(row, {"LMeasure", "WMeasure", "Tempmeasure"});
    row.edit();
    // Each false choice stores the imperial word. With all three false, the row gets "inch",
    // "ounce" and "f".
    row.setField("LMeasure", units.centimetres ? "cm" : "inch");
    row.setField("WMeasure", units.kilograms ? "g" : "ounce");
    row.setField("Tempmeasure", units.celsius ? "c" : "f");
    row.update();
}

void StoreRouteWord(db::Database& db, std::string_view word)
{
    db::Recordset row = db.openRecordset("27");
    moveTo(row, RowPosition::First, kSettingsTable);
    requireFields(row, {"Data"});
    row.edit();
    row.setField("Data", word);
    row.update();
}

bool MarkSetupFinished(db::Database& db)
{
    db::Recordset setup = db.openRecordset("sokutei");
    // Checked here so that an empty table returns false instead of letting moveTo throw.
    if (setup.recordCount() == 0)
        return false;
    moveTo(setup, kSetupStatePosition, "setup table \"sokutei\"");
    setup.edit();
    // Writes the same row that ReadSetupState reads, because both use kSetupStatePosition.
    setup.setField("Thigh", std::string(kSetupDoneMarker));
    setup.update();
    return true;
}

} // namespace zuv::trainer
