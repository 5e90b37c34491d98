// The launcher's start over a damaged temp.mdb: one clear message that
// names the table or field at fault, a clean end, and the file's records
// left as they were.
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"

namespace zuv::launcher::test {
namespace {

using zuv::test::Damage;
using zuv::test::DamageCase;

class DamagedTemp : public LauncherFixture, public ::testing::WithParamInterface<DamageCase> {
 protected:
  DamagedTemp() {
    setFirstRow("27", "Name", "Ken");
    addRow("18", {{"Date", kToday - 1}});
    addRow("19", {{"Date", kToday - 1}, {"Npercent", int16_t{1}}});
  }
};

TEST_P(DamagedTemp, StartSaysWhatIsWrongEndsAndChangesNothing) {
  const DamageCase& c = GetParam();
  const std::filesystem::path temp = folder_.file("temp.mdb");
  zuv::test::DamageFile(temp, c);
  const std::string before = zuv::test::DatabaseContent(temp);

  startLauncher(host_);
  settle();

  ASSERT_EQ(services_.messages.texts().size(), 1u);
  const std::string message = services_.messages.texts()[0].toStdString();
  EXPECT_EQ(services_.messages.shown()[0].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(message.find("No current record"), std::string::npos) << message;
  EXPECT_EQ(message.find("Type mismatch"), std::string::npos) << message;
  if (*c.field != '\0') {
    EXPECT_TRUE(zuv::test::Names(message, c.field)) << message;
  } else if (*c.table != '\0') {
    EXPECT_TRUE(zuv::test::Names(message, c.table)) << message;
  }
  if (c.damage == Damage::NoRows) {
    EXPECT_NE(message.find("has no row"), std::string::npos) << message;
  }
  EXPECT_TRUE(services_.end.ended());
  EXPECT_TRUE(startedPrograms().empty());
  EXPECT_EQ(zuv::test::DatabaseContent(temp), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedTemp,
                         ::testing::Values(DamageCase{"NoSettingsTable", Damage::NoTable, "27"},
                                           DamageCase{"NoSettingsRow", Damage::NoRows, "27"},
                                           DamageCase{"NoName", Damage::NoField, "27", "Name"},
                                           DamageCase{"NoRouteWord", Damage::NoField, "27", "Data"},
                                           DamageCase{"NoDirectionTable", Damage::NoTable, "18"},
                                           DamageCase{"TextForADirectionDate", Damage::TextDate, "18", "Date"},
                                           DamageCase{"ZeroBytes", Damage::ZeroBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::launcher::test
