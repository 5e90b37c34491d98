// The handheld folder choosers open on the folder they start in: the tree
// expanded down to it, the folder selected and in view, also when many
// folders stand before it and the folders are read in the background.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/message_boxes.h"
#include "tests/support/event_wait.h"
#include "tests/support/installation_folder.h"
#include "tests/support/shown_text.h"
#include "trainer/frame/run_state.h"
#include "trainer/sheets/win_seek.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <memory>

namespace zuv::sheets::test {
namespace {

namespace fs = std::filesystem;

class FolderChooserStart : public ::testing::Test {
protected:
    FolderChooserStart() : run_(folder_.path()), oldHome_(qgetenv("HOME"))
    {
        // A home with many folders before the one to find.
        home_ = fs::path(scratch_.path().toStdString()) / "home";
        for (int i = 0; i < 60; ++i)
            fs::create_directories(home_ / ("a" + std::to_string(100 + i)));
        stored_ = home_ / "zz Palm" / "User" / "Install";
        fs::create_directories(stored_);
        qputenv("HOME", QByteArray::fromStdString(home_.string()));
        run_.gDatabaseName = "temp.mdb";
    }
    ~FolderChooserStart() override { qputenv("HOME", oldHome_); }

    void storeInstallFolder(const std::string& folder)
    {
        db::Database db = db::Database::open(folder_.file("temp.mdb"));
        db::Recordset setup = db.openRecordset("sokutei");
        setup.moveFirst();
        setup.edit();
        setup.setField("Biceps", folder);
        setup.update();
    }

    // Shows the chooser and waits until the folder it starts in stands in
    // view with every folder above it open.
    static void expectOpenOn(FolderChooser& chooser, const fs::path& folder)
    {
        auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("dirList"));
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QString path = QString::fromStdString(folder.string());
        // The folders are read on a thread of the model's own, which tells
        // each one read through the event loop.
        QSignalSpy read(model, &QFileSystemModel::directoryLoaded);
        const auto everyFolderRead = [&] {
            QStringList done;
            for (const QList<QVariant>& signal : read)
                done << signal.at(0).toString();
            for (QDir above(path);;) {
                if (!done.contains(above.absolutePath()))
                    return false;
                if (!above.cdUp())
                    return true;
            }
        };
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser, zuv::test::kEventBoundMs));
        const auto inView = [&] {
            const QModelIndex current = tree->currentIndex();
            return model->filePath(current) == path && tree->viewport()->rect().contains(tree->visualRect(current));
        };
        // Reading and sorting the folders settles within moments, and what
        // they add or move must not push the folder out of view.
        EXPECT_TRUE(zuv::test::WaitUntil(inView)) << model->filePath(tree->currentIndex()).toStdString();
        EXPECT_TRUE(zuv::test::WaitUntil(everyFolderRead));
        zuv::test::WaitPastTimersDueWithin(100); // the rows sorted and the list scrolled after the last read
        EXPECT_TRUE(inView()) << "still in view once the folders are read";
        const QModelIndex current = tree->currentIndex();
        EXPECT_TRUE(tree->selectionModel()->isSelected(current));
        for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
            EXPECT_TRUE(tree->isExpanded(above)) << model->filePath(above).toStdString();
        EXPECT_EQ(chooser.folder(), path);
    }

    QTemporaryDir scratch_;
    zuv::test::InstallationFolder folder_;
    trainer::RunState run_;
    ui::ScriptedMessageBoxes messages_;
    fs::path home_;
    fs::path stored_;
    QByteArray oldHome_;
};

TEST_F(FolderChooserStart, TheDaysChoosersOpenOnTheStoredFolderSelectedAndInView)
{
    run_.gPalmDesktopFolder = stored_.string();
    WinSeek2 install(run_, messages_);
    expectOpenOn(install, stored_);
    install.hide();

    const fs::path backup = home_ / "zz Palm" / "User" / "Backup";
    fs::create_directories(backup);
    run_.gPalmBackupFolder = backup.string();
    WinSeek inTheDay(run_, messages_);
    expectOpenOn(inTheDay, backup);
}

TEST_F(FolderChooserStart, WithoutAStoredFolderTheDaysChooserOpensOnTheHomeFolder)
{
    run_.gPalmDesktopFolder = "Not set yet: choose the install folder";
    WinSeek2 install(run_, messages_);
    expectOpenOn(install, home_);
}

// A folder's name reads as it stands on the disk, however much it looks like
// markup; the chooser's own hint keeps the bold it is written with.
TEST_F(FolderChooserStart, AFolderNamedAsMarkupReadsAsNamedAndTheHintKeepsItsBold)
{
    const fs::path named = home_ / "<b>Palm</b><img src=x>";
    fs::create_directories(named);
    run_.gPalmBackupFolder = named.string();
    WinSeek chooser(run_, messages_);
    expectOpenOn(chooser, named);
    auto* folder = chooser.findChild<QLabel*>(QStringLiteral("lblFolder"));
    EXPECT_EQ(folder->text(), QString::fromStdString(named.string()));
    EXPECT_TRUE(zuv::test::DrawnAsTyped(*folder));
    EXPECT_FALSE(zuv::test::DrawnAsTyped(*chooser.findChild<QLabel*>(QStringLiteral("lblHint(1)"))));
}

// The stand-alone choosers open in the folder their program started from,
// also when another folder is stored.
TEST_F(FolderChooserStart, TheStandAloneChoosersOpenOnTheirStartFolderNotTheStoredOne)
{
    storeInstallFolder(stored_.string());
    const fs::path start = home_ / "zz ZUV";
    fs::create_directories(start);
    WinSeek2Solo install(folder_.file("temp.mdb"), start, messages_);
    expectOpenOn(install, start);
    install.hide();
    WinSeekSolo backup(folder_.file("temp.mdb"), start, messages_);
    expectOpenOn(backup, start);
}

// A fixed dialog border: the window cannot be resized or maximised, and
// asks for no minimise or maximise button.
TEST_F(FolderChooserStart, TheChooserHasAFixedBorder)
{
    WinSeek2Solo alone(folder_.file("temp.mdb"), stored_, messages_);
    alone.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone, zuv::test::kEventBoundMs));
    EXPECT_EQ(alone.minimumSize(), alone.maximumSize());
    EXPECT_EQ(alone.size(), alone.maximumSize());
    EXPECT_FALSE(alone.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

} // namespace
} // namespace zuv::sheets::test
