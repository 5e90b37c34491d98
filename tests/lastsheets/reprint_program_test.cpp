// The re-print tool, headless, over one committed day: the day's sheets are
// first shown by the main program's own gym sheet on its working copy and
// committed, as a day of the main program leaves them; the tool then opens
// on that folder. Printing goes into a PDF file, the export runs the real
// component and converter, and Perl's Palm::PDB reads what it wrote.
#include "lastsheets/reprint_program.h"
#include "palm_peer.h"
#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/system/settings_store.h"
#include "platform/system/single_instance.h"
#include "platform/ui/program_look.h"
#include "platform/ui/services.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/support/event_wait.h"
#include "tests/support/failing_converter.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/full_disk_file.h"
#include "tests/support/installation_folder.h"
#include "tests/support/modal_window.h"
#include "tests/support/printed_pdf.h"
#include "tests/support/readable_texts.h"
#include "tests/support/shown_text.h"
#include "tests/support/small_file_system.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/working_copy.h"
#include "trainer/sheets/sheet_screens.h"
#include "trainer/sheets/win_seek.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <map>

namespace zuv::lastsheets {
namespace {

namespace fs = std::filesystem;
using handheld::test::elements;
using handheld::test::peerRecords;

const basic::Date kDirectionDay = basic::DateSerial(2026, 3, 9);
const basic::Date kReprintDay = basic::DateSerial(2026, 3, 12);
const std::string kDirectionText = "2026/03/09";
const QString kNotSet = QStringLiteral("Not set yet: choose the handheld desktop folder");

// What a gym sheet shows in frame i of its first page.
struct FrameCaptions {
    QString name, reps1, reps3, rest, weight2;
    bool operator==(const FrameCaptions&) const = default;
};
void PrintTo(const FrameCaptions& f, std::ostream* out)
{
    *out << (QStringList{f.name, f.reps1, f.reps3, f.rest, f.weight2}.join(QStringLiteral(" | "))).toStdString();
}

class ReprintTest : public ::testing::Test {
protected:
    ReprintTest() : scripted_(pdf())
    {
        qputenv("ZUV_WORK_DIR", QByteArray::fromStdString(work().string()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(scratch().string()));
        fs::copy_file(ZUV_DBTEXT, folder_.file("dbtext"));
    }
    ~ReprintTest() override
    {
        program_.reset();
        settle();
        qunsetenv("ZUV_WORK_DIR");
    }

    fs::path scratch() const { return fs::path(scratch_.path().toStdString()); }
    fs::path work() const { return scratch() / "work"; }
    QString pdf() const { return QString::fromStdString((scratch() / "sheet.pdf").string()); }
    db::Database master() { return db::Database::open(folder_.file("temp.mdb")); }

    // One day of the main program: the direction written as the direction
    // run leaves it (`count` exercises of the catalogue, none on a day
    // without training, the first by default "Straight" on a 1.25 kg step
    // at 70 kg so its first set lands on 48.75), shown by the main
    // program's gym sheet on the working copy, and committed.
    void commitDay(int count, int trainingPlace = 0)
    {
        {
            db::Database d = master();
            db::Recordset settings = d.openRecordset("27");
            settings.moveFirst();
            settings.edit();
            settings.setField("Name", name_);
            settings.setField("QX", int16_t(trainingPlace));
            settings.update();
            db::Recordset log = d.openRecordset("16");
            log.addNew();
            log.setField("Date", kDirectionDay);
            log.update();
            db::Recordset meals = d.openRecordset("18");
            meals.addNew();
            meals.setField("Date", kDirectionDay);
            meals.setField("Mtime", int16_t{3});
            meals.setField("P1", 40.0);
            meals.setField("c2", 55.0);
            meals.setField("Tcal", 1200.0);
            meals.update();
            db::Recordset handheldMeals = d.openRecordset("181");
            handheldMeals.addNew();
            handheldMeals.setField("ID", int16_t{1});
            handheldMeals.setField("Date", kDirectionDay);
            handheldMeals.setField("P1", int16_t{40});
            handheldMeals.update();

            db::Recordset list = d.openRecordset("11");
            list.moveFirst();
            if (count > 0)
                list.deleteCurrent(); // the shipped no-training marker
            db::Recordset handheld = d.openRecordset("111");
            db::Recordset catalogue = d.openRecordset("15");
            catalogue.moveFirst();
            for (int i = 0; i < count; ++i, catalogue.moveNext()) {
                const bool floorly = trainingPlace != 0;
                list.addNew();
                list.setField("ID", int16_t(i + 1));
                list.setField("Tname", catalogue.field("Tname"));
                list.setField("Weight", floorly ? 20.0f + float(i) : i == 0 ? firstWeight_ : 100.0f);
                list.setField("Tmethod", floorly ? "30" : i == 0 ? firstMethod_ : "Straight");
                list.setField("MeasureW", "kg(kilogram)");
                if (!wayOfLoad_.empty())
                    list.setField("Explanation", wayOfLoad_);
                list.update();
                handheld.addNew();
                handheld.setField("ID", int16_t(i + 1));
                handheld.setField("TName", catalogue.field("Tname"));
                handheld.setField("MeasureW", "kg(kilogram)");
                handheld.setField("Date", kDirectionText);
                handheld.update();
                if (i == 0) {
                    catalogue.edit();
                    catalogue.setField("MiniWmeasure", firstStep_);
                    catalogue.update();
                }
            }
        }
        trainer::RunState day(folder_.path());
        ASSERT_TRUE(trainer::MakeWorkingCopy(day));
        {
            sys::FixedToday today(kDirectionDay);
            ui::ScriptedServices services;
            ui::ScreenHost host(services.services());
            trainer::ScreenRegistry registry;
            sheets::RegisterSheetScreens(registry);
            registry.defineIn(host, day);
            day.gFloorlyMode = int16_t(trainingPlace != 0);
            ui::Screen* sheet = host.load(sheets::WorkoutSheetScreen(day));
            settle();
            for (int i = 0; i < 4 && i < count; ++i)
                dayFrames_.push_back(frame(*sheet, i));
        }
        settle();
        ASSERT_TRUE(trainer::CommitDay(day));
    }

    // The install folder chosen in the persistent settings.
    void setInstallFolder(const std::string& folder)
    {
        db::Database d = master();
        db::Recordset setup = d.openRecordset("sokutei");
        setup.moveFirst();
        setup.edit();
        setup.setField("Biceps", folder);
        setup.update();
    }

    void startTool()
    {
        today_.emplace(kReprintDay);
        program_ = std::make_unique<ReprintProgram>(scripted_.services(), folder_.path());
        program_->start();
        settle();
    }

    static FrameCaptions frame(ui::Screen& sheet, int i)
    {
        auto caption = [&sheet](const char* name, int index) {
            return sheet.control<QLabel>(QString::fromUtf8(name), index)->text();
        };
        if (sheet.screenName() == QStringLiteral("frmPrintFloorly"))
            return {caption("lblExName", i), caption("lblReps", i), caption("lblReps2", i), caption("lblRest", i), {}};
        return {caption("lblExName", i), caption("lblReps", 2 * i), caption("lblReps", 8 + i), caption("lblRest", i),
                caption("lblWeight", 2 * i + 1)};
    }

    ui::Screen* screen(const QString& name) const { return program_->host().screen(name); }
    trainer::frmParent* frame() const { return qobject_cast<trainer::frmParent*>(program_->host().frame()); }
    void clickToolbar(trainer::ToolbarButton which)
    {
        frame()->toolbarButton(which)->click();
        settle();
    }
    // ZUV to Palm with no folder set: the chooser takes `install` and the
    // dialog sends the day there.
    void exportChoosingFolder(const std::filesystem::path& install)
    {
        test::WhenModal(QStringLiteral("WinSeek2Solo"), [&](QWidget* chooser) {
            test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
            static_cast<sheets::FolderChooser*>(chooser)->showFolder(QString::fromStdString(install.string()));
            test::ClickIn(chooser, "cmdExit");
        });
        clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    }
    void click(const QString& sheet, const char* button)
    {
        screen(sheet)->control<QPushButton>(QString::fromUtf8(button))->click();
        settle();
    }
    std::vector<QString> messages() const { return scripted_.messages.texts(); }
    bool shown(const QString& text) const
    {
        for (const QString& m : messages()) {
            if (m.contains(text))
                return true;
        }
        return false;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            zuv::test::WaitPastTimersDueWithin(5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QTemporaryDir scratch_;
    test::InstallationFolder folder_;
    ui::ScriptedServices scripted_;
    std::optional<sys::FixedToday> today_;
    std::unique_ptr<ReprintProgram> program_;
    std::vector<FrameCaptions> dayFrames_;
    std::string name_ = "Kim";
    std::string wayOfLoad_; // the catalogue's when empty
    float firstWeight_ = 70.0f;
    double firstStep_ = 1.25;
    std::string firstMethod_ = "Straight";
};

TEST_F(ReprintTest, ShowsTheCommittedDayAsTheMainProgramShowedItAndWritesNoFile)
{
    commitDay(6);
    const std::string master = test::DatabaseContent(folder_.file("temp.mdb"));
    const std::string working = test::DatabaseContent(folder_.file("123.mdb"));
    startTool();

    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->windowTitle(), QStringLiteral("Re-Output Directions"));
    EXPECT_EQ(frame()->findChild<QToolButton*>(QStringLiteral("Toolbar1Button(3)")), nullptr);
    ui::Screen* gym = screen(QStringLiteral("frmPrint"));
    ASSERT_NE(gym, nullptr) << (messages().empty() ? "" : messages().back().toStdString());
    EXPECT_EQ(frame()->sheetKind(), QStringLiteral("TR"));
    EXPECT_TRUE(frame()->control<QLabel>(QStringLiteral("Label1"))->isVisible());
    EXPECT_EQ(frame()->instructionSentence(),
              QStringLiteral("Please click [Print] or [ZUV to Palm] when the device is ready."));

    // The day's sets, rests and names; the weights on the 1.25 step uncut,
    // where the day's own sheet cut them to one decimal.
    FrameCaptions uncut = dayFrames_[0];
    EXPECT_EQ(uncut.weight2, QStringLiteral("48.7"));
    uncut.weight2 = QStringLiteral("48.75");
    EXPECT_EQ(frame(*gym, 0), uncut);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(frame(*gym, i), dayFrames_[std::size_t(i)]) << "frame " << i;
    EXPECT_EQ(gym->control<QLabel>(QStringLiteral("lblWeight"), 0)->text(), QStringLiteral("48.75"));
    EXPECT_EQ(gym->control<QLabel>(QStringLiteral("lblDate"))->text().toStdString(), basic::ShortDateText(kReprintDay));
    EXPECT_EQ(gym->findChild<QLabel*>(QStringLiteral("lblDirection"))->text(), QStringLiteral("[Direction]"));
    EXPECT_EQ(gym->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Set-Methodology"));
    EXPECT_TRUE(gym->control<QPushButton>(QStringLiteral("cmdNext"))->isVisible());

    click(QStringLiteral("frmPrint"), "cmdEnd");
    ui::Screen* nutrition = screen(QStringLiteral("frmPrint3"));
    ASSERT_NE(nutrition, nullptr);
    EXPECT_EQ(frame()->sheetKind(), QStringLiteral("NU"));
    EXPECT_EQ(nutrition->control<QLabel>(QStringLiteral("lblProtein"), 0)->text(), QStringLiteral("40"));
    EXPECT_EQ(nutrition->control<QLabel>(QStringLiteral("lblCarbo"), 1)->text(), QStringLiteral("55"));
    click(QStringLiteral("frmPrint3"), "cmdBack");
    ASSERT_NE(screen(QStringLiteral("frmPrint")), nullptr);
    click(QStringLiteral("frmPrint"), "cmdEnd");

    // Done ends at once: no question, no launcher, no copy.
    click(QStringLiteral("frmPrint3"), "cmdEnd");
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_TRUE(scripted_.starter.starts().empty());
    EXPECT_TRUE(messages().empty()) << messages().front().toStdString();
    program_.reset();
    settle();
    EXPECT_EQ(test::DatabaseContent(folder_.file("temp.mdb")), master);
    EXPECT_EQ(test::DatabaseContent(folder_.file("123.mdb")), working);
    // The tool's own copy of the day is gone with it.
    for (const fs::directory_entry& entry : fs::directory_iterator(work()))
        EXPECT_NE(entry.path().filename().string().rfind("lastsheets", 0), 0u) << entry.path();
}

// A home or cache folder reached through a link, or a work folder that is a
// link of the user's own to a folder of the user's: the tool makes its copy
// in the real folder and shows the day as anywhere.
struct LinkedWork {
    const char* name;
    const char* variable; // ZUV_WORK_DIR, under the scratch folder
    const char* real;     // where the copy is made
};
void PrintTo(const LinkedWork& c, std::ostream* os)
{
    *os << c.name;
}

class ReprintWithLinkedWorkFolder : public ReprintTest, public ::testing::WithParamInterface<LinkedWork> {};

TEST_P(ReprintWithLinkedWorkFolder, MakesItsCopyThereAndShowsTheDay)
{
    commitDay(6);
    fs::create_directories(scratch() / "disk" / "home");
    fs::create_directory_symlink(scratch() / "disk" / "home", scratch() / "home");
    fs::create_directory_symlink(scratch() / "disk" / "home", scratch() / "worklink");
    qputenv("ZUV_WORK_DIR", QByteArray::fromStdString((scratch() / GetParam().variable).string()));
    startTool();

    ASSERT_NE(screen(QStringLiteral("frmPrint")), nullptr)
        << (messages().empty() ? "" : messages().back().toStdString());
    EXPECT_EQ(frame(*screen(QStringLiteral("frmPrint")), 1), dayFrames_[1]);
    EXPECT_TRUE(messages().empty()) << messages().front().toStdString();
    int copies = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch() / GetParam().real))
        copies += entry.path().filename().string().starts_with("lastsheets-") ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReprintWithLinkedWorkFolder,
                         ::testing::Values(LinkedWork{"ALinkOnTheWay", "home/.cache/zuv", "disk/home/.cache/zuv"},
                                           LinkedWork{"TheWorkFolderALink", "worklink", "disk/home"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The re-print tool has no session: a food list it cannot use is told with
// what the tool does without it, and the sheet is there all the same.
TEST_F(ReprintTest, AFoodListItCannotUseIsToldWithWhatTheToolDoesWithoutIt)
{
    commitDay(1);
    fs::remove(folder_.file("ml.mdb"));
    startTool();
    click(QStringLiteral("frmPrint"), "cmdEnd");
    ASSERT_NE(screen(QStringLiteral("frmPrint3")), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    const QString told = messages()[0];
    EXPECT_TRUE(told.startsWith(QStringLiteral("The food list ml.mdb is missing from "))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("the re-print tool shows, prints and sends the last direction's sheets "
                                             "without it.")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("session"))) << told.toStdString();
}

TEST_F(ReprintTest, ItsWindowsCarryTheSuitesIcon)
{
    // The icon is read from beside the program, as the installation places it.
    const QString iconFile =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(ui::kSuiteIconFile));
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(iconFile));
    const auto restore = qScopeGuard([&] {
        QFile::remove(iconFile);
        ui::setUpProgram(QStringLiteral("zuv_test"), QStringLiteral("ZUV GYM"));
    });
    SetUpReprintApplication();
    commitDay(1);
    startTool();

    ASSERT_NE(frame(), nullptr);
    const QWidget* sheet = program_->host().childWindow(screen(QStringLiteral("frmPrint")));
    ASSERT_NE(sheet, nullptr);
    for (const QWidget* window : {static_cast<const QWidget*>(frame()), sheet})
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::red))
            << window->windowTitle().toStdString();
}

TEST_F(ReprintTest, EveryTextOfBothSheetsAndTheWindowCanBeRead)
{
    commitDay(6);
    startTool();
    ASSERT_NE(screen(QStringLiteral("frmPrint")), nullptr)
        << (messages().empty() ? "" : messages().back().toStdString());
    EXPECT_EQ(test::UnreadableTextsInWindow(*screen(QStringLiteral("frmPrint")), *frame(), QStringLiteral("frmPrint")),
              "");
    click(QStringLiteral("frmPrint"), "cmdEnd");
    EXPECT_EQ(
        test::UnreadableTextsInWindow(*screen(QStringLiteral("frmPrint3")), *frame(), QStringLiteral("frmPrint3")), "");
}

// Where a label's text stands in a picture of its sheet: the first and
// the last column of the area that holds ink (darker than the paper).
struct InkSpan {
    int left = -1;
    int right = -1;
};
InkSpan InkColumns(const QImage& picture, const QRect& area)
{
    InkSpan span;
    const QRect inside = area & picture.rect();
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(picture.pixel(x, y)) < 160) {
                if (span.left < 0)
                    span.left = x;
                span.right = x;
                break;
            }
        }
    }
    return span;
}

