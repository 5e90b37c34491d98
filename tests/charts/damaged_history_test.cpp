// Every chart of the statistics program over a history of 400 days in which
// one value at a time is damaged, about a hundred times over: a text, a
// number too large for a chart, nothing, or a date set years wrong in one
// row of one table. Each chart either draws, every drawn value within its
// axes, a walk cut short only with a note and no month over 31 rows, or
// refuses with a sentence that names the damaged table and field. A date
// no date stands for is refused in the row that holds it; a date that is
// merely wrong is drawn, with a note naming the row that cut the chart.
#include "charts/chart_data.h"
#include "platform/system/clock.h"
#include "tests/charts/charts_fixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zuv::charts::test {
namespace {

constexpr int kDays = 400;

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
      if (chart->rows.size() != std::size_t(chart->rowCount) && chart->note.empty()) {
        throw std::logic_error("the walk ended after " + std::to_string(chart->rows.size()) + " rows without a note");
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
    writeHistory(kDays);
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
      // The damage stands in temp.mdb too, from which START made the copy.
      std::filesystem::copy_file(folder_.file("123.mdb"), folder_.file("temp.mdb"),
                                 std::filesystem::copy_options::overwrite_existing);
      db::Database database = this->database();
      for (const auto& [name, draw] : chartsOf) {
        try {
          draw(database);
        } catch (const db::DbError& e) {
          const std::string message = e.what();
          EXPECT_TRUE(message.find("table \"" + std::string(damage.table) + "\"") != std::string::npos &&
                      message.find("\"" + std::string(damage.field) + "\"") != std::string::npos)
              << name << ": " << message;
          // The working copy is made anew at each START: a correction
          // lasts in temp.mdb only.
          EXPECT_NE(message.find("correct it in temp.mdb with a database tool"), std::string::npos)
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

// The tables each chart reads, so a misdated row of any is named by each.
struct ChartReads {
  const char* name;
  std::vector<std::string_view> tables;
  std::function<void(db::Database&)> draw;
};

// One date set wrong: its SQL value, given the table and the row, and for
// a value no date stands for, what the refusal quotes.
struct DateDamage {
  const char* name;
  std::function<std::string(const std::string& table, int at)> literal;
  const char* quoted;
};

std::string dateOfRow(const std::string& table, int at, const char* shift = "0 days") {
  return "(SELECT date(\"Date\", '" + std::string(shift) + "') FROM \"" + table + "\" ORDER BY rowid LIMIT 1 OFFSET " +
         std::to_string(std::max(at, 0)) + ")";
}

// The one value a query on the working copy gives, as text; "" for nothing.
std::string queryText(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  std::string text;
  if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return text;
}

// A row as the messages name it.
std::string rowName(int at, int rows) {
  if (at == 0) return "The first row";
  if (at == rows - 1) return "The last row";
  if (at == rows - 2) return "The row before the last";
  return "Row " + std::to_string(at + 1);
}

// Each table's date changed in one row at a time, each way a wrong clock, a
// database tool or a damaged file could leave it. A date that is merely
// wrong never stops a chart: a date chart draws its rows up to the first
// dated later than the table's last row, and a note names that row with
// the rows it leaves out; a monthly chart counts the month ending on the
// last row's date, no more rows than the month holds, and notes a month
// that ends after today. A value no date stands for is refused in its row.
TEST_F(DamagedHistory, AChangedDateIsDrawnAndNotedAndNoDateIsNamed) {
  const sys::FixedToday today(basic::DateSerial(2026, 2, 10));  // six days after the last
  const DateDamage damages[] = {
      {"a date to come", [](const std::string&, int) { return std::string("'2030-01-01'"); }, nullptr},
      {"the date of the row before", [](const std::string& t, int at) { return dateOfRow(t, at == 0 ? 1 : at - 1); },
       nullptr},
      {"a day before the row before", [](const std::string& t, int at) { return dateOfRow(t, at - 1, "-1 day"); },
       nullptr},
      {"the date of the row two before", [](const std::string& t, int at) { return dateOfRow(t, at - 2); }, nullptr},
      {"a number no date stands for", [](const std::string&, int) { return std::string("1e308"); }, "\"1E+308\""},
      {"a text", [](const std::string&, int) { return std::string("'soon'"); }, "\"soon\""},
      {"nothing", [](const std::string&, int) { return std::string("NULL"); }, "nothing"},
  };
  const std::filesystem::path file = folder_.file("123.mdb");
  // The rows a date chart over `table` draws: up to the first dated later
  // than its last row.
  auto walked = [&file](const std::string& table) {
    const std::string t = "\"" + table + "\"";
    return std::stoi(queryText(file, "SELECT count(*) FROM " + t + " WHERE rowid < coalesce((SELECT min(rowid) FROM " +
                                         t + " WHERE \"Date\" > (SELECT \"Date\" FROM " + t +
                                         " ORDER BY rowid DESC LIMIT 1)), 1e18)"));
  };
  auto expectWalk = [&](const std::string& table, std::size_t drawn, int rowCount, const std::string& note) {
    const int expected = walked(table);
    EXPECT_EQ(drawn, std::size_t(expected));
    if (expected == rowCount) {
      EXPECT_EQ(note, "");
    } else {
      EXPECT_EQ(note.rfind(rowName(expected, rowCount) + " of table \"" + table + "\" is dated ", 0), 0u) << note;
      EXPECT_NE(note.find(std::to_string(rowCount - expected) + (rowCount - expected == 1 ? " row" : " rows")),
                std::string::npos)
          << note;
    }
  };
  auto dateChart = [&](std::string table, std::function<std::optional<DateChartData>(db::Database&)> read) {
    return [=](db::Database& d) {
      const std::optional<DateChartData> chart = read(d);
      ASSERT_TRUE(chart);
      expectWalk(table, chart->rows.size(), chart->rowCount, chart->note);
    };
  };
  // The month ends on the table's last date, and no group counts more rows
  // than the month holds with its value above 0; a month ending after today
  // says so.
  auto monthly = [&file](MonthlyCount count, std::string table) {
    return [=](db::Database& d) {
      const std::optional<MonthlyMuscleDays> month = monthlyMuscleDays(d, count);
      ASSERT_TRUE(month);
      const std::string last = queryText(file, "SELECT \"Date\" FROM \"" + table + "\" ORDER BY rowid DESC LIMIT 1");
      const std::optional<basic::Date> end = basic::ParseDateText(last);
      ASSERT_TRUE(end) << last;
      EXPECT_EQ(month->month, dateLabel(*end - 30) + " - " + dateLabel(*end));
      if (*end > sys::today()) {
        EXPECT_EQ(month->note.rfind("The last row of table \"" + table + "\"", 0), 0u);
      }
      for (std::size_t i = 0; i < kMuscleColumns.size(); ++i) {
        const std::string field(kMuscleColumns[i].field);
        const int rows = std::stoi(queryText(file, "SELECT count(*) FROM \"" + table + "\" WHERE \"" + field +
                                                       "\" > 0 AND \"Date\" BETWEEN date('" + last +
                                                       "', '-30 days') AND '" + last + "'"));
        EXPECT_LE(month->days[i], rows) << field;
      }
    };
  };
  const ChartReads charts[] = {
      {"weight and waist", {"3"}, dateChart("3", weightAndWaistChartData)},
      {"weight and chest",
       {"33"},
       dateChart("33", [](db::Database& d) { return pairChartData(d, "33", "Weight", "Chest"); })},
      {"weight and calories",
       {"33", "19"},
       dateChart("33", [](db::Database& d) { return caloriePairChartData(d, "Weight"); })},
      {"waist and calories",
       {"33", "19"},
       dateChart("33", [](db::Database& d) { return caloriePairChartData(d, "Waist"); })},
      {"directed and eaten", {"18", "19"}, dateChart("18", calorieComparisonData)},
      {"shares",
       {"19"},
       [&](db::Database& d) {
         const std::optional<NutrientShareData> shares = nutrientShareData(d);
         ASSERT_TRUE(shares);
         expectWalk("19", shares->rows.size(), shares->rowCount, shares->note);
       }},
      {"training days", {"25"}, monthly(MonthlyCount::TrainingDays, "25")},
      {"pain days", {"26"}, monthly(MonthlyCount::PainDays, "26")},
  };
  int runs = 0;
  for (const std::string table : {"3", "33", "18", "19", "25", "26"}) {
    const int rows = std::stoi(queryText(file, "SELECT count(*) FROM \"" + table + "\""));
    for (const int at : {0, 1, rows / 3, rows / 2 + 1, rows - 3, rows - 2, rows - 1}) {
      for (const DateDamage& damage : damages) {
        ++runs;
        restore();
        storeRaw(table, at, "Date", damage.literal(table, at));
        const std::string stored = queryText(
            file, "SELECT \"Date\" FROM \"" + table + "\" ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(at));
        SCOPED_TRACE("table \"" + table + "\", " + rowName(at, rows) + " of " + std::to_string(rows) + ": " +
                     damage.name + " (" + stored + ")");
        db::Database database = this->database();
        for (const ChartReads& chart : charts) {
          if (std::find(chart.tables.begin(), chart.tables.end(), table) == chart.tables.end()) continue;
          SCOPED_TRACE(chart.name);
          // A monthly chart reads its month and the row before it.
          const bool read = !std::string_view(chart.name).ends_with("days") || at >= rows - 32;
          try {
            chart.draw(database);
            EXPECT_FALSE(damage.quoted && read) << "drawn over a row without a date";
          } catch (const db::DbError& e) {
            const std::string message = e.what();
            ASSERT_TRUE(damage.quoted) << message;
            EXPECT_EQ(message.rfind(rowName(at, rows) + " of table \"" + table + "\" holds " + damage.quoted +
                                        " in its field \"Date\"",
                                    0),
                      0u)
                << message;
          }
        }
      }
    }
  }
  EXPECT_EQ(runs, 6 * 7 * 7);
}

}  // namespace
}  // namespace zuv::charts::test
