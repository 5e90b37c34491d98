// The statistics program's test fixture.
#include "tests/charts/charts_fixture.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace zuv::charts::test {

ChartsFixture::ChartsFixture() : previous_(std::filesystem::current_path()) {
  std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"));
  std::filesystem::current_path(folder_.path());
  setenv("ZUV_WORK_DIR", (temp_.path() + "/work").toLocal8Bit().constData(), 1);
}

ChartsFixture::~ChartsFixture() {
  std::filesystem::current_path(previous_);
  unsetenv("ZUV_WORK_DIR");
}

void ChartsFixture::addRow(std::string_view table, Fields fields) {
  db::Database db = database();
  db::Recordset rows = db.openRecordset(table);
  rows.addNew();
  for (const auto& [name, value] : fields) rows.setField(name, value);
  rows.update();
}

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

void ChartsFixture::addEaten(basic::Date date, int calories) {
  addRow("19", {{"Date", date}, {"Tcal", int16_t(calories)}});
}

void ChartsFixture::storeRaw(std::string_view table, int index, std::string_view field, std::string_view literal) {
  sqlite3* db = nullptr;
  sqlite3_open(folder_.file("123.mdb").c_str(), &db);
  const std::string t = "\"" + std::string(table) + "\"";
  const std::string sql = "UPDATE " + t + " SET \"" + std::string(field) + "\" = " + std::string(literal) +
                          " WHERE rowid = (SELECT rowid FROM " + t + " ORDER BY rowid LIMIT 1 OFFSET " +
                          std::to_string(index) + ")";
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot store: " + sql);
}

}  // namespace zuv::charts::test
