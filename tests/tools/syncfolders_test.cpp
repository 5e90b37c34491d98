// The handheld folders tool from a fresh installation: both choosers in
// turn, their choices read back from temp.mdb (not from the day's working
// copy, which the next day's start replaces), and the rules that enable
// their OK.
#include "tests/support/database_content.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/modal_window.h"
#include "tests/support/readable_texts.h"
#include "tests/tools/tool_fixture.h"
#include "tools/syncfolders/syncfolders.h"
#include "trainer/sheets/win_seek.h"

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <utility>

namespace zuv::tools::test {
namespace {

namespace fs = std::filesystem;
using zuv::test::ClickIn;
using zuv::test::WhenModal;

class SyncFolders : public ToolRun {
protected:
    SyncFolders()
    {
        setSetupState("NotYet"); // the folders are wanted before the first run too
        tool_ = std::make_unique<SettingsTool>(scripted_.services(), kSyncFolders, folder_.path());
    }

    fs::path made(const std::string& name) const
    {
        const fs::path folder = fs::path(scratch_.path().toStdString()) / name;
        fs::create_directories(folder);
        return folder;
    }
    // Shows the folder in the chooser that is up and presses its OK.
    static void choose(QWidget* chooser, const fs::path& folder)
    {
        static_cast<sheets::FolderChooser*>(chooser)->showFolder(QString::fromStdString(folder.string()));
        ClickIn(chooser, "cmdExit");
    }
    std::string stored(const char* field) { return temp().openRecordset("sokutei").field(field).toString(); }

    QTemporaryDir scratch_;
};

TEST_F(SyncFolders, BothChoicesGoIntoTempMdb)
{
    const fs::path backup = made("Palm/Kim/Backup");
    const fs::path install = made("Palm/Kim/Install");
    ASSERT_TRUE(tool_->mayOpen());
    WhenModal(QStringLiteral("WinSeekSolo"), [&](QWidget* chooser) {
        WhenModal(QStringLiteral("WinSeek2Solo"), [&](QWidget* second) { choose(second, install); });
        choose(chooser, backup);
    });
    ChooseHandheldFolders(*tool_);

    EXPECT_EQ(stored("Chest"), backup.string());
    EXPECT_EQ(stored("Biceps"), install.string());
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("Setting for Palm has been done.")});
    EXPECT_FALSE(fs::exists(folder_.file("123.mdb")));
}

TEST_F(SyncFolders, EveryTextOfBothChoosersCanBeRead)
{
    const fs::path backup = made("Palm/Kim/Backup");
    std::string unreadable;
    WhenModal(QStringLiteral("WinSeekSolo"), [&](QWidget* chooser) {
        WhenModal(QStringLiteral("WinSeek2Solo"), [&](QWidget* second) {
            unreadable += zuv::test::UnreadableTexts(*second, QStringLiteral("WinSeek2Solo"));
            ClickIn(second, "cmdCancel");
        });
        unreadable += zuv::test::UnreadableTexts(*chooser, QStringLiteral("WinSeekSolo"));
        choose(chooser, backup);
    });
    ChooseHandheldFolders(*tool_);
    EXPECT_EQ(unreadable, "");
}

TEST_F(SyncFolders, CancelInTheSecondChooserKeepsTheInstallFolder)
{
    const fs::path backup = made("Backup");
    const std::string before = stored("Biceps");
    WhenModal(QStringLiteral("WinSeekSolo"), [&](QWidget* chooser) {
        WhenModal(QStringLiteral("WinSeek2Solo"), [](QWidget* second) { ClickIn(second, "cmdCancel"); });
        choose(chooser, backup);
    });
    ChooseHandheldFolders(*tool_);
    EXPECT_EQ(stored("Chest"), backup.string());
    EXPECT_EQ(stored("Biceps"), before);
    EXPECT_TRUE(messages().empty());
}

// OK on a full disk: the chooser stays with the folder chosen, and the box
// names the cause and what to do; closed then, the chooser says the folder
// is not stored before the tool ends.
TEST_F(SyncFolders, AFolderThatCannotBeStoredIsToldAndSoIsClosingWithoutIt)
{
    zuv::test::installFaultyFileLayer();
    const fs::path backup = made("Palm/Kim/Backup");
    const std::string before = stored("Chest");
    WhenModal(QStringLiteral("WinSeekSolo"), [&](QWidget* chooser) {
        zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
        choose(chooser, backup);
        zuv::test::planFault(0, 0, zuv::test::Fault::None);
        EXPECT_TRUE(chooser->isVisible()) << "the chooser stays";
        ClickIn(chooser, "cmdCancel");
    });
    ChooseHandheldFolders(*tool_);

    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[0].startsWith(
        QStringLiteral("The folder could not be stored; it stays chosen in this window. The disk is full: temp.mdb "
                       "cannot be written. Please make room on the disk. Then click [OK] to try again.\n\n")))
        << messages()[0].toStdString();
    EXPECT_EQ(messages()[1],
              QStringLiteral("The folder %1 is not stored, as this window was closed before it could be.")
                  .arg(QString::fromStdString(backup.string())));
    EXPECT_EQ(stored("Chest"), before);
}