// A step of 2.5 lb switched to kilograms is 1.125 kg; the re-print keeps
// every decimal of a set, so a pyramid from 190 kg runs 113.625 to 151.875.
// Each weight stands whole in its label, on the screen and on the printed
// page: its ink starts inside the label and is as wide as the whole number
// in the type the label shows it in (a cut number runs from the label's
// left edge and is narrower).
TEST_F(ReprintTest, PrintsEveryDigitOfAWeightWithinItsLabel)
{
    firstWeight_ = 190.0f;
    firstStep_ = 1.125;
    firstMethod_ = "Pyramid";
    commitDay(1);
    startTool();
    ui::Screen* gym = screen(QStringLiteral("frmPrint"));
    ASSERT_NE(gym, nullptr) << (messages().empty() ? "" : messages().back().toStdString());
    EXPECT_EQ(test::UnreadableTextsInWindow(*gym, *frame(), QStringLiteral("frmPrint")), "");
    clickToolbar(trainer::ToolbarButton::Print);
    const QImage page = test::ReadPrintedPage(pdf());
    ASSERT_FALSE(page.isNull());
    const QImage onScreen = gym->grab().toImage();
    // The sheet's picture as the page holds it: scaled to the printable
    // area, from its top left corner (the page is drawn at 2 px a point).
    const QRectF printable = QPrinter(QPrinter::HighResolution).pageLayout().paintRect(QPageLayout::Point);
    const qreal scale = std::min(printable.width() * 2 / onScreen.width(), printable.height() * 2 / onScreen.height());
    const QPointF origin = printable.topLeft() * 2;

    for (const auto& [index, weight] :
         {std::pair{0, QStringLiteral("113.625")}, std::pair{8, QStringLiteral("151.875")}}) {
        SCOPED_TRACE(weight.toStdString());
        QLabel* label = gym->control<QLabel>(QStringLiteral("lblWeight"), index);
        EXPECT_EQ(label->text(), weight);
        const QFontMetrics metrics = label->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(weight), label->contentsRect().width());
        // Clear of the red box beneath, which touches the label's foot.
        const QRect area(label->mapTo(gym, QPoint(0, 2)), label->size() - QSize(0, 4));
        const int wholeInk = metrics.tightBoundingRect(weight).width();
        const InkSpan shown = InkColumns(onScreen, area);
        EXPECT_GT(shown.left, area.left() + 1);
        EXPECT_GE(shown.right - shown.left + 1, wholeInk - 2);
        const QRect printedArea(QRectF(origin + QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toRect());
        const InkSpan printed = InkColumns(page, printedArea);
        EXPECT_GT(printed.left, printedArea.left() + 1);
        EXPECT_GE(printed.right - printed.left + 1, (wholeInk - 2) * scale);
    }
}

