// Checks on the shipped exercise catalogue and everything made from it: table
// "15" with its sentinel, the exercise columns of "16" and "17", the part and
// availability queries, the part order, the muscle orders, the selected
// muscles, out.mdb "15" and the exercise pictures. The exercise selection
// does not test what it finds, so every row and column it searches for must
// be there.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The staged folder named by the build's ZUV_STAGE_DIR; temp.mdb, out.mdb and the exercise
// pictures are all read from it.
const fs::path kStage = ZUV_STAGE_DIR;

using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

// Column names as the statement reports them, then every row as text cells in the same order, so
// row[i] belongs to columns[i]; an SQL NULL is kept as nullopt, never as "".
struct Result {
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

// Owns one sqlite3 connection, closed once in the destructor; copying is deleted so two objects
// never close the same handle. Failures are reported with ADD_FAILURE instead of thrown, so a test
// keeps running and its later checks meet empty results.
class Db {
public:
    // Read-only unless the caller passes false; the tests that change the scratch copy open it
    // writable.
    explicit Db(const fs::path& path, bool readOnly = true)
    {
        const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path;
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Prepares the statement, records the column names once, then steps until the first result
    // that is not a row. Every cell is fetched with sqlite3_column_text, so numbers come back in
    // SQLite's text form, for example 4 as "4" and 0.3 as "0.3". A statement that does not prepare
    // fails the test and yields an empty Result.
    Result query(const std::string& sql) const
    {
        Result result;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            result.columns.emplace_back(sqlite3_column_name(stmt, i));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto* text = sqlite3_column_text(stmt, i);
                // A null pointer from sqlite3_column_text marks SQL NULL; storing nullopt lets the
                // sentinel and tool checks tell NULL apart from an empty text.
                row.push_back(text ? Cell(reinterpret_cast<const char*>(text)) : std::nullopt);
            }
            result.rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // The base table and column each result column of a query comes from.
    std::vector<std::pair<std::string, std::string>> origins(const std::string& sql) const
    {
        std::vector<std::pair<std::string, std::string>> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return out;
        }
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const char* table = sqlite3_column_table_name(stmt, i);
            const char* column = sqlite3_column_origin_name(stmt, i);
            out.emplace_back(table ? table : "", column ? column : "");
        }
        sqlite3_finalize(stmt);
        return out;
    }

    // Runs one or more statements with no row callback; SQLite's error text is reported and then
    // freed with sqlite3_free.
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

    // Looks the name up in sqlite_master with type 'table', so a view of the same name does not
    // count.
    bool hasTable(const std::string& name) const
    {
        return !query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'").rows.empty();
    }

private:
    sqlite3* db_ = nullptr;
};

// Each byte goes through unsigned char before std::tolower, which is undefined for negative
// values; names are compared in this lowered form, so "Squat" and "squat" count as one.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Parses the cell with std::stod, so text that is no number throws std::invalid_argument; a NULL
// cell gives -1e300, which fails every check that expects a value above 0 or equal to a real one.
double number(const Cell& cell)
{
    return cell ? std::stod(*cell) : -1e300;
}

// The muscle groups in their fixed order with the part queries of each
// group's parts in serving order (place: query / part) and the availability
// query the selection tests.
struct Group {
    // The group's name as q64, q65 and the "31" rows spell it.
    std::string word;
    // Each pair is a part query's name and the part number k whose column mK that query lists, in
    // serving order.
    std::vector<std::pair<std::string, int>> parts;
    // The query the availability test reads to see what a day at the gym or at home can offer the
    // group.
    std::string availability;
};
// Nineteen groups; the position in this vector plus one is the group's ID, which
// createSelectionTable writes into "31" and MuscleOrdersHoldEveryGroupOnceWithItsNumber expects
// from q64 and q65. Each part number appears once, 1 to 61.
const std::vector<Group> kGroups = {
    {"Neck", {{"q19", 2}, {"q7", 3}}, "q28"},
    {"Traps", {{"q43", 1}}, "q43"},
    {"DeltF", {{"q24", 19}, {"q25", 20}}, "q23"},
    {"DeltR", {{"q22", 21}, {"q2", 22}}, "q22"},
    {"Lat", {{"q21", 33}}, "q21"},
    {"Backs", {{"q45", 35}, {"q29", 36}, {"q79", 37}, {"q86", 38}}, "q75"},
    {"Erectors", {{"q39", 34}}, "q39"},
    {"Pecs", {{"q49", 23}, {"q5", 24}, {"q47", 27}, {"q4", 28}, {"q48", 25}, {"q51", 26}}, "q46"},
    {"Biceps", {{"q38", 14}, {"q37", 15}, {"q31", 13}}, "q36"},
    {"Triceps", {{"q34", 17}, {"q33", 16}, {"q35", 18}}, "q32"},
    {"Forearm",
     {{"q85", 4}, {"q87", 5}, {"q26", 6}, {"q67", 7}, {"q69", 8}, {"q59", 9}, {"q27", 10}, {"q44", 11}, {"q16", 12}},
     "q41"},
    {"Abs", {{"q82", 31}, {"q81", 32}}, "q8"},
    {"Obliques", {{"q74", 29}, {"q18", 30}}, "q71"},
    {"Glut", {{"q57", 59}, {"q62", 60}, {"q3", 61}}, "q9"},
    {"Quads", {{"q54", 40}, {"q17", 39}, {"q72", 42}, {"q83", 43}, {"q61", 41}, {"q63", 44}}, "q53"},
    {"Hams", {{"q55", 45}, {"q78", 46}, {"q77", 47}}, "q13"},
    {"Adds", {{"q58", 48}, {"q68", 49}, {"q56", 50}, {"q76", 53}, {"q6", 51}, {"q52", 52}}, "q73"},
    {"Calf", {{"q89", 54}, {"q88", 55}, {"q14", 56}}, "q1"},
    {"FCalf", {{"q42", 57}, {"q66", 58}}, "q15"},
};
// The columns each part query must list between its leading _rowid and its trailing part column,
// in this order.
const std::vector<std::string> kPartQueryFields = {"ID",      "Tname",  "WMeasure", "MaxW", "MiniWmeasure",
                                                   "Tmethod", "Growth", "Notice",   "Prime"};
