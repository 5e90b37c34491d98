// The direction run's test database: its tables and shipped rows.
#include "direction_fixture.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace zuv::direction::test {

namespace {

// Builds and removes a throwaway database for the direction tests. The constructor makes a
// uniquely named temp folder, puts an empty SQLite file in it, opens that file through
// db::Database and creates the numbered tables the direction steps read. Helpers then add
// condition days, muscle-group rows and the shipped rows, and count rows. The members must be set
// up in declared order: m_folder exists before m_file is made inside it, and m_file exists before
// m_database opens it. The destructor deletes the whole folder.
std::filesystem::path freshFolder()
{
    std::random_device random;
    // Two random numbers in the name keep concurrent runs apart; create_directories does not fail
    // when the folder already exists.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zuv-direction-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The layer opens existing files only; an empty SQLite file is made first.
std::filesystem::path emptyDatabaseFile(const std::filesystem::path& folder)
{
    const auto file = folder / "123.mdb";
    sqlite3* handle = nullptr;
    // sqlite3_open may return a handle even when it fails, so the handle is closed before
    // throwing.
    if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK) {
        sqlite3_close(handle);
        throw std::runtime_error("cannot create " + file.string());
    }
    // SQLite writes nothing to a new file until the first change, so creating and dropping a table
    // leaves a valid empty database instead of a zero-byte file. Errors here are not checked.
    sqlite3_exec(handle, "CREATE TABLE \"x\"(\"a\"); DROP TABLE \"x\";", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return file;
}

// One field per group in kMuscleGroupsInIdOrder, all of the given type, with a Date field first
// when dated is set.
std::vector<db::FieldDef> groupFields(db::FieldType type, bool dated)
{
    std::vector<db::FieldDef> fields;
    if (dated)
        fields.push_back({"Date", db::FieldType::Date});
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        fields.push_back({std::string(fieldWord(group)), type});
    return fields;
}

} // namespace

basic::Date seedDate()
{
    return basic::DateSerial(1969, 5, 16);
}

DirectionFixture::DirectionFixture()
    : m_folder(freshFolder()), m_file(emptyDatabaseFile(m_folder)), m_database(db::Database::open(m_file))
{
    using T = db::FieldType;
    // Table "3" holds one row per day: the date, temperature and pulse, eighteen integer flags s1
    // to s18, then the sleep fields, medical result, weight and waist.
    std::vector<db::FieldDef> conditions = {{"Date", T::Date}, {"Temp", T::Double}, {"Pulse", T::Double}};
    for (int symptom = 1; symptom <= 18; ++symptom)
        conditions.push_back({"s" + std::to_string(symptom), T::Integer});
    conditions.insert(conditions.end(), {{"SleepTime", T::Double},
                                         {"SleepDegree", T::Double},
                                         {"MedicalResult", T::Text},
                                         {"Weight", T::Double},
                                         {"Waist", T::Double}});
    m_database.createTable("3", conditions);
    m_database.createTable("11", {{"ID", T::Integer}, {"Tname", T::Text}});
    m_database.createTable("111", {{"ID", T::Integer}, {"TName", T::Text}});
    m_database.createTable("15", {{"ID", T::Integer}, {"Tname", T::Text}, {"MaxW", T::Double}});
    m_database.createTable("16", {{"Date", T::Date}, {"Squat", T::Text}});
    // "21" has no Date field, unlike "23" to "26".
    m_database.createTable("21", groupFields(T::Double, false));
    m_database.createTable(
        "22",
        {{"Mname", T::Text}, {"TimeAfterHit", T::Double}, {"PainDegree", T::Double}, {"RecoveryRate", T::Integer}});
    m_database.createTable("23", groupFields(T::Integer, true));
    m_database.createTable("24", groupFields(T::Long, true));
    m_database.createTable("25", groupFields(T::Long, true));
    m_database.createTable("26", groupFields(T::Integer, true));
    m_database.createTable("32", {{"Date", T::Date}});
}

DirectionFixture::~DirectionFixture()
{
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, so the destructor does not
    // throw when the folder cannot be removed.
    std::filesystem::remove_all(m_folder, ignored);
}

void DirectionFixture::addConditionDay(basic::Date date, std::optional<double> temp, std::optional<double> pulse,
                                       std::initializer_list<int> tickedSymptoms)
{
    // Empty temperature or pulse is stored as Null. Every symptom flag is written 0 and the ticked
    // ones then 1. Weight and Waist get 0, while the sleep fields and MedicalResult are not
    // written.
    db::Recordset conditions = m_database.openRecordset("3");
    conditions.addNew();
    conditions.setField("Date", date);
    conditions.setField("Temp", temp ? basic::Variant(*temp) : basic::Variant::null());
    conditions.setField("Pulse", pulse ? basic::Variant(*pulse) : basic::Variant::null());
    for (int symptom = 1; symptom <= 18; ++symptom)
        conditions.setField("s" + std::to_string(symptom), std::int16_t{0});
    for (const int symptom : tickedSymptoms)
        conditions.setField("s" + std::to_string(symptom), std::int16_t{1});
    conditions.setField("Weight", 0.0);
    conditions.setField("Waist", 0.0);
    conditions.update();
}

void DirectionFixture::addGroupRow(std::string_view table, std::optional<basic::Date> date,
                                   std::initializer_list<std::pair<MuscleGroup, double>> values,
                                   std::optional<double> others)
{
    db::Recordset rows = m_database.openRecordset(table);
    rows.addNew();
    // The date is written only when given, which lets this helper fill "21", a table without a
    // Date field.
    if (date)
        rows.setField("Date", *date);
    // Every group first gets others, or Null when others is empty; the listed pairs then overwrite
    // their own groups.
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        rows.setField(fieldWord(group), others ? basic::Variant(*others) : basic::Variant::null());
    for (const auto& [group, value] : values)
        rows.setField(fieldWord(group), value);
    rows.update();
}

void DirectionFixture::addShippedRows(double recoveryDays)
{
    // The seed row of "25" is dated seedDate with every group at -1. The three "21" rows are Glut
    // 1 with the rest 8, then all recoveryDays, then all 0.
    addGroupRow("25", seedDate(), {}, -1.0);
    addGroupRow("21", std::nullopt, {{MuscleGroup::Glut, 1}}, 8.0);
    addGroupRow("21", std::nullopt, {}, recoveryDays);
    addGroupRow("21", std::nullopt, {}, 0.0);
    // One "22" row per group, with only Mname set to the group's field word.
    db::Recordset summary = m_database.openRecordset("22");
    for (const MuscleGroup group : kMuscleGroupsInIdOrder) {
        summary.addNew();
        summary.setField("Mname", fieldWord(group));
        summary.update();
    }
}

int DirectionFixture::rowCount(std::string_view table)
{
    // Opens a new recordset on every call and returns its recordCount.
    return m_database.openRecordset(table).recordCount();
}

} // namespace zuv::direction::test
