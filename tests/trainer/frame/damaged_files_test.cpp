// The main program's load over a damaged temp.mdb: each damage gives one
// clear message that names what is wrong, the program ends cleanly, and
// the file is left exactly as it was. Damage the load does not read (a
// file cut short past the settings) is found by START's copy, which checks
// the whole file first. A damaged working copy 123.mdb, whatever its
// state, is made anew by START; a full disk is said to be one.
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/support/faulty_vfs.h"
#include "tests/trainer/frame/trainer_fixture.h"

using namespace zuv;
using namespace zuv::test;

namespace {

class DamagedSettings : public TrainerFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSettings, LoadSaysWhatIsWrongEndsAndChangesNothing)
{
    const DamageCase& c = GetParam();
    DamageFile(folder.file("temp.mdb"), c);
    const std::string before = bytesOf(folder.file("temp.mdb"));

    startProgram();
    settle();
    if (!ended())
        pressStart();

    ASSERT_EQ(messages().size(), 1u);
    const QString message = messages()[0];
    // A damage that START's copy finds is said first.
    EXPECT_TRUE(message.startsWith("ZUV cannot read its settings from temp.mdb") ||
                message.startsWith("temp.mdb is damaged.\n\nThe day's working copy 123.mdb could not be made"))
        << message.toStdString();
    EXPECT_EQ(scripted.messages.shown()[0].icon, ui::BoxIcon::Critical);
    if (*c.field != '\0') {
        EXPECT_TRUE(Names(message.toStdString(), c.field)) << message.toStdString();
    } else if (*c.table != '\0') {
        EXPECT_TRUE(Names(message.toStdString(), c.table)) << message.toStdString();
    }
    EXPECT_TRUE(ended());
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(bytesOf(folder.file("temp.mdb")) == before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb")));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettings,
                         ::testing::Values(DamageCase{"NoSettingsTable", Damage::NoTable, "27"},
                                           DamageCase{"NoSettingsRow", Damage::NoRows, "27"},
                                           DamageCase{"NoSetupTable", Damage::NoTable, "sokutei"},
                                           DamageCase{"NoTrainingPlace", Damage::NoField, "27", "QX"},
                                           DamageCase{"NoWeightUnit", Damage::NoField, "27", "WMeasure"},
                                           DamageCase{"NoLengthUnit", Damage::NoField, "27", "LMeasure"},
                                           DamageCase{"NoRouteWord", Damage::NoField, "27", "Data"},
                                           DamageCase{"TextForTheTrainingPlace", Damage::TextInNumber, "27", "QX"},
                                           DamageCase{"ZeroBytes", Damage::ZeroBytes},
                                           DamageCase{"CutShort", Damage::CutShort}),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedWorkingCopy : public TrainerFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedWorkingCopy, StartMakesItAnewFromTemp)
{
    setFirstRow("sokutei", "Thigh", "AlreadyDone");
    // Yesterday's copy with a day's entry in it, then damaged.
    addStaleWorkingCopy();
    DamageFile(folder.file("123.mdb"), GetParam());

    startProgram();
    pressStart();
    EXPECT_EQ(messages(), std::vector<QString>{"Direction-generating process starts."});
    EXPECT_EQ(loaded(), QStringList({"frmParent", "GetMedicalData"}));
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == DatabaseContent(folder.file("temp.mdb")));
    // The day's screens write into it.
    EXPECT_NE(std::filesystem::status(folder.file("123.mdb")).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedWorkingCopy,
                         ::testing::Values(DamageCase{"CutShort", Damage::CutShort},
                                           DamageCase{"ZeroBytes", Damage::ZeroBytes},
                                           DamageCase{"Garbage", Damage::Garbage},
                                           DamageCase{"BrokenHeader", Damage::BrokenHeader},
                                           DamageCase{"JournalLeftBehind", Damage::JournalLeftBehind},
                                           DamageCase{"ReadOnly", Damage::ReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

class FullDisk : public TrainerFixture {};

TEST_F(FullDisk, AtStartItIsSaidFirst)
{
    setFirstRow("sokutei", "Thigh", "AlreadyDone");
    startProgram();
    installFaultyFileLayer();
    planFault(static_cast<int>(FileCall::Write), 1, Fault::DiskFull);
    pressStart();
    planFault(0, 0, Fault::None);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith("The disk is full: 123.mdb cannot be written. Please make room on the "
                                         "disk.\n\nThe day's working copy 123.mdb could not be made"))
        << messages()[0].toStdString();
    EXPECT_FALSE(messages()[0].contains("close any other program"));
    EXPECT_TRUE(ended());
    EXPECT_EQ(mainWindow(), nullptr);
}

// START over day rows another program damaged: the route is not decided on
// a value the program cannot read (yesterday's feedback would be skipped),
// the message says where the value lies, and nothing is written, not even
// the working copy.
class DamagedDayRows : public TrainerFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDayRows, StartSaysWhereTakesNoRouteAndChangesNothing)
{
    const DamageCase& c = GetParam();
    addDirectionDay(kToday - 1, kToday - 2, 1, false);
    DamageFile(folder.file("temp.mdb"), c);
    const std::string before = bytesOf(folder.file("temp.mdb"));

    startProgram();
    settle();
    pressStart();
    settle();

    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_EQ(message.rfind("The day's records in temp.mdb could not be read", 0), 0u) << message;
    EXPECT_TRUE(Names(message, c.table)) << message;
    EXPECT_TRUE(Names(message, c.field)) << message;
    EXPECT_NE(message.find(std::string("row of table \"") + c.table + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("Please correct it"), std::string::npos) << message;
    EXPECT_TRUE(ended());
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(bytesOf(folder.file("temp.mdb")) == before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb"))) << "found before the working copy is made";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDayRows,
                         ::testing::Values(DamageCase{"NoDateOnTheLastDirection", Damage::NullDate, "18", "Date"},
                                           DamageCase{"TextForTheLastDirectionDate", Damage::TextDate, "18", "Date"},
                                           DamageCase{"TextForTheLastFeedbackDate", Damage::TextDate, "19", "Date"},
                                           DamageCase{"TextForTheFeedbackMark", Damage::TextInNumber, "19",
                                                      "Npercent"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