// Wrist movements need a load in the hand; they have gym exercises only.
const std::set<int> kPartsWithoutFloorly = {4, 5, 10, 11, 12};

// rfind at position 0 is a prefix test: true only for a name that starts with "(FL)", the Floorly
// exercises done at home.
bool isFloorly(const std::string& name)
{
    return name.rfind("(FL)", 0) == 0;
}

// One catalogue row: every column of "15" by name, with ID and Tname copied out. part(k) reads
// column mk as a number; fields.at throws std::out_of_range when the catalogue has no such column.
struct Exercise {
    int id = 0;
    std::string name;
    std::map<std::string, Cell> fields;
    int part(int k) const { return static_cast<int>(number(fields.at("m" + std::to_string(k)))); }
};

// A suite-wide scratch copy of temp.mdb, set up once before the suite's first test and removed
// after its last; SelectionDay inherits these static hooks and so gets its own fresh copy. Tests
// that write do so inside a savepoint and roll it back, so each later test sees the copy as set up
// here.
class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A private copy, so a test may add what another helper's tables
        // would hold and write through the views.
        scratch_ = fs::temp_directory_path() / ("zuv-catalogue-" + std::to_string(::getpid()) + ".mdb");
        fs::copy_file(kStage / "temp.mdb", scratch_, fs::copy_options::overwrite_existing);
        // The writable connection lives only until the end of this function, so it is closed
        // before any test opens its own.
        Db db(scratch_, false);
        if (!db.hasTable("31"))
            createSelectionTable(db);
        selectEveryGroup(db);
    }

    // Every group selected, as the muscle selection stores it: each possible
    // exercise that is a prime mover of a part (the serratus part m28
    // apart) is a candidate. The shipped selection leaves a few groups out;
    // these checks are on what the catalogue offers every group.
    static void selectEveryGroup(Db& db)
    {
        // Builds a condition over every part column but m28, such as "m1" = 4 OR "m2" = 4 OR ...,
        // and turns each row with Can 3 that is a prime mover of any of those parts into Can 1.
        // Rows with any other Can keep it, so a row set to 0 stays out.
        std::string prime;
        for (int k = 1; k <= 61; ++k) {
            if (k != 28)
                prime += std::string(prime.empty() ? "" : " OR ") + "\"m" + std::to_string(k) + "\" = 4";
        }
        db.exec("UPDATE \"15\" SET \"Can\" = 1 WHERE \"Can\" = 3 AND (" + prime + ")");
    }
    static void TearDownTestSuite() { fs::remove(scratch_); }

    // The nineteen muscle rows as the setup wizard finds them, for builds
    // that do not yet hold the general tables.
    static void createSelectionTable(Db& db)
    {
        // Nineteen rows, ID and Order 1 to 19 in kGroups order, sports 19, Hit 1 for every group
        // except DeltR; FCalf is stored as "Fcalf", the spelling the priority test updates by.
        db.exec(R"(CREATE TABLE "31" ("ID" SMALLINT, "name" TEXT, "Hit" SMALLINT DEFAULT 0,
                                      "sports" SMALLINT, "Order" SMALLINT))");
        for (size_t i = 0; i < kGroups.size(); ++i) {
            const std::string name = kGroups[i].word == "FCalf" ? "Fcalf" : kGroups[i].word;
            db.exec("INSERT INTO \"31\" VALUES (" + std::to_string(i + 1) + ", '" + name + "', " +
                    (name == "DeltR" ? "0" : "1") + ", 19, " + std::to_string(i + 1) + ")");
        }
    }

    // Every row of "15" in rowid order, columns kept by name; the last row is dropped as the
    // sentinel, and an empty table gives an empty list.
    static std::vector<Exercise> exercises(const Db& db)
    {
        const Result all = db.query(R"(SELECT * FROM "15" ORDER BY rowid)");
        std::vector<Exercise> out;
        for (const Row& row : all.rows) {
            Exercise e;
            for (size_t i = 0; i < all.columns.size(); ++i)
                e.fields[all.columns[i]] = row[i];
            e.id = static_cast<int>(number(e.fields["ID"]));
            e.name = e.fields["Tname"].value_or("");
            out.push_back(std::move(e));
        }
        if (!out.empty())
            out.pop_back(); // the sentinel
        return out;
    }

    static inline fs::path scratch_;
};

