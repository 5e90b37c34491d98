// The launcher's test fixture.
#include "tests/launcher/launcher_fixture.h"

#include "platform/system/settings_store.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdlib>

namespace zuv::launcher::test {

// previous_ is taken in the initialiser list, before the body moves into the installation folder,
// so the destructor can return there. folder_ and work_ are declared earlier, so they already
// exist. The environment variable points the work folder into work_, and the settings path keeps
// the launcher's settings file inside it too.
LauncherFixture::LauncherFixture() : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder_.path());
  setenv("ZUV_WORK_DIR", (work_.path() + "/work").toLocal8Bit().constData(), 1);
  // The launcher's settings file is the test's own.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work_.path() + "/config");
  defineLauncherScreens(host_);
}

// Undoes the constructor's process-wide changes, so the next test starts in the caller's folder
// with no work folder set.
LauncherFixture::~LauncherFixture() {
  std::filesystem::current_path(previous_);
  unsetenv("ZUV_WORK_DIR");
}

void LauncherFixture::nameNutritionProgram(const QString& program) {
  sys::SettingsStore settings(QStringLiteral("launcher"));
  // The write must be flushed before a screen reads the file. A failing ASSERT here only leaves
  // this helper; the calling test goes on running.
  settings.write("Nutrition", "Program", program);
  ASSERT_TRUE(settings.flush());
}

basic::Variant LauncherFixture::firstRow(std::string_view table, std::string_view field) {
  // Each helper opens its own handle on temp.mdb. A freshly opened recordset stands on the first
  // row, so this reads and the next helper edits that row.
  db::Database db = database();
  db::Recordset rows = db.openRecordset(table);
  return rows.field(field);
}

void LauncherFixture::setFirstRow(std::string_view table, std::string_view field, const basic::Variant& value) {
  db::Database db = database();
  db::Recordset rows = db.openRecordset(table);
  rows.edit();
  rows.setField(field, value);
  rows.update();
}

void LauncherFixture::addRow(std::string_view table,
                             std::initializer_list<std::pair<std::string_view, basic::Variant>> fields) {
  db::Database db = database();
  db::Recordset rows = db.openRecordset(table);
  rows.addNew();
  // Fields not listed keep whatever the table gives a new row.
  for (const auto& [name, value] : fields) rows.setField(name, value);
  rows.update();
}

QPushButton* LauncherFixture::button(const QString& screenName, const QString& name, int index) {
  ui::Screen* s = host_.screen(screenName);
  if (s == nullptr) throw std::logic_error(screenName.toStdString() + " is not loaded");
  // A negative index asks for a single control; any other index picks that element of a control
  // array.
  return index < 0 ? s->control<QPushButton>(name) : s->control<QPushButton>(name, index);
}

void LauncherFixture::settle() {
  // Several rounds, so events posted while earlier ones were handled also get their turn.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

std::vector<std::string> LauncherFixture::startedPrograms() const {
  std::vector<std::string> names;
  for (const auto& s : services_.starter.starts()) names.push_back(s.fileName);
  return names;
}

}  // namespace zuv::launcher::test