// The sheet's kind, at the toolbar's right end, is drawn in red.
TEST_F(ReprintTest, TheSheetKindIsDrawnInRed)
{
    commitDay(1);
    startTool();
    ASSERT_NE(frame(), nullptr);
    test::ShowAtDeskSize(*frame());
    // The sheets hold a Label1 of their own: the kind is the toolbar's.
    QLabel* kind = nullptr;
    for (QLabel* label : frame()->findChildren<QLabel*>(QStringLiteral("Label1")))
        if (qobject_cast<QToolBar*>(label->parentWidget()))
            kind = label;
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->text(), QStringLiteral("TR"));
    const QImage drawn = kind->grab().toImage();
    const test::InkOnGround read = test::ReadInk(drawn, drawn.rect());
    EXPECT_GT(read.ink.red(), 150) << read.ink.name().toStdString();
    EXPECT_LT(read.ink.green(), 80) << read.ink.name().toStdString();
    EXPECT_LT(read.ink.blue(), 80) << read.ink.name().toStdString();
}

// A day without training: the workout sheet lists no exercise (its work
// list's one "NoTrain" row is none) and asks for no weights, but says that
// there is no training today; the meals' sheet has no way back to it.
TEST_F(ReprintTest, ADayWithoutTrainingShowsNoExerciseAndNoWayBackFromTheMeals)
{
    commitDay(0);
    startTool();
    ui::Screen* gym = screen(QStringLiteral("frmPrint"));
    ASSERT_NE(gym, nullptr) << (messages().empty() ? "" : messages().back().toStdString());
    EXPECT_FALSE(gym->control<QWidget>(QStringLiteral("Frame0"))->isVisible());
    EXPECT_FALSE(gym->control<QWidget>(QStringLiteral("Label8(1)"))->isVisible());
    EXPECT_TRUE(gym->control<QLabel>(QStringLiteral("lblNoTraining"))->isVisible());
    EXPECT_EQ(gym->control<QLabel>(QStringLiteral("lblNoTraining"))->text(),
              QStringLiteral("There is no training today."));
    EXPECT_EQ(test::UnreadableTextsInWindow(*gym, *frame(), QStringLiteral("frmPrint without training")), "");
    click(QStringLiteral("frmPrint"), "cmdEnd");
    EXPECT_FALSE(screen(QStringLiteral("frmPrint3"))->control<QPushButton>(QStringLiteral("cmdBack"))->isVisible());
}