// The sentinel must be ID 160 named "End" with every other field NULL. The exercises before it, at
// most 159, must be numbered 1, 2, 3 in rowid order and carry names free of quotes and brackets,
// since the names become column names of "16" and "17" and are quoted in SQL text; no two may
// differ only in case.
TEST_F(Catalogue, RowsEndWithTheSentinelAndNamesAreUsableKeys)
{
    Db db(scratch_);
    const Result all = db.query(R"(SELECT * FROM "15" ORDER BY rowid)");
    ASSERT_FALSE(all.rows.empty());
    const Row& last = all.rows.back();
    for (size_t i = 0; i < all.columns.size(); ++i) {
        if (all.columns[i] == "ID")
            EXPECT_EQ(last[i], Cell("160"));
        else if (all.columns[i] == "Tname")
            EXPECT_EQ(last[i], Cell("End"));
        else
            EXPECT_FALSE(last[i].has_value()) << "sentinel field " << all.columns[i];
    }

    const auto rows = exercises(db);
    ASSERT_LE(rows.size(), 159u);
    std::set<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Exercise& e = rows[i];
        EXPECT_EQ(e.id, static_cast<int>(i + 1)) << e.name;
        EXPECT_EQ(e.name.find_first_of("'\"[]"), std::string::npos) << e.name;
        EXPECT_TRUE(names.insert(lower(e.name)).second) << "duplicate name " << e.name;
        if (isFloorly(e.name)) {
            EXPECT_LE(e.id, 135) << e.name;
        }
    }
    for (const char* required : {"Bench Press(standard)", "Squat"}) {
        EXPECT_TRUE(names.count(lower(required))) << required;
    }
}

// Equipment ids are checked against "29" only when the scratch copy has that table. The set-method
// flags are listed in the order the editor tries them: the first flag equal to "1" decides
// Tmethod, so an exercise with StSet and DropSet both set must hold "Straight".
TEST_F(Catalogue, EveryRowCarriesValuesTheProgramsCanWorkWith)
{
    Db db(scratch_);
    const bool haveEquipment = db.hasTable("29");
    std::set<std::string> equipment;
    if (haveEquipment)
        for (const Row& row : db.query(R"(SELECT "ID" FROM "29" WHERE "ID" IS NOT NULL)").rows)
            equipment.insert(*row[0]);
    const std::vector<std::pair<std::string, std::string>> methods = {
        {"PySet", "Pyramid"}, {"StSet", "Straight"}, {"RPSet", "RestAndPose"}, {"DropSet", "Drop"}};

    for (const Exercise& e : exercises(db)) {
        SCOPED_TRACE(e.name);
        const auto& f = e.fields;
        EXPECT_GT(number(f.at("MiniWmeasure")), 0);
        EXPECT_GT(number(f.at("MaxW")), 0);
        EXPECT_EQ(number(f.at("Growth")), -999); // keep the start weight on the first day
        EXPECT_EQ(f.at("Notice"), Cell("0"));
        EXPECT_TRUE(f.at("Can") == Cell("1") || f.at("Can") == Cell("3")); // possible; the selection decides
        EXPECT_EQ(f.at("WMeasure"), Cell("kg(kilogram)"));
        ASSERT_TRUE(f.at("Category").has_value());
        // A part value is 0, 1 or 4; 4 marks a prime mover throughout these tests.
        for (int k = 1; k <= 61; ++k)
            EXPECT_TRUE(e.part(k) == 0 || e.part(k) == 1 || e.part(k) == 4) << "m" << k;

        // A Floorly row has method "30" or "10", every method flag 0, an explanation and no Tool1;
        // continue skips the gym checks below.
        if (isFloorly(e.name)) {
            EXPECT_TRUE(f.at("Tmethod") == Cell("30") || f.at("Tmethod") == Cell("10"));
            for (const auto& [flag, method] : methods)
                EXPECT_EQ(f.at(flag), Cell("0")) << flag; // the editor then leaves "30" alone
            EXPECT_TRUE(f.at("Explanation").has_value());
            EXPECT_FALSE(f.at("Tool1").has_value());
            continue;
        }
        EXPECT_GT(number(f.at("Wtimes")), 0);
        // The current method is the one the exercise editor would choose.
        std::optional<std::string> expected;
        for (const auto& [flag, method] : methods)
            if (!expected && f.at(flag) == Cell("1"))
                expected = method;
        ASSERT_TRUE(expected.has_value()) << "no set method allowed";
        EXPECT_EQ(f.at("Tmethod"), Cell(*expected));
        // A missing tool is allowed; a present one must be an id from 1 to 22 and, where "29"
        // exists, one of its rows.
        for (const char* tool : {"Tool1", "Tool2"}) {
            const Cell& id = f.at(tool);
            if (!id)
                continue;
            EXPECT_GE(std::stoi(*id), 1);
            EXPECT_LE(std::stoi(*id), 22);
            if (haveEquipment) {
                EXPECT_TRUE(equipment.count(*id)) << tool << " " << *id;
            }
        }
    }
}

