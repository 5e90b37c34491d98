// The start checks every settings tool makes: the setup must have finished,
// a second copy is refused, and no tool opens while the main program runs
// (tried against the real main program in a process of its own). Refused,
// a tool says why, ends and writes nothing.
#include "platform/ui/program_look.h"
#include "tests/support/database_content.h"
#include "tests/support/event_bound.h"
#include "tests/support/program_lock.h"
#include "tests/tools/tool_fixture.h"
#include "tools/liftstyles/liftstyles.h"
#include "tools/mealplanner/mealplanner.h"
#include "tools/movelist/movelist.h"
#include "tools/restdays/restdays.h"
#include "tools/targetpicker/targetpicker.h"

#include <QGuiApplication>
#include <QProcess>

namespace zuv::tools::test {
namespace {

using zuv::test::DatabaseContent;

struct SetupCase {
    const ToolDefinition* tool;
    basic::Variant thigh;
};

class SetupNotFinished : public ToolRun, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupNotFinished, TheToolSaysSoAndEndsWithoutWriting)
{
    setSetupState(GetParam().thigh);
    const std::string before = DatabaseContent(folder_.file("temp.mdb"));
    EXPECT_FALSE(open(*GetParam().tool));
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("You have not finished initial setting yet.")});
    EXPECT_TRUE(ended());
    EXPECT_TRUE(tool_->host().loadedScreens().isEmpty());
    EXPECT_EQ(DatabaseContent(folder_.file("temp.mdb")), before);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, SetupNotFinished,
                         ::testing::Values(SetupCase{&kTargetPicker, ""}, SetupCase{&kTargetPicker, "alreadydone"},
                                           SetupCase{&kTargetPicker, basic::Variant::null()}, SetupCase{&kRestDays, ""},
                                           SetupCase{&kRestDays, "Done"}, SetupCase{&kMealPlanner, ""},
                                           SetupCase{&kMealPlanner, "NotYet"}, SetupCase{&kLiftStyles, ""},
                                           SetupCase{&kLiftStyles, "Done"}, SetupCase{&kMoveList, ""},
                                           SetupCase{&kMoveList, "AlreadyDone "},
                                           SetupCase{&kLiftStyles, basic::Variant::null()}));

// A tool of its own windows, which needs no finished setup: it opens on a
// fresh installation and ends with its window.
class OwnWindow : public ui::Screen {};

TEST_F(ToolRun, AToolMayBringItsOwnWindowsAndOpenBeforeTheSetup)
{
    setSetupState("");
    const ToolDefinition folders{sys::kSyncFoldersTool, QStringLiteral("OwnWindow"),
                                 [](ui::ScreenHost& host, const std::filesystem::path&) {
                                     host.define<OwnWindow>(QStringLiteral("OwnWindow"), ui::Placement::OwnWindow);
                                 },
                                 false};
    ASSERT_TRUE(open(folders));
    EXPECT_EQ(currentName(), QStringLiteral("OwnWindow"));
    EXPECT_TRUE(messages().empty());
    closeWindow();
    EXPECT_TRUE(ended());
}

TEST_F(ToolRun, ASecondCopyIsRefused)
{
    sys::SettingsToolLock first("restdays", folder_.path());
    ASSERT_EQ(first.take(), sys::SettingsToolLock::Outcome::Open);
    const std::string before = DatabaseContent(folder_.file("temp.mdb"));
    EXPECT_FALSE(open(kRestDays));
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("ZUV Ultra-Recovery is already open.")});
    EXPECT_TRUE(ended());
    EXPECT_EQ(DatabaseContent(folder_.file("temp.mdb")), before);
}

TEST_F(ToolRun, NoToolOpensWhileTheMainProgramRunsAndOneDoesOnceItHasGone)
{
    QProcess trainer;
    trainer.setWorkingDirectory(QString::fromStdString(folder_.path().string()));
    trainer.start(QStringLiteral(ZUV_TRAINER_PROGRAM), {});
    ASSERT_TRUE(zuv::test::WaitUntilLockHeldBy(trainer, folder_.file("trainer.lock")));
    const std::string before = DatabaseContent(folder_.file("temp.mdb"));

    EXPECT_FALSE(open(kMealPlanner));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("ZUV is running.")));
    EXPECT_TRUE(ended());
    EXPECT_TRUE(tool_->host().loadedScreens().isEmpty());
    EXPECT_EQ(DatabaseContent(folder_.file("temp.mdb")), before);
    // The refused tool holds nothing that would keep a day from starting.
    EXPECT_EQ(sys::openSettingsTool(folder_.path()), nullptr);

    trainer.kill();
    ASSERT_TRUE(trainer.waitForFinished(zuv::test::kEventBoundMs));
    scripted_.messages = {};
    EXPECT_TRUE(open(kMealPlanner));
    EXPECT_EQ(currentName(), QStringLiteral("frmSetNutri"));
}

// Qt appends an application's display name to the caption of every window
// that does not end with it, and a tool's windows are captioned with its own
// name: the title bar of "Palm's setting" read "Palm's setting — ZUV Palm's
// setting". A tool's title names its message boxes and leaves its windows'
// captions as they are.
TEST(ToolApplication, TheToolsTitleNamesItsBoxesAndIsNotAppendedToItsWindows)
{
    for (const sys::SettingsToolName& name : sys::kSettingsTools) {
        const ToolDefinition tool{name, {}};
        SetUpToolApplication(tool);
        EXPECT_EQ(ui::programTitle(), tool.displayName());
        // Unset, the display name is the program's name.
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName()) << name.program;
    }
    ui::setUpProgram(QStringLiteral("zuv_test"), QStringLiteral("ZUV GYM"));
}

} // namespace
} // namespace zuv::tools::test