// The frame has a status bar along its bottom edge that nothing writes.
TEST_F(ReprintTest, TheFrameHasAnEmptyStatusBarAlongTheBottom)
{
    commitDay(6);
    startTool();
    ASSERT_NE(frame(), nullptr);
    test::ShowAtDeskSize(*frame());
    auto* bar = frame()->findChild<QStatusBar*>(QStringLiteral("sbStatusBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->mapTo(frame(), QPoint(0, bar->height())).y(), frame()->height());
    EXPECT_EQ(bar->width(), frame()->width());
    clickToolbar(trainer::ToolbarButton::Print);
    click(QStringLiteral("frmPrint"), "cmdEnd");
    EXPECT_EQ(bar->currentMessage(), QString());
}

// On a day without training the meals' sheet opens without "Training"; a
// print brings it back, and "ZUV to Palm" opens the workout sheet again
// with its page button shown, as on any other day.
TEST_F(ReprintTest, ADayWithoutTrainingOffersItsWorkoutSheetAfterPrintingAndConverting)
{
    commitDay(0);
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    setInstallFolder(install.string());
    startTool();
    ASSERT_NE(screen(QStringLiteral("frmPrint")), nullptr)
        << (messages().empty() ? "" : messages().back().toStdString());
    click(QStringLiteral("frmPrint"), "cmdEnd");
    ASSERT_FALSE(program_->host().isLoaded(QStringLiteral("frmPrint")));
    auto* training = screen(QStringLiteral("frmPrint3"))->control<QPushButton>(QStringLiteral("cmdBack"));
    ASSERT_FALSE(training->isVisible());
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf()).pages, 1);
    EXPECT_TRUE(training->isVisible());

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    ui::Screen* gym = screen(QStringLiteral("frmPrint"));
    ASSERT_NE(gym, nullptr) << (messages().empty() ? "" : messages().back().toStdString());
    EXPECT_TRUE(program_->host().isLoaded(QStringLiteral("frmPrint3")));
    EXPECT_FALSE(gym->control<QWidget>(QStringLiteral("Frame0"))->isVisible());
    EXPECT_TRUE(gym->control<QLabel>(QStringLiteral("lblNoTraining"))->isVisible());
    auto* page = gym->control<QPushButton>(QStringLiteral("cmdNext"));
    EXPECT_EQ(page->text(), QStringLiteral("NON"));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(frame()->sheetKind(), QStringLiteral("TR"));
}

