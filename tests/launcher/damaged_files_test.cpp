// The launcher's start over a damaged temp.mdb: one clear message that
// names the table or field at fault, a clean end, and the file's records
// left as they were. A link in place of temp.mdb or its journal is named
// as the main program names it, and nothing where it leads is written.
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/support/links_outside.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zuv::launcher::test {
namespace {

using zuv::test::Damage;
using zuv::test::DamageCase;

// The fixture gives "27" a named user and adds rows to "18" and "19" dated yesterday, with
// Npercent 1 in "19", so an undamaged start would get past the first use and on to these tables.
// Each parameter then damages one part of this.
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
  // The damage comes before the snapshot, so `before` holds the damaged records, and the last
  // check compares against them rather than against the fixture's rows.
  zuv::test::DamageFile(temp, c);
  const std::string before = zuv::test::DatabaseContent(temp);

  startLauncher(host_);
  settle();

  // Exactly one box: none or a second one fails here, before [0] is read below.
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  const std::string message = services_.messages.texts()[0].toStdString();
  EXPECT_EQ(services_.messages.shown()[0].icon, ui::BoxIcon::Critical);
  // Neither of these generic texts may appear: the message has to say what is damaged in its own
  // words.
  EXPECT_EQ(message.find("No current record"), std::string::npos) << message;
  EXPECT_EQ(message.find("Type mismatch"), std::string::npos) << message;
  // A field, when the case has one, wins over its table: "NoName" must name "Name" and not just
  // "27". ZeroBytes has neither, so no name is checked for it.
  if (*c.field != '\0') {
    EXPECT_TRUE(zuv::test::Names(message, c.field)) << message;
  } else if (*c.table != '\0') {
    EXPECT_TRUE(zuv::test::Names(message, c.table)) << message;
  }
  if (c.damage == Damage::NoRows) {
    EXPECT_NE(message.find("has no row"), std::string::npos) << message;
  }
  // The launcher ends, starts no other program, and the records read again equal the snapshot
  // taken after the damage.
  EXPECT_TRUE(services_.end.ended());
  EXPECT_TRUE(startedPrograms().empty());
  EXPECT_EQ(zuv::test::DatabaseContent(temp), before);
}

// The fields go in order: name, kind of damage, table, field. The lambda turns each case's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedTemp,
                         ::testing::Values(DamageCase{"NoSettingsTable", Damage::NoTable, "27"},
                                           DamageCase{"NoSettingsRow", Damage::NoRows, "27"},
                                           DamageCase{"NoName", Damage::NoField, "27", "Name"},
                                           DamageCase{"NoRouteWord", Damage::NoField, "27", "Data"},
                                           DamageCase{"NoDirectionTable", Damage::NoTable, "18"},
                                           DamageCase{"TextForADirectionDate", Damage::TextDate, "18", "Date"},
                                           DamageCase{"ZeroBytes", Damage::ZeroBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

class LinkInTheInstallation : public LauncherFixture, public ::testing::WithParamInterface<zuv::test::LinkCase> {};

TEST_P(LinkInTheInstallation, IsNamedAndNothingWhereItLeadsIsWritten) {
  const zuv::test::LinkCase& c = GetParam();
  // A known user whose menu would clear the route word in "27".
  setFirstRow("27", "Name", "Ken");
  setFirstRow("27", "Data", "GoTR");
  // The checksums are taken once the case's link is placed in the installation folder and before
  // the start, so the check after the start covers everything the link reaches.
  const zuv::test::LinksOutside outside(folder_.file("temp.mdb"));
  outside.place(c, folder_.path());
  const auto before = outside.checksums();

  startLauncher(host_);
  settle();
  EXPECT_TRUE(outside.checksums() == before) << "nothing outside the installation folder changes";

  // The launcher never opens the working copy: its journal is no concern of it.
  const bool named = std::string_view(c.place) != "123.mdb-journal";
  const std::vector<QString> messages = services_.messages.texts();
  // Every other place must give a message that begins with the link's name as outside.named gives
  // it. The folder path is made canonical first, so a folder that is itself reached through a link
  // still matches. rfind at 0 is a prefix test.
  if (named) {
    ASSERT_EQ(messages.size(), 1u);
    const std::string message = messages[0].toStdString();
    EXPECT_EQ(message.rfind(outside.named(c, std::filesystem::canonical(folder_.path()).string()), 0), 0u) << message;
    EXPECT_NE(message.find("move"), std::string::npos) << "says what to do: " << message;
    EXPECT_NE(message.find("The launcher cannot go on with the records in temp.mdb."), std::string::npos) << message;
    EXPECT_EQ(services_.messages.shown()[0].icon, ui::BoxIcon::Critical);
    EXPECT_TRUE(services_.end.ended());
  } else {
    EXPECT_TRUE(messages.empty()) << messages[0].toStdString();
    EXPECT_TRUE(host_.isLoaded("AboutHalvek"));
  }
  // In both branches no program starts and the link is still a link, so it was neither removed nor
  // replaced.
  EXPECT_TRUE(startedPrograms().empty());
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.file(c.place)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkInTheInstallation, ::testing::ValuesIn(zuv::test::kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::launcher::test