// For each part m1 to m61, counts prime movers once among gym exercises and once among Floorly
// ones; only the wrist parts may lack a Floorly one.
TEST_F(Catalogue, EveryMusclePartHasPrimeMovers)
{
    Db db(scratch_);
    const auto rows = exercises(db);
    for (int k = 1; k <= 61; ++k) {
        const auto primes = [&](bool floorly) {
            return std::count_if(rows.begin(), rows.end(),
                                 [&](const Exercise& e) { return isFloorly(e.name) == floorly && e.part(k) == 4; });
        };
        EXPECT_GT(primes(false), 0) << "no gym exercise for m" << k;
        if (!kPartsWithoutFloorly.count(k)) {
            EXPECT_GT(primes(true), 0) << "no Floorly exercise for m" << k;
        }
    }
}

// Equipment of the checklist "29" that only carries the body (benches, bars
// to hang or press from, the rack and the back-extension bench): an exercise
// with nothing else moves the body's own weight.
const std::set<std::string> kBodyFrames = {"3", "4", "5", "6", "11", "12", "20", "21"};

// carriesLoad turns true once either tool is outside kBodyFrames. For example, Tool1 "3" alone
// gives false, so the exercise must be Floorly and have Wtimes 0; Tool1 "3" with Tool2 "7" gives
// true, so it must be a gym exercise.
TEST_F(Catalogue, ABodyWeightExerciseGetsNoExternalLoad)
{
    // A gym exercise is prescribed as a weight; one done with the body's
    // weight alone belongs to the Floorly list, whose load is a repetition
    // count.
    Db db(scratch_);
    for (const Exercise& e : exercises(db)) {
        SCOPED_TRACE(e.name);
        bool carriesLoad = false;
        for (const char* tool : {"Tool1", "Tool2"})
            if (const Cell& id = e.fields.at(tool))
                carriesLoad = carriesLoad || !kBodyFrames.count(*id);
        EXPECT_EQ(carriesLoad, !isFloorly(e.name));
        if (isFloorly(e.name)) {
            EXPECT_EQ(number(e.fields.at("Wtimes")), 0);
        }
    }
}