// A name and a way of load typed as markup are shown and printed as typed:
// each sheet draws them as plain text, and its printed page is the page
// printed with every text of the sheet drawn as plain text.
TEST_F(ReprintTest, PrintsANameAndAWayOfLoadTypedAsMarkupAsTyped)
{
    name_ = "<b>bold</b><img src=x>";
    wayOfLoad_ = "<b>2L</b> bottle<img src=x>";
    commitDay(2, 1);
    startTool();
    auto expectPrintedAsTyped = [this](const QString& sheetName, std::initializer_list<const char*> typed) {
        ui::Screen* sheet = screen(sheetName);
        ASSERT_NE(sheet, nullptr) << (messages().empty() ? "" : messages().back().toStdString());
        for (const char* label : typed) {
            auto* shown = sheet->control<QLabel>(QString::fromUtf8(label));
            EXPECT_TRUE(shown->text().contains(QStringLiteral("<b>"))) << label;
            EXPECT_TRUE(test::DrawnAsTyped(*shown)) << label;
        }
        // The first print shows the sheet's way on; the second prints the
        // sheet as it then stays.
        clickToolbar(trainer::ToolbarButton::Print);
        clickToolbar(trainer::ToolbarButton::Print);
        const QImage printed = test::ReadPrintedPage(pdf());
        ASSERT_FALSE(printed.isNull());
        for (QLabel* label : sheet->findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        fs::remove(pdf().toStdString());
        clickToolbar(trainer::ToolbarButton::Print);
        EXPECT_TRUE(test::ReadPrintedPage(pdf()) == printed) << sheetName.toStdString();
    };
    expectPrintedAsTyped(QStringLiteral("frmPrintFloorly"), {"lblTitle", "lblRUp(0)"});
    click(QStringLiteral("frmPrintFloorly"), "cmdEnd");
    expectPrintedAsTyped(QStringLiteral("frmPrint3"), {"lblTitle"});
}

TEST_F(ReprintTest, PrintsEachSheetOnOnePortraitPage)
{
    commitDay(6);
    startTool();

    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf()).pages, 1);
    EXPECT_TRUE(test::ReadPrintedPdf(pdf()).portrait);
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("You have printed out the first page.")));
    EXPECT_TRUE(screen(QStringLiteral("frmPrint"))->control<QPushButton>(QStringLiteral("cmdEnd"))->isVisible());

    click(QStringLiteral("frmPrint"), "cmdEnd");
    fs::remove(pdf().toStdString());
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf()).pages, 1);
    EXPECT_TRUE(test::ReadPrintedPdf(pdf()).portrait);
    ui::Screen* nutrition = screen(QStringLiteral("frmPrint3"));
    EXPECT_TRUE(nutrition->isVisible());
    EXPECT_TRUE(nutrition->control<QPushButton>(QStringLiteral("cmdEnd"))->isVisible());

    // A page the disk has no room for says so, leaves no file, and the sheet
    // comes back; the next Print makes the page.
    fs::remove(pdf().toStdString());
    qint64 room = 1000;
    ui::PdfScreenPrinter failing(pdf(), [&room](const QString& name) -> std::unique_ptr<QFileDevice> {
        return std::make_unique<test::FullDiskFile>(name, room);
    });
    program_.reset();
    program_ = std::make_unique<ReprintProgram>(
        ui::Services{scripted_.messages, scripted_.starter, scripted_.end, scripted_.sound, failing}, folder_.path());
    program_->start();
    settle();
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("The disk is full: ") + pdf() +
                                             QStringLiteral(" cannot be written.")))
        << messages().back().toStdString();
    EXPECT_FALSE(fs::exists(pdf().toStdString()));
    EXPECT_TRUE(screen(QStringLiteral("frmPrint"))->control<QPushButton>(QStringLiteral("cmdEnd"))->isVisible());
    room = 1 << 30;
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf()).pages, 1);
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("You have printed out the first page.")));
}

// A one-page gym sheet's page button reads "NON" here, hidden until a
// print shows it; it gives no hint and turns no page.
TEST_F(ReprintTest, AOnePageGymSheetShowsItsNonButtonAfterPrinting)
{
    commitDay(3);
    startTool();
    ui::Screen* gym = screen(QStringLiteral("frmPrint"));
    ASSERT_NE(gym, nullptr) << (messages().empty() ? "" : messages().back().toStdString());
    auto* cmdNext = gym->control<QPushButton>(QStringLiteral("cmdNext"));
    EXPECT_EQ(cmdNext->text(), QStringLiteral("NON"));
    EXPECT_FALSE(cmdNext->isVisible());

    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_TRUE(cmdNext->isVisible());
    EXPECT_FALSE(messages().back().startsWith(QStringLiteral("You have printed out the first page.")));
    cmdNext->click();
    settle();
    EXPECT_EQ(cmdNext->text(), QStringLiteral("NON"));
}

