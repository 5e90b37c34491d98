// A fresh installation folder as the launcher's current folder, a private
// work folder for the second-copy lock, scripted services and a fixed today,
// with the launcher's screens defined on a host; and short ways to read and
// change the shipped database.
#pragma once

#include "launcher/launcher_screens.h"
#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/ui/services.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace zuv::launcher::test {

inline const basic::Date kToday = basic::DateSerial(2026, 12, 14);

class LauncherFixture : public ::testing::Test {
 protected:
  LauncherFixture();
  ~LauncherFixture() override;

  db::Database database() { return db::Database::open(folder_.file("temp.mdb")); }
  // A field of the first row of a table.
  basic::Variant firstRow(std::string_view table, std::string_view field);
  void setFirstRow(std::string_view table, std::string_view field, const basic::Variant& value);
  // Appends a row with the given fields set.
  void addRow(std::string_view table, std::initializer_list<std::pair<std::string_view, basic::Variant>> fields);

  // Names the outside nutrition program in the launcher's settings file.
  void nameNutritionProgram(const QString& program);
  ui::Screen* screen(const QString& name) { return host_.screen(name); }
  QPushButton* button(const QString& screenName, const QString& name, int index = -1);
  // Lets queued work of the screens run.
  void settle();
  std::vector<std::string> startedPrograms() const;

  zuv::test::InstallationFolder folder_;
  QTemporaryDir work_;
  ui::ScriptedServices services_;
  ui::ScreenHost host_{services_.services()};

 private:
  std::filesystem::path previous_;
  sys::FixedToday today_{kToday};
};

}  // namespace zuv::launcher::test