// The muscle parts m1..m61 of the groups an exercise's name can say.
const std::map<std::string, std::set<int>> kGroupParts = {
    {"Neck", {2, 3}},
    {"Traps", {1}},
    {"DeltF", {19, 20}},
    {"DeltR", {21, 22}},
    {"Lat", {33}},
    {"Triceps", {16, 17, 18}},
    {"Forearm", {4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"Abs", {31, 32}},
    {"Obliques", {29, 30}},
    {"Glut", {59, 60, 61}},
    {"Quads", {39, 40, 41, 42, 43, 44}},
    {"Hams", {45, 46, 47}},
    {"Adds", {48, 49, 50, 51, 52, 53}},
    {"Backs", {35, 36, 37, 38}},
    {"Calf", {54, 55, 56}},
    {"FCalf", {57, 58}},
};

// find_if stops at the first entry in list order whose text occurs in the name, so "Side-Lying Leg
// Raise" must come before "Leg Raise" or such an exercise would be checked against Abs instead of
// Glut. Every prime-mover part of a matched exercise must belong to one of the named groups; names
// matching no entry are skipped, and more than 30 must match.
TEST_F(Catalogue, AnExercisesPrimeMoversAreThePartsItsNameSays)
{
    // The first words found in the name decide; the longer words come first.
    const std::vector<std::pair<std::string, std::set<std::string>>> namedParts = {
        {"Side-Lying Leg Raise", {"Glut"}},
        {"Leg Raise", {"Abs"}},
        {"Knee Raise", {"Quads"}},
        {"Crunch", {"Abs", "Obliques"}},
        {"Sit-up", {"Abs"}},
        {"Leg Curl", {"Hams"}},
        {"Hamstring", {"Hams"}},
        {"Leg Extension", {"Quads"}},
        {"Calf", {"Calf"}},
        {"Tibialis", {"FCalf"}},
        {"Triceps", {"Triceps"}},
        {"Neck", {"Neck"}},
        {"Wrist", {"Forearm"}},
        {"Shrug", {"Traps"}},
        {"Rear Delt", {"DeltR"}},
        {"Lateral Raise", {"DeltF"}},
        {"Lat Pulldown", {"Lat", "Backs"}},
        {"Hip Abduction", {"Glut"}},
        {"Hip Adduction", {"Adds"}},
        {"Glute", {"Glut", "Hams"}},
    };
    Db db(scratch_);
    int checked = 0;
    for (const Exercise& e : exercises(db)) {
        const auto said = std::find_if(namedParts.begin(), namedParts.end(), [&](const auto& entry) {
            return e.name.find(entry.first) != std::string::npos;
        });
        if (said == namedParts.end())
            continue;
        ++checked;
        for (int k = 1; k <= 61; ++k) {
            if (e.part(k) != 4)
                continue;
            bool inNamedGroup = false;
            for (const std::string& group : said->second)
                inNamedGroup = inNamedGroup || kGroupParts.at(group).count(k);
            EXPECT_TRUE(inNamedGroup) << e.name << ": prime mover m" << k << " is not in what \"" << said->first
                                      << "\" says";
        }
    }
    EXPECT_GT(checked, 30);
}

// "16" must have Date followed by one column per exercise, and "17" ID and Date followed by the
// same names, each in catalogue rowid order; "16" holds no rows, and "17" holds one seed row with
// ID 0 and "End" in every exercise column, its Date left unchecked.
TEST_F(Catalogue, DirectionAndHistoryHaveOneColumnPerExercise)
{
    Db db(scratch_);
    std::vector<std::string> names;
    for (const Exercise& e : exercises(db))
        names.push_back(e.name);
    const auto columnsOf = [&](const std::string& table) {
        std::vector<std::string> out;
        for (const Row& row : db.query("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid").rows)
            out.push_back(*row[0]);
        return out;
    };
    std::vector<std::string> direction = {"Date"};
    direction.insert(direction.end(), names.begin(), names.end());
    std::vector<std::string> history = {"ID", "Date"};
    history.insert(history.end(), names.begin(), names.end());
    EXPECT_EQ(columnsOf("16"), direction);
    EXPECT_EQ(columnsOf("17"), history);

    EXPECT_TRUE(db.query(R"(SELECT * FROM "16")").rows.empty());
    const Result seed = db.query(R"(SELECT * FROM "17")");
    ASSERT_EQ(seed.rows.size(), 1u);
    EXPECT_EQ(seed.rows[0][0], Cell("0"));
    for (size_t i = 2; i < seed.columns.size(); ++i)
        EXPECT_EQ(seed.rows[0][i], Cell("End")) << seed.columns[i];
}

// For each part query: the columns must be _rowid, the nine shared fields, then mK. Every column
// but _rowid must come from the same-named column of "15", and _rowid from its rowid, so a view
// edit reaches the catalogue. The listed names must equal the part's prime movers, since
// selectEveryGroup made each a candidate.
TEST_F(Catalogue, PartQueriesListCandidatePrimeMoversAndEditThroughToTheCatalogue)
{
    Db db(scratch_);
    const auto rows = exercises(db);
    for (const Group& group : kGroups) {
        for (const auto& [query, part] : group.parts) {
            SCOPED_TRACE(query);
            const std::string column = "m" + std::to_string(part);
            const std::string sql = "SELECT * FROM \"" + query + "\"";
            const Result result = db.query(sql);
            std::vector<std::string> expected = {"_rowid"};
            expected.insert(expected.end(), kPartQueryFields.begin(), kPartQueryFields.end());
            expected.push_back(column);
            EXPECT_EQ(result.columns, expected);

            const auto origins = db.origins(sql);
            EXPECT_EQ(origins[0], std::make_pair(std::string("15"), std::string("rowid")));
            for (size_t i = 1; i < origins.size(); ++i)
                EXPECT_EQ(origins[i], std::make_pair(std::string("15"), result.columns[i]));

            // Each row is the catalogue row its _rowid names.
            std::set<std::string> listed;
            // Looks up the base row by the view's _rowid; its ID must match the view's, and the
            // part column must read "4".
            for (const Row& row : result.rows) {
                const Result base = db.query("SELECT \"ID\" FROM \"15\" WHERE rowid = " + *row[0]);
                ASSERT_EQ(base.rows.size(), 1u);
                EXPECT_EQ(base.rows[0][0], row[1]);
                EXPECT_EQ(row.back(), Cell("4"));
                listed.insert(*row[2]);
            }
            std::set<std::string> primes;
            for (const Exercise& e : rows)
                if (e.part(part) == 4)
                    primes.insert(e.name);
            EXPECT_EQ(listed, primes); // every exercise is a candidate as shipped

            // Gym exercises lead; the picker then meets the day's place first.
            bool floorlySeen = false;
            // Once a Floorly row has been seen, every later row must be Floorly too, so gym
            // exercises form an unbroken lead.
            for (const Row& row : result.rows) {
                floorlySeen = floorlySeen || isFloorly(*row[2]);
                EXPECT_TRUE(!floorlySeen || isFloorly(*row[2])) << *row[2];
            }
        }
    }
}

// The first row of each listed part query must be its main lift; the selection walk takes from the
// top, so this is the exercise it meets first.
TEST_F(Catalogue, MainLiftsLeadTheirParts)
{
    Db db(scratch_);
    const std::vector<std::pair<std::string, std::string>> leaders = {
        {"q49", "Bench Press(standard)"}, {"q54", "Squat"},    {"q55", "Romanian Deadlift"},
        {"q24", "Overhead Press"},        {"q39", "Deadlift"}, {"q43", "Barbell Shrug"}};
    for (const auto& [query, name] : leaders) {
        const Result result = db.query("SELECT \"Tname\" FROM \"" + query + "\"");
        ASSERT_FALSE(result.rows.empty()) << query;
        EXPECT_EQ(result.rows[0][0], Cell(name)) << query;
    }
}

// Edits go inside a savepoint that is rolled back and released at the end, so the other tests keep
// the copy from SetUpTestSuite. Can 0 drops an exercise everywhere, and Can 3 drops it from a part
// list, except the serratus list q4 for part m28, which takes every possible exercise.
TEST_F(Catalogue, PartQueriesFollowAvailability)
{
    Db db(scratch_, false);
    db.exec(R"(SAVEPOINT availability)");
    db.exec(R"(UPDATE "15" SET "Can" = 0 WHERE "Tname" = 'Bench Press(standard)')");
    db.exec(R"(UPDATE "15" SET "Can" = 3 WHERE "Tname" IN ('Incline Bench Press', 'Dumbbell Pullover'))");
    const auto names = [&](const std::string& query) {
        std::set<std::string> out;
        for (const Row& row : db.query("SELECT \"Tname\" FROM \"" + query + "\"").rows)
            out.insert(*row[0]);
        return out;
    };
    EXPECT_FALSE(names("q49").count("Bench Press(standard)")); // not possible
    EXPECT_FALSE(names("q5").count("Incline Bench Press"));    // possible, not a candidate
    EXPECT_TRUE(names("q4").count("Dumbbell Pullover"));       // the serratus list takes what is possible

    // With every rear-delt prime mover set back to merely possible, q22 must list nothing.
    db.exec(R"(UPDATE "15" SET "Can" = 3 WHERE "m21" = 4 OR "m22" = 4)");
    EXPECT_TRUE(db.query(R"(SELECT * FROM "q22")").rows.empty()); // rear delts out of the day
    db.exec(R"(ROLLBACK TO availability)");
    db.exec(R"(RELEASE availability)");
}

// Each group's availability query must start with _rowid and offer at least one gym and at least
// one Floorly exercise; the Tname column is found by name, not by position.
TEST_F(Catalogue, EveryMuscleGroupIsAvailableAtTheGymAndMostAtHome)
{
    Db db(scratch_);
    for (const Group& group : kGroups) {
        SCOPED_TRACE(group.word);
        const Result result = db.query("SELECT * FROM \"" + group.availability + "\"");
        ASSERT_FALSE(result.columns.empty());
        EXPECT_EQ(result.columns[0], "_rowid");
        const auto tname = std::find(result.columns.begin(), result.columns.end(), "Tname") - result.columns.begin();
        bool gym = false;
        bool floorly = false;
        for (const Row& row : result.rows)
            (isFloorly(*row[tname]) ? floorly : gym) = true;
        EXPECT_TRUE(gym);
        EXPECT_TRUE(floorly);
    }
}

// qOrder rows are grouped by Order1st, and a group key that comes back after another group's rows
// counts as split; there must be exactly 19 groups. Each group is found through the row of its
// first part, and its rows must follow kGroups' serving order with Order2nd 1, 2, ... and Valid
// not "0"; for Neck, m2 comes first with place 1 and m3 second with place 2.
TEST_F(Catalogue, PartOrderServesEveryGroupsPartsInItsOwnOrder)
{
    Db db(scratch_);
    const Result order = db.query(R"(SELECT "Name", "Order1st", "Order2nd", "Valid" FROM "qOrder")");
    std::map<std::string, std::vector<Row>> byGroup;
    std::vector<std::string> groupSequence;
    for (const Row& row : order.rows) {
        if (groupSequence.empty() || groupSequence.back() != *row[1]) {
            EXPECT_FALSE(byGroup.count(*row[1])) << "group " << *row[1] << " split";
            groupSequence.push_back(*row[1]);
        }
        byGroup[*row[1]].push_back(row);
    }
    ASSERT_EQ(groupSequence.size(), kGroups.size());
    for (const Group& group : kGroups) {
        SCOPED_TRACE(group.word);
        const std::string first = "m" + std::to_string(group.parts[0].second);
        const auto start =
            std::find_if(order.rows.begin(), order.rows.end(), [&](const Row& row) { return row[0] == Cell(first); });
        ASSERT_NE(start, order.rows.end());
        const auto& rows = byGroup[*(*start)[1]];
        ASSERT_EQ(rows.size(), group.parts.size());
        for (size_t place = 0; place < rows.size(); ++place) {
            EXPECT_EQ(rows[place][0], Cell("m" + std::to_string(group.parts[place].second)));
            EXPECT_EQ(rows[place][2], Cell(std::to_string(place + 1)));
            EXPECT_NE(rows[place][3], Cell("0"));
        }
    }
}

// Writable only for the priority edit below. q64 and q65 must each list the 19 groups once, each
// with the ID its kGroups position gives; q65 must begin with Quads.
TEST_F(Catalogue, MuscleOrdersHoldEveryGroupOnceWithItsNumber)
{
    Db db(scratch_, false);
    for (const char* query : {"q64", "q65"}) {
        SCOPED_TRACE(query);
        const Result result = db.query(std::string("SELECT \"Mname\", \"ID\" FROM \"") + query + "\"");
        ASSERT_EQ(result.rows.size(), kGroups.size());
        std::set<std::string> seen;
        for (const Row& row : result.rows) {
            const auto group =
                std::find_if(kGroups.begin(), kGroups.end(), [&](const Group& g) { return Cell(g.word) == row[0]; });
            ASSERT_NE(group, kGroups.end()) << row[0].value_or("(null)");
            EXPECT_EQ(number(row[1]), group - kGroups.begin() + 1) << group->word;
            EXPECT_TRUE(seen.insert(group->word).second);
        }
    }
    EXPECT_EQ(db.query(R"(SELECT "Mname" FROM "q65")").rows.front()[0], Cell("Quads"));

    // The optimized order leads with the user's top priority.
    db.exec(R"(SAVEPOINT priority)");
    // Setting Order to ID + 1 gives 2 to 20, then Fcalf gets 0, so q64 must lead with FCalf and
    // follow with Neck, whose Order is now 2.
    db.exec(R"(UPDATE "31" SET "Order" = "ID" + 1)");
    db.exec(R"(UPDATE "31" SET "Order" = 0 WHERE "name" = 'Fcalf')");
    const Result optimized = db.query(R"(SELECT "Mname" FROM "q64")");
    EXPECT_EQ(optimized.rows[0][0], Cell("FCalf"));
    EXPECT_EQ(optimized.rows[1][0], Cell("Neck"));
    db.exec(R"(ROLLBACK TO priority)");
    db.exec(R"(RELEASE priority)");
}

// An added row named "Option" with Order 99 must stay out of q84, which still lists the 19 groups
// with Order never decreasing. With DeltR's stored Hit set to 0, q84 must report for DeltR
// whatever Hit DeltF has, 0 and then 1; its first column must come from "31".rowid.
TEST_F(Catalogue, SelectedMusclesAreTheNineteenGroupsWithTheRearDeltsFollowingTheDelts)
{
    Db db(scratch_, false);
    db.exec(R"(SAVEPOINT selection)");
    // The muscle-selection screen appends its "Option" rows; they stay out.
    db.exec(R"(INSERT INTO "31" ("ID", "name", "Order") VALUES (20, 'Option', 99))");
    const Result result = db.query(R"(SELECT "name", "Hit", "Order" FROM "q84")");
    ASSERT_EQ(result.rows.size(), kGroups.size());
    for (size_t i = 1; i < result.rows.size(); ++i)
        EXPECT_LE(number(result.rows[i - 1][2]), number(result.rows[i][2]));
    for (const char* hit : {"0", "1"}) {
        db.exec(std::string(R"(UPDATE "31" SET "Hit" = )") + hit + R"( WHERE "name" = 'DeltF')");
        db.exec(R"(UPDATE "31" SET "Hit" = 0 WHERE "name" = 'DeltR')");
        EXPECT_EQ(db.query(R"(SELECT "Hit" FROM "q84" WHERE "name" = 'DeltR')").rows.at(0)[0], Cell(hit));
    }
    EXPECT_EQ(db.origins(R"(SELECT * FROM "q84")")[0], std::make_pair(std::string("31"), std::string("rowid")));
    db.exec(R"(ROLLBACK TO selection)");
    db.exec(R"(RELEASE selection)");
}

// out.mdb's "15" must have exactly one row per exercise, the sentinel excluded, with the same name
// and ID in the same order and "<ID>.gif" as both pictures. A picture file that cannot be read
// leaves magic zeroed, so its signature check fails.
TEST_F(Catalogue, EveryExerciseHasItsPictureAndItsTexts)
{
    Db db(scratch_);
    Db out(kStage / "out.mdb");
    const Result texts = out.query(R"(SELECT "Tname", "ID", "pict", "pictNega" FROM "15" ORDER BY rowid)");
    const auto rows = exercises(db);
    ASSERT_EQ(texts.rows.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Exercise& e = rows[i];
        const std::string picture = std::to_string(e.id) + ".gif";
        EXPECT_EQ(texts.rows[i][0], Cell(e.name));
        EXPECT_EQ(texts.rows[i][1], Cell(std::to_string(e.id)));
        EXPECT_EQ(texts.rows[i][2], Cell(picture));
        EXPECT_EQ(texts.rows[i][3], Cell(picture));

        std::ifstream file(kStage / picture, std::ios::binary);
        char magic[6] = {};
        file.read(magic, 6);
        const std::string signature(magic, 6);
        EXPECT_TRUE(signature == "GIF89a" || signature == "GIF87a") << picture;
    }
}

} // namespace