TEST_F(ReprintTest, AFloorlyDayOpensOnTheFloorlySheet)
{
    commitDay(3, 1);
    startTool();
    ui::Screen* sheet = screen(QStringLiteral("frmPrintFloorly"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(program_->host().isLoaded(QStringLiteral("frmPrint")));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame(*sheet, i), dayFrames_[std::size_t(i)]) << "frame " << i;
    EXPECT_EQ(frame()->sheetKind(), QStringLiteral("TR"));

    // "Training" on the nutrition sheet goes back to the Floorly sheet.
    click(QStringLiteral("frmPrintFloorly"), "cmdEnd");
    click(QStringLiteral("frmPrint3"), "cmdBack");
    EXPECT_TRUE(program_->host().isLoaded(QStringLiteral("frmPrintFloorly")));
}

TEST_F(ReprintTest, ExportsBothFilesThatPalmPdbReadsAndWritesNothingElse)
{
    commitDay(5);
    const fs::path install = scratch() / "Palm" / "Install";
    fs::create_directories(install);
    setInstallFolder(install.string());
    const std::string master = test::DatabaseContent(folder_.file("temp.mdb"));
    startTool();

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    EXPECT_TRUE(shown(QStringLiteral("Please do HotSync")));
    const std::vector<std::string> train = peerRecords(ZUV_PEER_SCRIPT, install / "train.pdb");
    ASSERT_EQ(train.size(), 6u);
    const std::vector<std::string> names = elements(train[0]);
    const std::vector<std::string> first = elements(train[1]);
    ASSERT_EQ(first.size(), names.size());
    std::map<std::string, std::string> row;
    for (std::size_t k = 1; k < names.size(); ++k)
        row[names[k]] = first[k];
    EXPECT_EQ(row["S1"], "48.75"); // the weights the re-printed sheet shows
    EXPECT_EQ(row["Date"], kDirectionText);
    const std::vector<std::string> nutri = peerRecords(ZUV_PEER_SCRIPT, install / "nutri.pdb");
    ASSERT_EQ(nutri.size(), 2u);
    EXPECT_EQ(elements(nutri[1])[2], kDirectionText);
    EXPECT_TRUE(scripted_.starter.starts().empty()); // no install command is set
    EXPECT_FALSE(scripted_.end.ended());
    program_.reset();
    settle();
    EXPECT_EQ(test::DatabaseContent(folder_.file("temp.mdb")), master);
}

// The frame tiles its sheets after the export: the sheet alone keeps the
// size it asks for, on a screen with room for it.
TEST_F(ReprintTest, AfterAnExportTheSheetKeepsItsOwnSize)
{
    commitDay(5);
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    setInstallFolder(install.string());
    startTool();
    frame()->setWindowState(Qt::WindowNoState);
    frame()->resize(2400, 1400);
    QApplication::processEvents();
    QMdiSubWindow* window = program_->host().childWindow(screen(QStringLiteral("frmPrint")));
    ASSERT_NE(window, nullptr);
    const QSize own = window->sizeHint();
    ASSERT_LT(own.width() + 20, frame()->workArea()->viewport()->width()) << "room beside the sheet";
    ASSERT_LT(own.height(), frame()->workArea()->viewport()->height()) << "room below the sheet";

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    ASSERT_TRUE(shown(QStringLiteral("Please do HotSync")));
    EXPECT_EQ(window->geometry(), QRect(QPoint(0, 0), own));
}

TEST_F(ReprintTest, AnExportThatFailsIsNeverReportedAsDone)
{
    commitDay(2);
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    setInstallFolder(install.string());
    fs::remove(folder_.file("dbtext"));
    startTool();

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    EXPECT_FALSE(shown(QStringLiteral("Please do HotSync")));
    EXPECT_TRUE(shown(QStringLiteral("Nothing was handed to the handheld.")));
    EXPECT_FALSE(fs::exists(install / "train.pdb"));
    EXPECT_TRUE(scripted_.starter.starts().empty());
    EXPECT_FALSE(scripted_.end.ended());
}

// A converter that fails for another reason than a full disk: the box
// names the file and the reason first, and nothing is handed over.
TEST_F(ReprintTest, AConverterFailureNamesTheFileAndItsReasonFirst)
{
    commitDay(2);
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    setInstallFolder(install.string());
    test::WriteFailingConverter(folder_.file("dbtext"), test::ConverterStep::Write, "Input/output error (errno 5)");
    startTool();

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    EXPECT_TRUE(messages().back().startsWith(
        QString::fromStdString((work() / "train.pdb").string() +
                               " cannot be written: Input/output error.\nPlease check the disk, then try again.\n"
                               "Nothing was handed to the handheld.\n\n")))
        << messages().back().toStdString();
    EXPECT_TRUE(fs::is_empty(install));
    EXPECT_FALSE(shown(QStringLiteral("Please do HotSync")));
}

// An install folder on a full disk: the box says so first, naming the file
// there, nothing of the send stays in the folder, and the box offers
// another folder. Declined, the same click after room places both files
// whole; accepted, the tool's own chooser takes another folder and the
// files go there.
TEST_F(ReprintTest, AFullInstallFolderKeepsNoFileAndOffersAnother)
{
    commitDay(2);
    test::SmallFileSystem disk(64 << 10);
    const fs::path full = disk.path() / "Install";
    fs::create_directory(full);
    setInstallFolder(full.string());
    disk.fillLeaving(0);
    startTool();
    const auto exportNow = [this] {
        test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
        clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    };

    scripted_.messages.answerNo();
    exportNow();
    EXPECT_EQ(scripted_.messages.unansweredLeft(), 0u);
    EXPECT_TRUE(messages().back().startsWith(
        QString::fromStdString("The disk is full: " + (full / "train.pdb").string() +
                               " cannot be written. Please make room on the disk.\nNothing was handed to the "
                               "handheld.\n\n")))
        << messages().back().toStdString();
    EXPECT_TRUE(fs::is_empty(full));
    EXPECT_FALSE(shown(QStringLiteral("Please do HotSync")));

    disk.makeRoom();
    exportNow();
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("Please do HotSync")));
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, full / "train.pdb").size(), 3u);
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, full / "nutri.pdb").size(), 2u);

    fs::remove(full / "train.pdb");
    fs::remove(full / "nutri.pdb");
    disk.fillLeaving(0);
    const fs::path other = scratch() / "Install";
    fs::create_directories(other);
    scripted_.messages.answerYes();
    test::WhenModal(QStringLiteral("frmPalmConvert"), [&other](QWidget* dialog) {
        test::WhenModal(QStringLiteral("WinSeek2Solo"), [&other](QWidget* chooser) {
            static_cast<sheets::FolderChooser*>(chooser)->showFolder(QString::fromStdString(other.string()));
            test::ClickIn(chooser, "cmdExit");
        });
        test::ClickIn(dialog, "cmdOut");
    });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    EXPECT_TRUE(shown(QStringLiteral("Setting for Palm has been done.")));
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("Please do HotSync")));
    EXPECT_TRUE(fs::is_empty(full));
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, other / "train.pdb").size(), 3u);
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, other / "nutri.pdb").size(), 2u);
    EXPECT_EQ(master().openRecordset("sokutei").field("Biceps").toString(), other.string());
}

