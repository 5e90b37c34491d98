// The end screen: OK makes temp.mdb the working copy and starts the
// launcher, Re-Try drops the day and makes the working copy anew, a close of its window changes nothing, and
// a commit that fails leaves temp.mdb as it was, says so and lets the user
// choose again.
#include "tests/support/database_content.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/links_outside.h"
#include "tests/support/readable_texts.h"
#include "tests/trainer/frame/trainer_fixture.h"
#include "trainer/frame/end_screen.h"
#include "trainer/frame/start_screen.h"

#include <filesystem>
#include <fstream>

using namespace zuv;
using namespace zuv::test;

namespace {

class EndScreenTest : public TrainerFixture {
protected:
    // A day up to the end screen: START, a day's entry in the working copy,
    // then the main window goes and the end screen comes, as the last
    // screen of a day does it.
    void runDayToEndScreen()
    {
        setFirstRow("sokutei", "Thigh", "AlreadyDone");
        startProgram();
        pressStart();
        {
            db::Database working = db::Database::open(folder.file("123.mdb"));
            db::Recordset rs = working.openRecordset("33");
            rs.addNew();
            rs.setField("Date", kToday);
            rs.setField("Weight", 72.5);
            rs.update();
        }
        program->host().unload(QStringLiteral("frmParent"));
        program->host().load(QStringLiteral("frmEnd"));
        settle();
        firstMessage = scripted.messages.shown().size();
        persistentBefore = DatabaseContent(folder.file("temp.mdb"));
        working = DatabaseContent(folder.file("123.mdb"));
        ASSERT_FALSE(persistentBefore == working);
    }
    void press(const char* name)
    {
        button("frmEnd", name)->click();
        settle();
    }

    std::vector<QString> dayEndMessages() const
    {
        const auto all = messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(firstMessage), all.end()};
    }

    std::size_t firstMessage = 0;
    std::string persistentBefore;
    std::string working;
};

TEST_F(EndScreenTest, EveryTextOfTheStartScreenCanBeRead)
{
    startProgram();
    EXPECT_EQ(UnreadableTexts(*program->host().screen(trainer::kStartScreenName), trainer::kStartScreenName), "");
}

TEST_F(EndScreenTest, EveryTextOfTheEndScreenCanBeRead)
{
    runDayToEndScreen();
    EXPECT_EQ(UnreadableTexts(*program->host().screen(trainer::kEndScreenName), trainer::kEndScreenName), "");
}

TEST_F(EndScreenTest, OkMakesTempEqualToTheWorkingCopyAndStartsTheLauncher)
{
    runDayToEndScreen();
    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == working);
    EXPECT_EQ(started(), std::vector<std::string>{"launcher.exe"});
    EXPECT_TRUE(ended());
    EXPECT_TRUE(dayEndMessages().empty());
    db::Database committed = temp();
    EXPECT_EQ(committed.openRecordset("33").recordCount(), 1);
}

TEST_F(EndScreenTest, OkWithoutALauncherStillCommitsAndEnds)
{
    scripted.starter.makeAbsent("launcher.exe");
    runDayToEndScreen();
    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == working);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(dayEndMessages().empty());
}

TEST_F(EndScreenTest, ReTryLeavesTempUnchangedAndErasesTheDayFromTheWorkingCopy)
{
    runDayToEndScreen();
    press("Command2");
    EXPECT_EQ(dayEndMessages(), std::vector<QString>{"All data you have entered are erased. Please re-start ZUV."});
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    // The statistics program reads the working copy: it shows nothing of the
    // day the user was told is erased.
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == persistentBefore);
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(ended());
}

TEST_F(EndScreenTest, AReTryThatCannotEraseTheWorkingCopySaysWhyAndWhatStays)
{
    runDayToEndScreen();
    installFaultyFileLayer();
    planFault(static_cast<int>(FileCall::Write), 1, Fault::DiskFull);
    press("Command2");
    planFault(0, 0, Fault::None);
    ASSERT_EQ(dayEndMessages().size(), 1u);
    const QString message = dayEndMessages()[0];
    EXPECT_TRUE(message.startsWith("All data you have entered are erased. Please re-start ZUV.\n\nThe disk is full"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("the statistics program may show it until then. None of today's entries is kept"))
        << message.toStdString();
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == working) << "left whole as it was";
    EXPECT_TRUE(ended());
}

