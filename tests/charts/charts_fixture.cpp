// The statistics program's test fixture.
#include "tests/charts/charts_fixture.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace zuv::charts::test {

// previous_ is set in the initializer list, before the body moves into the installation folder, so
// the destructor can return to the folder the test started in. Each test works on a fresh copy of
// temp.mdb named 123.mdb, and ZUV_WORK_DIR points into this test's own temporary folder.
ChartsFixture::ChartsFixture() : previous_(std::filesystem::current_path()) {
  std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"));
  std::filesystem::current_path(folder_.path());
  setenv("ZUV_WORK_DIR", (temp_.path() + "/work").toLocal8Bit().constData(), 1);
}

ChartsFixture::~ChartsFixture() {
  std::filesystem::current_path(previous_);
  unsetenv("ZUV_WORK_DIR");
}

// Each call opens its own Database and writes one new row with the fields in the order given. A
// later database() sees the row because update() has run.
void ChartsFixture::addRow(std::string_view table, Fields fields) {
  db::Database db = database();
  db::Recordset rows = db.openRecordset(table);
  rows.addNew();
  for (const auto& [name, value] : fields) rows.setField(name, value);
  rows.update();
}

// The loop deletes the current row and then moves on until eof(), so every row of the table goes.
void ChartsFixture::clearTable(std::string_view table) {
  db::Database db = database();
  db::Recordset rows = db.openRecordset(table);
  while (!rows.eof()) {
    rows.deleteCurrent();
    rows.moveNext();
  }
}

void ChartsFixture::addCondition(basic::Date date, double weight, double waist) {
  addRow("3", {{"Date", date}, {"Weight", weight}, {"Waist", waist}});
}

void ChartsFixture::addBodySize(basic::Date date, double chest, double biceps, double thigh, double fatRatio) {
  addRow("33", {{"Date", date}, {"Chest", chest}, {"Biceps", biceps}, {"Thigh", thigh}, {"FatRatio", fatRatio}});
}

// The calories are stored as a 16-bit integer.
void ChartsFixture::addEaten(basic::Date date, int calories) {
  addRow("19", {{"Date", date}, {"Tcal", int16_t(calories)}});
}

namespace {
// If SQLite gives no error text, "?" is used instead. The error text is freed before the throw,
// and the exception carries both the text and the statement.
void exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string what = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(what + ": " + sql);
  }
}
}  // namespace

// Writes straight through SQLite in one transaction. The recursive CTE yields i from 0 to count -
// 1, and each i is the day 2025-01-01 plus i days. For example, a count of 3 gives the days 01-01
// to 01-03. A count of 1 or less still yields day 0.
void ChartsFixture::writeHistory(int count) {
  sqlite3* db = nullptr;
  sqlite3_open(folder_.file("123.mdb").c_str(), &db);
  const std::string days =
      "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < " + std::to_string(count - 1) + ") ";
  const std::string date = "date('2025-01-01', '+' || i || ' days')";
  exec(db, "BEGIN");
  exec(db, days + "INSERT INTO \"3\" (\"Date\", \"Weight\", \"Waist\") SELECT " + date +
               ", 70 + (i % 40) * 0.1, 80 - (i % 30) * 0.1 FROM d");
  exec(db, days + "INSERT INTO \"33\" (\"Date\", \"Chest\", \"Biceps\", \"Thigh\", \"FatRatio\") SELECT " + date +
               ", 100 + i % 5, 30, 50, 15 + i % 6 FROM d WHERE i % 7 = 0");
  exec(db, days + "INSERT INTO \"18\" (\"Date\", \"Tcal\") SELECT " + date + ", 2000 + i % 300 FROM d");
  exec(db, days + "INSERT INTO \"19\" (\"Date\", \"Tcal\", \"Pratio\", \"Cratio\", \"Fratio\") SELECT " + date +
               ", 1900 + i % 250, 0.3, 0.5, 0.2 FROM d WHERE i % 5 <> 3");
  exec(db,
       days + "INSERT INTO \"25\" (\"Date\", \"Pecs\", \"Quads\") SELECT " + date + ", 2, 1 FROM d WHERE i % 3 = 0");
  exec(db, days + "INSERT INTO \"26\" (\"Date\", \"Pecs\") SELECT " + date + ", i % 3 FROM d");
  exec(db, "COMMIT");
  sqlite3_close(db);
}

// The row is the index-th one by rowid, so 0 is the first row stored. The literal goes into the
// SQL as it stands, which means a text needs its own quotes ('heavy'). An index past the last row
// matches nothing and changes nothing.
void ChartsFixture::storeRaw(std::string_view table, int index, std::string_view field, std::string_view literal) {
  sqlite3* db = nullptr;
  sqlite3_open(folder_.file("123.mdb").c_str(), &db);
  const std::string t = "\"" + std::string(table) + "\"";
  const std::string sql = "UPDATE " + t + " SET \"" + std::string(field) + "\" = " + std::string(literal) +
                          " WHERE rowid = (SELECT rowid FROM " + t + " ORDER BY rowid LIMIT 1 OFFSET " +
                          std::to_string(index) + ")";
  // The handle is closed before any throw.
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot store: " + sql);
}

}  // namespace zuv::charts::test