TEST_F(ReprintTest, AMissingInstallProgramIsSaidPlainlyAndTheFilesStayPlaced)
{
    commitDay(2);
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    setInstallFolder(install.string());
    sys::SettingsStore settings(QStringLiteral("trainer"));
    settings.write(QStringLiteral("Handheld"), QStringLiteral("InstallCommand"),
                   QString::fromStdString((scratch() / "bin" / "install-to-palm").string()));
    ASSERT_TRUE(settings.flush());
    scripted_.starter.makeAbsent("install-to-palm");
    startTool();

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    EXPECT_TRUE(shown(QStringLiteral("The install command was not started: The program install-to-palm is missing.")));
    EXPECT_TRUE(fs::exists(install / "train.pdb"));
    EXPECT_TRUE(fs::exists(install / "nutri.pdb"));
    EXPECT_FALSE(scripted_.end.ended());
    EXPECT_TRUE(program_->host().isLoaded(QStringLiteral("frmPrint")));
}

TEST_F(ReprintTest, AnUnsetInstallFolderIsChosenOnceAndKeptAsASetting)
{
    commitDay(2);
    setInstallFolder(kNotSet.toStdString());
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    startTool();

    // Cancelled: said plainly, and the tool ends without sending anything.
    test::WhenModal(QStringLiteral("WinSeek2Solo"), [](QWidget* chooser) { test::ClickIn(chooser, "cmdCancel"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    EXPECT_TRUE(shown(QStringLiteral("You need to assign the folder to use PDA. Please restart ZUV.")));
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_FALSE(fs::exists(install / "train.pdb"));
    program_.reset();
    scripted_.end = {};
    startTool();

    exportChoosingFolder(install);
    EXPECT_TRUE(shown(QStringLiteral("Setting for Palm has been done.")));
    EXPECT_TRUE(fs::exists(install / "train.pdb"));
    EXPECT_EQ(master().openRecordset("sokutei").field("Biceps").toString(), install.string());
}

// A day of the main program copies its working copy over temp.mdb when it
// ends: a folder stored meanwhile would be lost, so it is kept for the run.
TEST_F(ReprintTest, AFolderChosenWhileTheMainProgramRunsIsKeptForThisRunNotStored)
{
    commitDay(2);
    setInstallFolder(kNotSet.toStdString());
    const fs::path install = scratch() / "Install";
    fs::create_directories(install);
    sys::SingleInstance mainProgram(QStringLiteral("trainer"), folder_.path());
    ASSERT_FALSE(mainProgram.isSecondCopy());
    const std::string master = test::DatabaseContent(folder_.file("temp.mdb"));
    startTool();

    exportChoosingFolder(install);
    EXPECT_TRUE(
        shown(QStringLiteral("ZUV is running, and a folder stored now would be undone when ZUV ends its day.")));
    EXPECT_FALSE(shown(QStringLiteral("Setting for Palm has been done.")));
    EXPECT_TRUE(fs::exists(install / "train.pdb"));
    EXPECT_EQ(test::DatabaseContent(folder_.file("temp.mdb")), master);

    // The next export of the run goes to the same folder without asking.
    fs::remove(install / "train.pdb");
    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    EXPECT_TRUE(fs::exists(install / "train.pdb"));
    EXPECT_EQ(test::DatabaseContent(folder_.file("temp.mdb")), master);
}

TEST_F(ReprintTest, WithoutACommittedDirectionTheToolSaysSoAndEnds)
{
    startTool(); // a fresh installation: no nutrition direction yet
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(scripted_.end.exitCode(), 0) << "nothing is wrong, there is only nothing to show";
    EXPECT_TRUE(shown(QStringLiteral("There is no direction to print yet.")));
    EXPECT_EQ(program_->host().frame(), nullptr);
    program_.reset();

    // Without its temp.mdb the tool cannot do its work: a failure.
    fs::remove(folder_.file("temp.mdb"));
    scripted_.end = {};
    startTool();
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(scripted_.end.exitCode(), 1);
    EXPECT_FALSE(fs::exists(folder_.file("temp.mdb")));
}

// A folder where temp.mdb belongs is named as a folder, with what to do,
// not taken for a missing file.
TEST_F(ReprintTest, AFolderWhereTempMdbBelongsIsNamed)
{
    fs::remove(folder_.file("temp.mdb"));
    fs::create_directory(folder_.file("temp.mdb"));
    startTool();
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(scripted_.end.exitCode(), 1);
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(message.starts_with("\"temp.mdb\" in " + folder_.path().string() + " is a folder, not a file."))
        << message;
    EXPECT_NE(message.find("put the file temp.mdb in its place"), std::string::npos) << message;
    EXPECT_EQ(message.find("missing"), std::string::npos) << message;
    EXPECT_TRUE(fs::is_directory(folder_.file("temp.mdb")));
}

// A temp.mdb that holds no day because it is damaged is said to be damaged,
// never that there is no direction yet; nothing is written and the tool's
// own copy goes.
class DamagedMaster : public ReprintTest, public ::testing::WithParamInterface<test::DamageCase> {
protected:
    std::vector<std::string> copiesLeft() const
    {
        std::vector<std::string> left;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(work(), ec)) {
            if (entry.path().filename().string().starts_with("lastsheets-"))
                left.push_back(entry.path().filename().string());
        }
        return left;
    }
};

TEST_P(DamagedMaster, SaysTheFileIsDamagedFirstAndEnds)
{
    const test::DamageCase& c = GetParam();
    test::DamageFile(folder_.file("temp.mdb"), c);
    const std::string before = test::DatabaseContent(folder_.file("temp.mdb"));
    startTool();
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(scripted_.end.exitCode(), 1);
    EXPECT_EQ(program_->host().frame(), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(message.starts_with("temp.mdb is damaged.")) << message;
    EXPECT_EQ(message.find("no direction"), std::string::npos) << message;
    if (*c.table != '\0') {
        EXPECT_TRUE(test::Names(message, c.table)) << message;
    }
    EXPECT_EQ(test::DatabaseContent(folder_.file("temp.mdb")), before);
    EXPECT_EQ(copiesLeft(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedMaster,
                         ::testing::Values(test::DamageCase{"ZeroBytes", test::Damage::ZeroBytes},
                                           test::DamageCase{"CutShort", test::Damage::CutShort},
                                           test::DamageCase{"Garbage", test::Damage::Garbage},
                                           test::DamageCase{"NoWorkList", test::Damage::NoTable, "11"},
                                           test::DamageCase{"NoNutritionDirectionTable", test::Damage::NoTable, "18"},
                                           test::DamageCase{"NoSettingsTable", test::Damage::NoTable, "27"},
                                           test::DamageCase{"NoSettingsRow", test::Damage::NoRows, "27"},
                                           test::DamageCase{"EmptyWorkList", test::Damage::NoRows, "11"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run ended by a signal cannot remove its copy; the next run does.
TEST_F(DamagedMaster, ACopyThatARunEndedByASignalLeftIsRemovedByTheNextRun)
{
    fs::create_directories(work());
    std::ofstream(work() / "lastsheets-Ab12Cd") << "a copy of 360 KB";
    std::ofstream(work() / "lastsheets-Ab12Cd-journal") << "its journal";
    startTool();
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(copiesLeft(), std::vector<std::string>{});
}

TEST_F(DamagedMaster, ACopyThatCannotBeWrittenSaysTheDiskIsFull)
{
    const std::string before = test::DatabaseContent(folder_.file("temp.mdb"));
    test::installFaultyFileLayer();
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);
    startTool();
    test::planFault(0, 0, test::Fault::None);
    EXPECT_TRUE(scripted_.end.ended());
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(message.starts_with("The disk is full: the copy of the last direction in the work folder " +
                                    work().string() + " cannot be written."))
        << message;
    EXPECT_EQ(message.find("cannot be read"), std::string::npos) << message;
    EXPECT_EQ(test::DatabaseContent(folder_.file("temp.mdb")), before);
    EXPECT_EQ(copiesLeft(), std::vector<std::string>{});
}

// A planned load the selection never writes (a text, one beyond what the
// field's type holds) is named by the field's one rule, as the trainer
// names it: its row, table, field and value, and temp.mdb, from which the
// tool copies the day, as the file it is corrected in; never the copy.
struct DamagedPlannedLoad {
    const char* name;
    const char* weight; // SQL value
    const char* held;   // as the box names it
};

class ReprintDamagedPlannedLoad : public ReprintTest, public ::testing::WithParamInterface<DamagedPlannedLoad> {};

TEST_P(ReprintDamagedPlannedLoad, IsNamedOnceByItsRuleInTempMdb)
{
    commitDay(6);
    master().execute(std::string(R"(UPDATE "11" SET "Weight" = )") + GetParam().weight +
                     R"( WHERE rowid = (SELECT MIN(rowid) FROM "11"))");
    startTool();
    EXPECT_EQ(screen(QStringLiteral("frmPrint")), nullptr);
    EXPECT_EQ(messages(), std::vector<QString>{QString::fromStdString(
                              std::string("The first row of table \"11\" holds ") + GetParam().held +
                              " in its field \"Weight\", where a number from 0 to 9999999 belongs. Please correct it "
                              "in temp.mdb with a database tool, then try again.")});
}

INSTANTIATE_TEST_SUITE_P(Cases, ReprintDamagedPlannedLoad,
                         ::testing::Values(DamagedPlannedLoad{"Text", "'heavy'", "\"heavy\""},
                                           DamagedPlannedLoad{"BeyondSingle", "1e308", "\"1E+308\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A direction's meal grams another program damaged are named where the
// nutrition sheet would show them, never drawn as a number cut short or as
// a meal of 0 g; the workout sheet stays.
struct DamagedMeal {
    const char* name;
    const char* set;   // SQL assignments on the last "18" row
    const char* field; // the field the message names
};

void PrintTo(const DamagedMeal& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedMeals : public ReprintTest, public ::testing::WithParamInterface<DamagedMeal> {};

TEST_P(DamagedMeals, AreNamedAndTheWorkoutSheetStays)
{
    const DamagedMeal& c = GetParam();
    commitDay(2);
    master().execute(std::string(R"(UPDATE "18" SET )") + c.set + R"( WHERE rowid = (SELECT max(rowid) FROM "18"))");
    startTool();
    ASSERT_NE(screen(QStringLiteral("frmPrint")), nullptr);
    click(QStringLiteral("frmPrint"), "cmdEnd");
    EXPECT_EQ(screen(QStringLiteral("frmPrint3")), nullptr);
    ASSERT_NE(screen(QStringLiteral("frmPrint")), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(test::Names(message, "18")) << message;
    EXPECT_TRUE(test::Names(message, c.field)) << message;
    EXPECT_NE(message.find("Please correct it in temp.mdb"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedMeals,
    ::testing::Values(DamagedMeal{"ProteinBeyondAnyMeal", R"("P1" = 1e308)", "P1"},
                      DamagedMeal{"FatBelowAnyMeal", R"("F7" = -1e300)", "F7"},
                      DamagedMeal{"EveryMealEmpty",
                                  R"("P1" = NULL, "P2" = NULL, "P3" = NULL, "P4" = NULL, "P5" = NULL, "P6" = NULL,)"
                                  R"( "P7" = NULL, "P8" = NULL, "c1" = NULL, "c2" = NULL, "c3" = NULL, "c4" = NULL,)"
                                  R"( "c5" = NULL, "c6" = NULL, "c7" = NULL, "c8" = NULL, "f1" = NULL, "f2" = NULL,)"
                                  R"( "f3" = NULL, "f4" = NULL, "F5" = NULL, "F6" = NULL, "F7" = NULL, "F8" = NULL)",
                                  "P1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReprintTest, ClosingTheFrameSaysHowToComeBackAndEnds)
{
    commitDay(2);
    startTool();
    frame()->close();
    settle();
    EXPECT_TRUE(shown(QStringLiteral("Please do not quit the program on the way")));
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_TRUE(scripted_.starter.starts().empty());
}

} // namespace
} // namespace zuv::lastsheets
