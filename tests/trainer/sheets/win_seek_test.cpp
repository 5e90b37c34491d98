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

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <functional>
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

    // Whether the list's current folder is `path`, wholly in view.
    static bool inViewIn(QTreeView& tree, const QString& path)
    {
        const auto* model = qobject_cast<QFileSystemModel*>(tree.model());
        const QModelIndex current = tree.currentIndex();
        return model->filePath(current) == path && tree.viewport()->rect().contains(tree.visualRect(current));
    }

    enum class Change { Make, Remove };

    // Makes or removes the home's folders a<from> to a<from + count - 1>,
    // which the open chooser lists before the folder it shows, as another
    // program would, and waits until the list has taken them in: each time
    // the list has gained or lost rows, before anything else runs, the
    // folder stands in view.
    void expectKeptInViewWhileFolders(Change change, FolderChooser& chooser, const fs::path& folder, int from,
                                      int count)
    {
        auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("dirList"));
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QString path = QString::fromStdString(folder.string());
        const QModelIndex home = model->index(QString::fromStdString(home_.string()));
        const int expected = model->rowCount(home) + (change == Change::Make ? count : -count);
        int homeRowsChanged = 0;
        QStringList outOfView;
        const auto look = [&](const QModelIndex& parent, int first, int last) {
            if (parent == home)
                homeRowsChanged += last - first + 1;
            if (!inViewIn(*tree, path))
                outOfView << model->filePath(parent) + QStringLiteral(" row ") + QString::number(first);
        };
        const QMetaObject::Connection gained =
            QObject::connect(model, &QAbstractItemModel::rowsInserted, &chooser, look);
        const QMetaObject::Connection lost = QObject::connect(model, &QAbstractItemModel::rowsRemoved, &chooser, look);
        for (int i = from; i < from + count; ++i) {
            const fs::path name = home_ / ("a" + std::to_string(1000 + i).substr(1));
            change == Change::Make ? fs::create_directory(name) : fs::remove(name);
        }
        EXPECT_TRUE(zuv::test::WaitUntil([&] { return model->rowCount(home) == expected; }));
        QObject::disconnect(gained);
        QObject::disconnect(lost);
        EXPECT_EQ(homeRowsChanged, count);
        EXPECT_EQ(outOfView.join(QStringLiteral(", ")).toStdString(), "") << "out of view once";
        EXPECT_TRUE(inViewIn(*tree, path)) << "in view once the folders have changed";
    }

    // The middle of a part of the scroll bar (its handle, the groove above
    // it, its up arrow), where the user clicks it.
    static QPoint partOf(QScrollBar& bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
        EXPECT_FALSE(rect.isEmpty()) << "no such part of the bar: " << part;
        return rect.center();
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
        const auto inView = [&] { return inViewIn(*tree, path); };
        // Reading and sorting the folders settles within moments, and what
        // they add or move must not push the folder out of view.
        EXPECT_TRUE(zuv::test::WaitUntil(inView)) << model->filePath(tree->currentIndex()).toStdString();
        EXPECT_TRUE(zuv::test::WaitUntil(everyFolderRead));
        zuv::test::WaitPastTimersDueWithin(100); // the rows sorted after the last read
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

// Other programs make and remove folders beside the one a chooser shows
// while it is open: the folder stays in view through every change of the
// rows before it, in the day's choosers as in the stand-alone ones of the
// re-print tool and the handheld folders tool.
TEST_F(FolderChooserStart, TheShownFolderStaysInViewWhileFoldersBeforeItComeAndGo)
{
    run_.gPalmDesktopFolder = stored_.string();
    {
        WinSeek2 inTheDay(run_, messages_);
        expectOpenOn(inTheDay, stored_);
        expectKeptInViewWhileFolders(Change::Make, inTheDay, stored_, 0, 30);
        expectKeptInViewWhileFolders(Change::Remove, inTheDay, stored_, 100, 30);
    }
    WinSeekSolo alone(folder_.file("temp.mdb"), stored_, messages_);
    expectOpenOn(alone, stored_);
    expectKeptInViewWhileFolders(Change::Make, alone, stored_, 30, 30);
    expectKeptInViewWhileFolders(Change::Remove, alone, stored_, 130, 30);
}

// Once the user looks elsewhere in the list (a scroll of their own by the
// bar's handle, the groove, its arrows or the wheel; a folder closed; another
// folder picked), the list stays where they left it while other programs
// make folders, and a folder closed stays closed. Other programs also make
// and remove folders elsewhere in the temporary folder the list shows, and a
// list that got shorter than the place the user left can only show its end:
// the place is compared as far as the list still reached.
TEST_F(FolderChooserStart, AfterTheUserLooksElsewhereTheListStaysWhereTheyLeftIt)
{
    run_.gPalmDesktopFolder = stored_.string();
    const QString palm = QString::fromStdString((home_ / "zz Palm").string());
    const struct {
        const char* act;
        bool closesPalm;
        std::function<void(QTreeView&)> look;
    } cases[] = {
        {"drags the bar's handle up", false,
         [](QTreeView& tree) {
             QScrollBar& bar = *tree.verticalScrollBar();
             const QPoint from = partOf(bar, QStyle::SC_ScrollBarSlider);
             const QPoint to = from - QPoint(0, 20);
             QTest::mousePress(&bar, Qt::LeftButton, {}, from);
             QMouseEvent move(QEvent::MouseMove, to, bar.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
             QApplication::sendEvent(&bar, &move);
             QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
         }},
        {"clicks the groove above the handle", false,
         [](QTreeView& tree) {
             QScrollBar& bar = *tree.verticalScrollBar();
             QTest::mouseClick(&bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubPage));
         }},
        {"clicks the bar's up arrow ten times", false,
         [](QTreeView& tree) {
             QScrollBar& bar = *tree.verticalScrollBar();
             for (int i = 0; i < 10; ++i)
                 QTest::mouseClick(&bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubLine));
         }},
        {"turns the wheel up four notches", false,
         [](QTreeView& tree) {
             const QPoint at = tree.viewport()->rect().center();
             QWheelEvent wheel(at, tree.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 4 * 120), Qt::NoButton, {},
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(tree.viewport(), &wheel);
         }},
        {"closes a folder above the one shown", true,
         [&](QTreeView& tree) {
             const auto* model = qobject_cast<QFileSystemModel*>(tree.model());
             const QRect row = tree.visualRect(model->index(palm));
             QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                               QPoint(row.left() - tree.indentation() / 2, row.center().y()));
             EXPECT_FALSE(tree.isExpanded(model->index(palm)));
         }},
        {"picks the first folder with the keys", false, [](QTreeView& tree) { QTest::keyClick(&tree, Qt::Key_Home); }},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.act);
        WinSeek2 chooser(run_, messages_);
        expectOpenOn(chooser, stored_);
        auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("dirList"));
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const int opened = tree->verticalScrollBar()->value();
        c.look(*tree);
        QScrollBar& bar = *tree->verticalScrollBar();
        const int left = bar.value();
        EXPECT_TRUE(c.closesPalm || left != opened) << "the user's act moved the list";
        int reached = left; // the furthest the list reached since, down to its end
        const QMetaObject::Connection shortened = QObject::connect(
            &bar, &QScrollBar::rangeChanged, &chooser, [&](int, int end) { reached = std::min(reached, end); });
        const QModelIndex home = model->index(QString::fromStdString(home_.string()));
        const int rows = model->rowCount(home);
        fs::create_directory(home_ / ("zzz" + std::to_string(++made)));
        EXPECT_TRUE(zuv::test::WaitUntil([&] { return model->rowCount(home) == rows + 1; }));
        zuv::test::WaitPastTimersDueWithin(100); // the rows sorted after the change
        QObject::disconnect(shortened);
        EXPECT_EQ(bar.value(), reached) << "left at " << left;
        EXPECT_NE(tree->isExpanded(model->index(palm)), c.closesPalm);
    }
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