TEST_F(EndScreenTest, ACommitOnAFullDiskSaysSoFirst)
{
    runDayToEndScreen();
    installFaultyFileLayer();
    planFault(static_cast<int>(FileCall::Write), 1, Fault::DiskFull);
    press("Command1");
    planFault(0, 0, Fault::None);
    ASSERT_EQ(dayEndMessages().size(), 1u);
    EXPECT_TRUE(dayEndMessages()[0].startsWith("The disk is full: temp.mdb cannot be written."))
        << dayEndMessages()[0].toStdString();
    EXPECT_FALSE(dayEndMessages()[0].contains("close any other program"));
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    EXPECT_FALSE(ended());
}

TEST_F(EndScreenTest, AClosedWindowKeepsTheFinishedDayUntilOkOrReTry)
{
    runDayToEndScreen();
    ui::Screen* end = program->host().screen(trainer::kEndScreenName);
    // The window manager's close box and Alt+F4 ask the window to close.
    EXPECT_FALSE(end->close());
    settle();
    EXPECT_EQ(program->host().screen(trainer::kEndScreenName), end);
    EXPECT_TRUE(end->isVisible());
    EXPECT_TRUE(dayEndMessages().empty());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);

    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == working);
    EXPECT_TRUE(ended());
}

TEST_F(EndScreenTest, FailedCommitLeavesTempUnchangedAndSaysSo)
{
    runDayToEndScreen();
    // The working copy has gone (another program removed it).
    std::filesystem::rename(folder.file("123.mdb"), folder.file("123.kept"));
    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    ASSERT_EQ(dayEndMessages().size(), 1u);
    EXPECT_TRUE(dayEndMessages()[0].startsWith("Today's records could not be saved: temp.mdb has been left as it was"));
    EXPECT_EQ(scripted.messages.shown().back().icon, ui::BoxIcon::Critical);
    EXPECT_TRUE(started().empty()) << "no launcher as if the day were saved";
    EXPECT_FALSE(ended());
    EXPECT_TRUE(loaded().contains("frmEnd")) << "the user chooses again";

    // Once the file is back, OK commits after all.
    std::filesystem::rename(folder.file("123.kept"), folder.file("123.mdb"));
    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == working);
    EXPECT_TRUE(ended());
}

// 123.mdb replaced by a link to a copy elsewhere (an older one, say): OK
// would make whatever it leads to temp.mdb. The link is named as START
// names it, and temp.mdb stays.
TEST_F(EndScreenTest, ALinkInPlaceOfTheWorkingCopyIsNamedAndNeverCommitted)
{
    runDayToEndScreen();
    const LinkCase link{"WorkingCopyLinkedToACopy", "123.mdb", LinkTo::Database};
    const LinksOutside outside{folder.file("123.mdb")};
    outside.place(link, folder.path());
    const auto before = outside.checksums();
    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    EXPECT_TRUE(outside.checksums() == before);
    ASSERT_EQ(dayEndMessages().size(), 1u);
    const std::string message = dayEndMessages()[0].toStdString();
    EXPECT_EQ(message.rfind(outside.named(link, folder.path().string()), 0), 0u) << message;
    // The one way that keeps the day is to put the working copy back; START
    // would make it anew without today's entries.
    EXPECT_NE(message.find("please put it back in place of what stands there"), std::string::npos) << message;
    EXPECT_EQ(message.find("START makes"), std::string::npos) << message;
    EXPECT_FALSE(ended());
    EXPECT_TRUE(started().empty());
}

TEST_F(EndScreenTest, ADamagedWorkingCopyNeverReplacesTemp)
{
    runDayToEndScreen();
    {
        // A page in the middle of the working copy is overwritten.
        std::fstream file(folder.file("123.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(folder.file("123.mdb")) / 2 / 4096 * 4096));
        const std::string junk(4096, '\x5a');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    press("Command1");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    ASSERT_EQ(dayEndMessages().size(), 1u);
    EXPECT_TRUE(dayEndMessages()[0].contains("is damaged")) << dayEndMessages()[0].toStdString();
    EXPECT_FALSE(ended());
    EXPECT_TRUE(started().empty());
}

TEST_F(EndScreenTest, FailedCommitThenReTryDrops)
{
    runDayToEndScreen();
    std::filesystem::remove(folder.file("123.mdb"));
    press("Command1");
    press("Command2");
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == persistentBefore);
    EXPECT_EQ(dayEndMessages().back(), "All data you have entered are erased. Please re-start ZUV.");
    EXPECT_TRUE(ended());
    EXPECT_TRUE(started().empty());
}

TEST_F(EndScreenTest, CommitNeverLeavesAHalfWrittenFile)
{
    runDayToEndScreen();
    // Something that is not a database file stands where temp.mdb goes.
    std::filesystem::remove(folder.file("temp.mdb"));
    std::filesystem::create_directories(folder.file("temp.mdb") / "in-the-way");
    press("Command1");
    EXPECT_FALSE(ended());
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("temp.mdb")));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

} // namespace