namespace {

// A day of the shipped data as the selection walks it with every group
// selected and recovered and no cap: each group's parts in serving order, each
// part's query from the top, the first exercise of the day's place taken while
// the part's load is below 4. Every group must be trained, and no exercise
// may be taken twice. A group is trained when one of its parts carries a
// prime mover's load by the end of the day, whichever group's exercise
// brought it.
class SelectionDay : public Catalogue {
protected:
    // taken maps a group to the exercises chosen for it, in order; load maps a part number to the
    // summed part values of every exercise taken that day.
    struct Day {
        std::map<std::string, std::vector<std::string>> taken;
        std::map<int, int> load;
        // A group counts as trained once any of its parts other than m28 reaches a load of 4,
        // whichever group's exercise put it there.
        bool trained(const Group& group) const
        {
            return std::any_of(group.parts.begin(), group.parts.end(), [&](const auto& place) {
                return place.second != 28 && load.count(place.second) && load.at(place.second) >= 4;
            });
        }
    };

    // Walks the groups in q65 order and each group's parts in serving order, reading the part
    // query from the top and skipping exercises of the other place. A part stops as soon as its
    // load reaches 4, and Pecs stops after two exercises for the group. Load builds up across
    // groups, so a part already at 4 from an earlier exercise takes nothing; after Squat with m40
    // = 4, q54 takes no more.
    Day walk(bool floorly)
    {
        Db db(scratch_);
        std::map<std::string, Exercise> byName;
        for (const Exercise& e : exercises(db))
            byName[e.name] = e;
        Day day;
        auto& load = day.load;
        auto& taken = day.taken;
        std::set<std::string> written;
        for (const Row& order : db.query(R"(SELECT "Mname" FROM "q65")").rows) {
            const auto group =
                std::find_if(kGroups.begin(), kGroups.end(), [&](const Group& g) { return Cell(g.word) == order[0]; });
            int pecsCount = 0;
            for (const auto& [query, part] : group->parts) {
                for (const Row& row : db.query("SELECT \"Tname\" FROM \"" + query + "\"").rows) {
                    // load[part] inserts a zero entry for a part not yet loaded, so the first
                    // comparison for it reads 0.
                    if (load[part] >= 4 || (group->word == "Pecs" && pecsCount >= 2))
                        break;
                    // byName.at throws if a part query lists a name that is missing from the
                    // catalogue.
                    const Exercise& e = byName.at(*row[0]);
                    if (isFloorly(e.name) != floorly)
                        continue;
                    EXPECT_TRUE(written.insert(e.name).second) << e.name << " taken twice";
                    taken[group->word].push_back(e.name);
                    ++pecsCount;
                    // Every taken exercise adds its value for each part but m28, so one compound
                    // lift can complete parts of several groups.
                    for (int k = 1; k <= 61; ++k)
                        if (k != 28)
                            load[k] += e.part(k);
                }
            }
        }
        return day;
    }
};

// With gym exercises only, every group must be trained, and the first choices for Quads, Pecs and
// DeltR must be the listed lifts.
TEST_F(SelectionDay, EveryGroupIsTrainedAtTheGym)
{
    const Day day = walk(false);
    for (const Group& group : kGroups)
        EXPECT_TRUE(day.trained(group)) << group.word;
    EXPECT_EQ(day.taken.at("Quads").front(), "Squat");
    EXPECT_EQ(day.taken.at("Pecs").front(), "Bench Press(standard)");
    EXPECT_EQ(day.taken.at("DeltR").front(), "Face Pull");
}

// With Floorly exercises only, every group must still be trained.
TEST_F(SelectionDay, EveryGroupIsTrainedAtHome)
{
    const Day day = walk(true);
    for (const Group& group : kGroups)
        EXPECT_TRUE(day.trained(group)) << group.word;
}

} // namespace