TEST_F(SyncFolders, WithoutTempMdbNoChooserOpens)
{
    fs::remove(folder_.file("temp.mdb"));
    ChooseHandheldFolders(*tool_);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("ZUV Palm's setting cannot store the folders in temp.mdb")));
    EXPECT_FALSE(fs::exists(folder_.file("temp.mdb")));
    // A refusal is a failure, as for every other tool.
    EXPECT_TRUE(ended());
    EXPECT_EQ(scripted_.end.exitCode(), 1);
}

// Anything but the file itself where temp.mdb belongs is named with what to
// do, not taken for a missing file, and the tool does not open; nothing a
// link leads to changes.
TEST_F(SyncFolders, NotAFileWhereTempMdbBelongsIsNamedAndNoChooserOpens)
{
    const fs::path outside = made("outside");
    fs::copy_file(folder_.file("temp.mdb"), outside / "records.mdb");
    const std::string kept = zuv::test::DatabaseContent(outside / "records.mdb");
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to \"", [&](const fs::path& file) { fs::create_symlink(outside / "records.mdb", file); }},
        {"a link to nothing", [&](const fs::path& file) { fs::create_symlink(outside / "gone.mdb", file); }},
    };
    fs::rename(folder_.file("temp.mdb"), folder_.file("kept.mdb"));
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make(folder_.file("temp.mdb"));
        scripted_.messages = {};
        scripted_.end = {};
        tool_ = std::make_unique<SettingsTool>(scripted_.services(), kSyncFolders, folder_.path());
        EXPECT_FALSE(tool_->mayOpen());
        ASSERT_EQ(messages().size(), 1u);
        const std::string message = messages()[0].toStdString();
        EXPECT_TRUE(message.starts_with("\"temp.mdb\" in " + folder_.path().string() + " is " + what)) << message;
        EXPECT_NE(message.find("put the file temp.mdb in its place"), std::string::npos) << message;
        EXPECT_NE(message.find("ZUV Palm's setting cannot use temp.mdb, so it does not open."), std::string::npos)
            << message;
        EXPECT_EQ(scripted_.end.exitCode(), 1);
        tool_.reset();
        fs::remove(folder_.file("temp.mdb"));
    }
    EXPECT_EQ(zuv::test::DatabaseContent(outside / "records.mdb"), kept);
    fs::rename(folder_.file("kept.mdb"), folder_.file("temp.mdb"));
}

TEST_F(SyncFolders, TheBackupChooserTakesOnlyTheFourSpellingsOfBackup)
{
    const struct {
        const char* folder;
        bool accepted;
    } cases[] = {{"a/Backup", true},  {"b/backup", true},   {"c/BackUp", true},   {"d/BACKUP", true},
                 {"e/bAckup", false}, {"f/Backups", false}, {"g/MyBackup", true}, {"h/Back", false}};
    sheets::WinSeekSolo chooser(folder_.file("temp.mdb"), folder_.path(), scripted_.messages);
    auto* ok = chooser.findChild<QPushButton*>(QStringLiteral("cmdExit"));
    for (const auto& c : cases) {
        chooser.showFolder(QString::fromStdString(made(c.folder).string()));
        EXPECT_EQ(ok->isEnabled(), c.accepted) << c.folder;
    }
    chooser.showFolder(QStringLiteral("/"));
    EXPECT_FALSE(ok->isEnabled()); // the root, right after a Backup folder
}

// Started from any folder, both choosers open at that folder; the folders
// stored before are never where they start.
TEST_F(SyncFolders, BothChoosersOpenAtTheFolderTheToolStartedFrom)
{
    const fs::path backup = made("Palm/Kim/Backup");
    const fs::path install = made("Palm/Kim/Install");
    {
        db::Database db = temp();
        db::Recordset setup = db.openRecordset("sokutei");
        setup.moveFirst();
        setup.edit();
        setup.setField("Chest", backup.string());
        setup.setField("Biceps", install.string());
        setup.update();
    }
    QString firstStart, secondStart;
    WhenModal(QStringLiteral("WinSeekSolo"), [&](QWidget* chooser) {
        WhenModal(QStringLiteral("WinSeek2Solo"), [&](QWidget* second) {
            secondStart = static_cast<sheets::FolderChooser*>(second)->folder();
            ClickIn(second, "cmdCancel");
        });
        firstStart = static_cast<sheets::FolderChooser*>(chooser)->folder();
        choose(chooser, backup);
    });
    ChooseHandheldFolders(*tool_);
    EXPECT_EQ(firstStart.toStdString(), folder_.path().string());
    EXPECT_EQ(secondStart.toStdString(), folder_.path().string());
}

} // namespace
} // namespace zuv::tools::test
