// Every chart of the statistics program over a history of 400 days in which
// one value at a time is damaged, about a hundred times over: a text, a
// number too large for a chart, nothing, or a date set years wrong in one
// row of one table. Each chart either draws, every row of its table with
// every value within its axes and no day outside its month, or refuses with a sentence that names the damaged table and field;
// a wrong date is found in the row that holds it. Nothing else escapes.
#include "charts/chart_data.h"
#include "tests/charts/charts_fixture.h"

#include <sqlite3.h>

#include <functional>
#include <stdexcept>

namespace zuv::charts::test {
namespace {

constexpr int kDays = 400;

void exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string what = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(what + ": " + sql);
  }
}

// Daily condition, directions and pain, weekly body size, feedback on four
// days of five, training on one day of three; dates from 2025-01-01.
void writeHistory(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const std::string days =
      "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < " + std::to_string(kDays - 1) + ") ";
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

struct Damage {
  const char* table;
  const char* field;
  const char* literal;
};

// What each chart draws, in the order the program opens them.
std::vector<std::pair<const char*, std::function<void(db::Database&)>>> everyChart() {
  auto dateChart = [](std::function<std::optional<DateChartData>(db::Database&)> read) {
    return [read](db::Database& d) {
      const std::optional<DateChartData> chart = read(d);
      if (!chart) return;
      if (chart->rows.size() != std::size_t(chart->rowCount)) {
        throw std::logic_error("the walk ended after " + std::to_string(chart->rows.size()) + " rows");
      }
      for (const DateChartRow& r : chart->rows) {
        if (r.first && (*r.first < chart->y.minimum || *r.first > chart->y.maximum)) {
          throw std::logic_error("a first value outside its axis under " + r.label);
        }
        if (r.second && (*r.second < chart->y2.minimum || *r.second > chart->y2.maximum)) {
          throw std::logic_error("a second value outside its axis under " + r.label);
        }
      }
    };
  };
  // One row a day at most: no group counts more days than the month has.
  auto monthly = [](MonthlyCount count) {
    return [count](db::Database& d) {
      const std::optional<MonthlyMuscleDays> month = monthlyMuscleDays(d, count);
      for (const int days : month ? month->days : std::array<int, 15>{}) {
        if (days > 31) throw std::logic_error(std::to_string(days) + " days counted in one month");
      }
    };
  };
  return {
      {"weight and waist", dateChart(weightAndWaistChartData)},
      {"weight and chest", dateChart([](db::Database& d) { return pairChartData(d, "33", "Weight", "Chest"); })},
      {"waist and fat", dateChart([](db::Database& d) { return pairChartData(d, "33", "Waist", "FatRatio"); })},
      {"weight and calories", dateChart([](db::Database& d) { return caloriePairChartData(d, "Weight"); })},
      {"directed and eaten", dateChart(calorieComparisonData)},
      {"shares", [](db::Database& d) { nutrientShareData(d); }},
      {"training days", monthly(MonthlyCount::TrainingDays)},
      {"pain days", monthly(MonthlyCount::PainDays)},
  };
}

class DamagedHistory : public ChartsFixture {
 protected:
  DamagedHistory() : pristine_(std::filesystem::path(temp_.path().toStdString()) / "pristine.mdb") {
    writeHistory(folder_.file("123.mdb"));
    std::filesystem::copy_file(folder_.file("123.mdb"), pristine_);
  }
  void restore() {
    std::filesystem::copy_file(pristine_, folder_.file("123.mdb"), std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path pristine_;
};

TEST_F(DamagedHistory, EveryChartDrawsOrNamesTheDamage) {
  const Damage damages[] = {
      {"3", "Weight", "'heavy'"},     {"3", "Waist", "1e308"},        {"3", "Weight", "NULL"},
      {"3", "Date", "'2030-01-05'"},  {"3", "Date", "'2020-01-05'"},  {"3", "Date", "NULL"},
      {"33", "Chest", "-1e308"},      {"33", "Date", "'2030-01-05'"}, {"33", "Date", "'2020-01-05'"},
      {"18", "Tcal", "1e308"},        {"18", "Date", "'2030-01-05'"}, {"18", "Date", "'2020-01-05'"},
      {"19", "Tcal", "1e308"},        {"19", "Pratio", "1e308"},      {"19", "Date", "'2030-01-05'"},
      {"19", "Date", "'2020-01-05'"}, {"25", "Date", "'2020-01-05'"}, {"25", "Date", "'2030-01-05'"},
      {"26", "Date", "'2020-01-05'"}, {"26", "Pecs", "'sore'"},
  };
  // The rows damaged: the first, the last, the one before it, and two
  // spread over the table by a fixed stride; 20 damages of 5 rows each.
  const auto chartsOf = everyChart();
  int runs = 0;
  for (const Damage& damage : damages) {
    sqlite3* db = nullptr;
    sqlite3_open(folder_.file("123.mdb").c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + std::string(damage.table) + "\"").c_str(), -1, &count, nullptr);
    sqlite3_step(count);
    const int rows = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
    for (const int at : {0, rows - 1, rows - 2, (runs * 37) % rows, (runs * 91 + 13) % rows}) {
      ++runs;
      SCOPED_TRACE(std::string(damage.table) + "." + damage.field + " = " + damage.literal + " in row " +
                   std::to_string(at + 1) + " of " + std::to_string(rows));
      restore();
      storeRaw(damage.table, at, damage.field, damage.literal);
      db::Database database = this->database();
      for (const auto& [name, draw] : chartsOf) {
        try {
          draw(database);
        } catch (const db::DbError& e) {
          const std::string message = e.what();
          EXPECT_TRUE(message.find("table \"" + std::string(damage.table) + "\"") != std::string::npos &&
                      message.find("\"" + std::string(damage.field) + "\"") != std::string::npos)
              << name << ": " << message;
          const std::string year = std::string(damage.literal).substr(1, 4);
          if (std::string_view(damage.field) == "Date" && std::string_view(damage.literal) != "NULL") {
            EXPECT_NE(message.find(year), std::string::npos) << name << " names another row: " << message;
          }
        } catch (const std::exception& e) {
          ADD_FAILURE() << name << ": " << e.what();
        }
      }
    }
  }
  EXPECT_EQ(runs, 100);
}

}  // namespace
}  // namespace zuv::charts::test
