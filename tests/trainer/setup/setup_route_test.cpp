// The whole setup in its order: Forward from the start weights to the meal
// schedule, Back where the setup has it, and the end: the closing message,
// "AlreadyDone" in the last "sokutei" row (before the user is told), the
// launcher started and the program ended, with the day's working copy left
// as START made it.
#include "setup_fixture.h"

#include "platform/db/recordset.h"

#include <QComboBox>
#include <QRadioButton>

#include <filesystem>

namespace zuv::setup::test {
namespace {

class SetupRoute : public SetupRun {
protected:
    std::string thigh(db::Database db)
    {
        db::Recordset state = db.openRecordset("sokutei");
        state.moveLast();
        return state.field("Thigh").toString();
    }
};

TEST_F(SetupRoute, ForwardThroughEveryStepBackWhereAllowedAndTheEnd)
{
    load("RegistName");
    type("txtBench", "60");
    type("txtSquat", "80");
    click("cmdNext");

    const QString order[] = {"frmAUTO",    "frmTMethod", "frmEditExercise", "frmSetRecovery",
                             "FrmSSports", "frmOption",  "frmSetNutri"};
    for (const QString& step : order) {
        EXPECT_EQ(currentName(), step);
        if (step == QStringLiteral("frmTMethod"))
            click("Command1"); // the way on is a passing check
        if (step == QStringLiteral("frmSetNutri")) {
            click("cmdBack");
            EXPECT_EQ(currentName(), QStringLiteral("frmOption"));
            click("Command1");
            EXPECT_EQ(currentName(), QStringLiteral("FrmSSports"));
            click("cmdNext");
            click("cmdNext");
        }
        click("cmdNext");
    }
    EXPECT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    click("cmdBack");
    EXPECT_EQ(currentName(), QStringLiteral("frmSetNutri"));
    click("cmdNext");
    ASSERT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));

    const int meals = 4; // the shipped meal count
    for (int k = 0; k < meals; ++k) {
        auto* list = control<QComboBox>(QStringLiteral("Combo1"), k);
        list->setCurrentIndex(0);
        emit list->activated(0);
    }
    control<QRadioButton>(QStringLiteral("Option2"), 2)->click();
    EXPECT_NE(thigh(master()), "AlreadyDone");

    messages_.texts.clear();
    std::string thighWhileMessageOpen;
    messages_.whileOpen = [&] { thighWhileMessageOpen = thigh(master()); };
    const auto workingBefore = std::filesystem::last_write_time(folder_.file("123.mdb"));
    click("cmdNext");

    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], QStringLiteral("Session of setting has been done.\r\nPlease restart ZUV when you "
                                                 "get up in the morning (before the first meal)."));
    EXPECT_EQ(thighWhileMessageOpen, "AlreadyDone"); // stored before the user is told
    EXPECT_EQ(thigh(master()), "AlreadyDone");
    EXPECT_NE(thigh(working()), "AlreadyDone"); // no commit of the day
    EXPECT_EQ(std::filesystem::last_write_time(folder_.file("123.mdb")), workingBefore);
    ASSERT_EQ(scripted_.starter.starts().size(), 1u);
    EXPECT_EQ(scripted_.starter.starts()[0].fileName, "launcher.exe");
    EXPECT_EQ(scripted_.starter.starts()[0].folder, folder_.path());
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(scripted_.end.exitCode(), 0);
    EXPECT_FALSE(host_->loadedScreens().contains(QStringLiteral("frmLaunWizard2")));
}

TEST_F(SetupRoute, ALauncherThatCannotStartIsReportedAndTheSetupStaysDone)
{
    scripted_.starter.makeAbsent("launcher.exe");
    load("frmLaunWizard2");
    for (int k = 0; k < 4; ++k) {
        auto* list = control<QComboBox>(QStringLiteral("Combo1"), k);
        list->setCurrentIndex(0);
        emit list->activated(0);
    }
    control<QRadioButton>(QStringLiteral("Option2"), 0)->click();
    click("cmdNext");
    ASSERT_EQ(messages_.texts.size(), 2u);
    EXPECT_TRUE(messages_.texts[1].startsWith(QStringLiteral("The launcher could not be started.")));
    EXPECT_EQ(thigh(master()), "AlreadyDone");
    EXPECT_TRUE(scripted_.end.ended());
}

// The setup-finished mark goes in only after the schedule it ends: where
// either cannot be stored, the box says so, with what to do, instead of the
// end, and Forward tries again.
struct UnstoredEndCase {
    const char* name;
    const char* table; // refuses every change
    const char* told;  // the box, up to its technical line
};

void PrintTo(const UnstoredEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnstoredEnd : public SetupRoute, public ::testing::WithParamInterface<UnstoredEndCase> {};

TEST_P(UnstoredEnd, IsToldInsteadOfTheEndAndForwardTriesAgain)
{
    const UnstoredEndCase& c = GetParam();
    master().execute("CREATE TRIGGER \"refused\" BEFORE UPDATE ON \"" + std::string(c.table) +
                     "\" BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    load("frmLaunWizard2");
    for (int k = 0; k < 4; ++k) {
        auto* list = control<QComboBox>(QStringLiteral("Combo1"), k);
        list->setCurrentIndex(0);
        emit list->activated(0);
    }
    control<QRadioButton>(QStringLiteral("Option2"), 0)->click();
    click("cmdNext");
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_TRUE(messages_.texts.back().startsWith(QString::fromUtf8(c.told) + QStringLiteral("\n\n")))
        << messages_.texts.back().toStdString();
    EXPECT_NE(thigh(master()), "AlreadyDone");
    EXPECT_TRUE(scripted_.starter.starts().empty());
    EXPECT_FALSE(scripted_.end.ended());
    EXPECT_EQ(currentName(), QStringLiteral("frmLaunWizard2")); // free to try again

    master().execute(R"(DROP TRIGGER "refused")");
    click("cmdNext");
    EXPECT_EQ(thigh(master()), "AlreadyDone");
    EXPECT_EQ(master().openRecordset("21").field("Neck").toDouble(), 3); // the first meal's first hour
    EXPECT_TRUE(scripted_.end.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnstoredEnd,
    ::testing::Values(UnstoredEndCase{"TheSchedule", "21",
                                      "The meal schedule could not be stored. What you entered is kept on this "
                                      "screen only. Please correct what is named below in temp.mdb with a database "
                                      "tool. Then click [Forward] to try again."},
                      UnstoredEndCase{"TheMark", "sokutei",
                                      "The end of the setting could not be stored, so ZUV would run the whole "
                                      "setting again at its next start. The meal schedule is stored. Please correct "
                                      "what is named below in temp.mdb with a database tool. Then click [Forward] "
                                      "to try again."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::setup::test
