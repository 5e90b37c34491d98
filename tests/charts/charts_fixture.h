// An installation folder with a working copy "123.mdb" as the statistics
// program's current folder, a private work folder for the second-copy lock,
// scripted services and a settings store in a temporary file; and a short
// way to append rows to the working copy's tables or damage a value.
#pragma once

#include "platform/basic/dates.h"
#include "platform/basic/variant.h"
#include "platform/db/database.h"
#include "platform/ui/services.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace zuv::charts::test {

using Fields = std::initializer_list<std::pair<std::string_view, basic::Variant>>;

inline basic::Date may(int day) { return basic::DateSerial(2026, 5, day); }

class ChartsFixture : public ::testing::Test {
 protected:
  ChartsFixture();
  ~ChartsFixture() override;

  db::Database database() { return db::Database::open(folder_.file("123.mdb")); }
  void addRow(std::string_view table, Fields fields);
  void clearTable(std::string_view table);
  // The daily condition row and the body-size row of one day.
  void addCondition(basic::Date date, double weight, double waist);
  void addBodySize(basic::Date date, double chest, double biceps, double thigh, double fatRatio);
  void addEaten(basic::Date date, int calories);
  // A history of `days` days from 2025-01-01: daily condition, directions
  // and pain, weekly body size, feedback on four days of five, training on
  // one day of three.
  void writeHistory(int days);
  // Stores an SQL literal into a field of the row at `index` (from 0) as
  // another program could, past the checks the database layer makes.
  void storeRaw(std::string_view table, int index, std::string_view field, std::string_view literal);

  zuv::test::InstallationFolder folder_;
  QTemporaryDir temp_;

 private:
  std::filesystem::path previous_;
};

}  // namespace zuv::charts::test
