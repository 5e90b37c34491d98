// The main window's toolbar on the sheets and feedback screens, headless:
// printing into a PDF file, the folder choosers on real folders, and the
// handheld transfer through the real component and converter, checked
// against Perl's Palm::PDB as the handheld's side.
#include "palm_peer.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/system/settings_store.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "program_run.h"
#include "tests/support/event_wait.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/full_disk_file.h"
#include "tests/support/installation_folder.h"
#include "tests/support/modal_window.h"
#include "tests/support/printed_pdf.h"
#include "tests/support/small_file_system.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/trainer_program.h"
#include "trainer/sheets/frm_palm_convert2.h"
#include "trainer/sheets/handheld_import.h"
#include "trainer/sheets/sheet_screens.h"
#include "trainer/sheets/win_seek.h"
#include "trainer/workout/feedback_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

namespace zuv::sheets {
namespace {

namespace fs = std::filesystem;
using basic::DateSerial;
using handheld::test::elements;
using handheld::test::hex;
using handheld::test::peerRecords;
using handheld::test::runProgram;
using namespace std::string_literals;

const basic::Date kToday = DateSerial(2026, 3, 10);
const basic::Date kDirectionDay = DateSerial(2026, 3, 9);
const std::string kDirectionText = "2026/03/09";
// A value no text form may change on its way to the handheld and back.
const std::string kAwkwardName = "Curl \"21s\" \\ back\nslash";

std::string record(const std::vector<std::string>& values)
{
    std::string data;
    for (const std::string& v : values)
        data += v + '\0';
    return data;
}

// Notes whether the import dialog comes up while it lives, and closes it
// through Convert if it does, so a test never waits on it.
class DialogWatch {
public:
    DialogWatch()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->objectName() == QStringLiteral("frmPalmConvert2")) {
                opened_ = true;
                test::ClickIn(modal, "cmdOK");
            }
        });
        poll_.start(5);
    }
    bool opened() const { return opened_; }

private:
    QTimer poll_;
    bool opened_ = false;
};

class HandheldTransferTest : public ::testing::Test {
protected:
    HandheldTransferTest() : scripted_(QString::fromStdString((scratch() / "sheet.pdf").string())), run_(folder_.path())
    {
        moveWorkFolder(scratch() / "work");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(scratch().string()));
        fs::copy_file(ZUV_DBTEXT, folder_.file("dbtext"));
        fs::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"));
        run_.gDatabaseName = "123.mdb";
        run_.gMasterDatabaseName = "temp.mdb";
        today_.emplace(kToday);

        db::Database d = working();
        db::Recordset log = d.openRecordset("16");
        log.addNew();
        log.setField("Date", kDirectionDay);
        log.update();
        db::Recordset direction = d.openRecordset("18");
        direction.addNew();
        direction.setField("Date", kDirectionDay);
        direction.setField("Mtime", int16_t{3});
        direction.setField("P1", 40.0);
        direction.setField("Tcal", 1200.0);
        direction.update();
        db::Recordset handheld = d.openRecordset("181");
        handheld.addNew();
        handheld.setField("ID", int16_t{1});
        handheld.setField("Date", kDirectionDay);
        handheld.setField("P1", int16_t{40});
        handheld.setField("Tcal", int16_t{1200});
        handheld.update();
    }
    ~HandheldTransferTest() override
    {
        host_.reset();
        settle();
        qunsetenv("ZUV_WORK_DIR");
    }

    fs::path scratch() const { return fs::path(scratch_.path().toStdString()); }
    fs::path work() const { return work_; }
    void moveWorkFolder(const fs::path& folder)
    {
        work_ = folder;
        qputenv("ZUV_WORK_DIR", QByteArray::fromStdString(work_.string()));
    }
    db::Database working() { return db::Database::open(folder_.file("123.mdb")); }

    // The main program's screens on scripted services; a real program
    // starter or another printer where a test gives one.
    void startHost(sys::ProgramStarter* starter = nullptr, ui::ScreenPrinter* printer = nullptr)
    {
        ui::Services services = scripted_.services();
        host_ = std::make_unique<ui::ScreenHost>(
            ui::Services{services.messages, starter != nullptr ? *starter : services.starter, services.end,
                         services.sound, printer != nullptr ? *printer : services.printer});
        trainer::ScreenRegistry registry;
        trainer::RegisterFrameScreens(registry);
        RegisterSheetScreens(registry);
        workout::RegisterFeedbackScreens(registry);
        registry.defineIn(*host_, run_);
    }

    // The day's work list, `count` exercises of the catalogue, each with its
    // handheld row; the first handheld row carries `firstName` where one is
    // given, else its exercise's name as the direction writes it.
    void setWorkList(int count, const std::string& firstName = {})
    {
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        db::Recordset handheld = d.openRecordset("111");
        while (list.recordCount() > 0) {
            list.moveFirst();
            list.deleteCurrent();
            list.requery();
        }
        db::Recordset catalogue = d.openRecordset("15");
        catalogue.moveFirst();
        for (int i = 0; i < count; ++i, catalogue.moveNext()) {
            list.addNew();
            list.setField("ID", int16_t(i + 1));
            list.setField("Tname", catalogue.field("Tname"));
            list.setField("Weight", 100.0f);
            list.setField("Tmethod", "Straight");
            list.setField("MeasureW", "kg(kilogram)");
            list.update();
            handheld.addNew();
            handheld.setField("ID", int16_t(i + 1));
            handheld.setField("ExNum", int16_t(i + 1));
            handheld.setField("TName", i == 0 && !firstName.empty() ? firstName : catalogue.field("Tname").toString());
            handheld.setField("MeasureW", "kg(kilogram)");
            handheld.setField("Date", kDirectionText);
            handheld.update();
        }
    }

    // The name of exercise i of the work list.
    std::string exerciseName(int i)
    {
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        list.moveFirst();
        for (int k = 0; k < i; ++k)
            list.moveNext();
        return list.field("Tname").toString();
    }
    // The record of exercise i of the work list in a handheld file, as the
    // export writes it: the key, then the 20 fields of "111".
    std::vector<std::string> trainingRecord(int i, const std::string& sin1 = "60", const std::string& rin1 = "10")
    {
        return {std::to_string(i + 1),
                std::to_string(i + 1),
                std::to_string(i + 1),
                exerciseName(i),
                "Straight",
                "60",
                "60",
                "60",
                "10",
                "10",
                "10",
                sin1,
                "",
                "",
                rin1,
                "",
                "",
                "Quads",
                "90",
                "kg(kilogram)",
                kDirectionText};
    }
    static std::vector<std::string> trainingNames()
    {
        return {"1",    "ID",   "ExNum", "TName", "TMethod", "S1",   "S2",         "S3",       "R1",       "R2",  "R3",
                "Sin1", "Sin2", "Sin3",  "Rin1",  "Rin2",    "Rin3", "TargetPart", "Tbetween", "MeasureW", "Date"};
    }

    // Both handheld folders chosen, as real folders.
    void setFolders(const std::string& installName = "Install")
    {
        backup_ = scratch() / "Palm" / "Backup";
        fs::create_directories(backup_);
        run_.gPalmBackupFolder = backup_.string();
        storeFolder("Chest", backup_);
        fs::create_directories(scratch() / "Palm" / installName);
        moveInstallFolder(scratch() / "Palm" / installName);
    }
    // The install folder chosen, as the day's chooser stores it.
    void moveInstallFolder(const fs::path& folder)
    {
        install_ = folder;
        run_.gPalmDesktopFolder = install_.string();
        storeFolder("Biceps", install_);
    }
    void storeFolder(const char* field, const fs::path& folder)
    {
        db::Database d = working();
        db::Recordset setup = d.openRecordset("sokutei");
        setup.moveFirst();
        setup.edit();
        setup.setField(field, folder.string());
        setup.update();
    }

    // The 24 gram boxes of the nutrition feedback sheet, meal by meal.
    static QStringList gramBoxTexts(ui::Screen* feedback)
    {
        QStringList texts;
        for (int m = 0; m < 8; ++m) {
            for (const char* box : {"txtP", "txtC", "txtF"})
                texts << feedback->control<QLineEdit>(QString::fromLatin1(box), m)->text();
        }
        return texts;
    }
    ui::Screen* load(const QString& name)
    {
        ui::Screen* s = host_->load(name);
        settle();
        return s;
    }
    // The feedback page `page` for an import that is to be refused, `shown`
    // (the page up before, or none) unloaded. Only the nutrition page comes
    // first, as leaving the training page books the day; it gets a figure of
    // the user's own, which a refused import must keep.
    ui::Screen* pageForARefusal(ui::Screen* shown, const char* page)
    {
        const QString name = QString::fromLatin1(page);
        if (shown != nullptr && shown->objectName() == name)
            return shown;
        if (shown != nullptr)
            host_->unload(shown->objectName());
        ui::Screen* feedback = load(name);
        if (name == QStringLiteral("frmPrint4"))
            feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->setText(QStringLiteral("33"));
        return feedback;
    }
    // A refused import took nothing: the gram boxes of a nutrition page read
    // `gramsBefore`, no set of the day is booked, and Palm to ZUV can be
    // clicked again.
    void expectNothingTaken(ui::Screen* feedback, const QStringList& gramsBefore)
    {
        if (feedback->objectName() == QStringLiteral("frmPrint4")) {
            EXPECT_EQ(gramBoxTexts(feedback), gramsBefore);
        }
        EXPECT_TRUE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        for (list.moveFirst(); !list.eof(); list.moveNext())
            EXPECT_EQ(list.field("Sin1").toDouble(), 0);
    }
    trainer::frmParent* mainWindow() const { return qobject_cast<trainer::frmParent*>(host_->frame()); }
    void clickToolbar(trainer::ToolbarButton which)
    {
        mainWindow()->toolbarButton(which)->click();
        settle();
    }
    // ZUV to Palm from `sheet`, the chosen handheld folder moved onto the
    // full `disk`: Yes to choosing another folder, and `other` chosen.
    // Returns the full folder.
    fs::path sendToAnotherFolderThanAFullOne(test::SmallFileSystem& disk, const QString& sheet, const fs::path& other)
    {
        const fs::path full = disk.path() / "Install";
        fs::create_directory(full);
        moveInstallFolder(full);
        disk.fillLeaving(0);
        startHost();
        load(sheet);
        scripted_.messages.answerYes();
        test::WhenModal(QStringLiteral("frmPalmConvert"), [&other](QWidget* dialog) {
            test::WhenModal(QStringLiteral("WinSeek2"), [&other](QWidget* chooser) {
                static_cast<FolderChooser*>(chooser)->showFolder(QString::fromStdString(other.string()));
                test::ClickIn(chooser, "cmdExit");
            });
            test::ClickIn(dialog, "cmdOut");
        });
        clickToolbar(trainer::ToolbarButton::ZuvToPalm);
        return full;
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

    // The handheld's files and exchange texts left in the work folder.
    std::vector<std::string> leftInWork() const
    {
        std::vector<std::string> left;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(work(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("train") || name.starts_with("nutri"))
                left.push_back(name);
        }
        return left;
    }
    // The folder's files, by name, without the one that fills a small disk.
    static std::vector<std::string> filesIn(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != ".filler")
                names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string bytesOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A nutrition backup of the day's direction date or another, with the
    // same grams for every meal.
    // The nutrition backup's records: its field names, then the day's
    // entries, each meal's figure (meal 1 to 8, nutrient 'P', 'C' or 'F') by
    // `grams`; a figure of none is left out, as by a record cut short of it.
    static std::vector<std::string>
    nutritionRecords(const std::function<std::optional<std::string>(int meal, char nutrient)>& grams,
                     const std::string& date = kDirectionText)
    {
        std::vector<std::string> fields{"1", "ID", "Date"};
        std::vector<std::string> values{"1", "1", date};
        for (int m = 1; m <= 8; ++m) {
            for (const char n : {'P', 'C', 'F'}) {
                fields.push_back(n + std::to_string(m) + "in");
                if (const std::optional<std::string> figure = grams(m, n))
                    values.push_back(*figure);
            }
        }
        return {record(fields), record(values)};
    }
    void writeNutritionBackup(const std::string& date, const std::string& grams)
    {
        peerWrite(backup_ / "nutri_pdb.PDB", "nutri.pdb", nutritionRecords([&](int, char) { return grams; }, date));
    }

    // Another program's database in the backup folder, written by our own
    // converter from its text form: an address book, a record per card,
    // each entry of a card (in the text form's escapes) ending in a zero.
    static void writeAddressBook(const fs::path& file, const std::vector<std::string>& cards)
    {
        std::string text = "\"AddressDB\"; 0x8; 0;\n"
                           "2026-03-01 08:00:00; 2026-03-09 20:15:00; 2026-03-09 20:15:00; 7;\n"
                           "\"DATA\"; \"addr\";\n" +
                           std::to_string(cards.size()) + ";\n";
        for (const std::string& card : cards)
            text += "0x40; \"" + card + "\";\n";
        const auto written = runProgram({ZUV_DBTEXT, "-w", file.string()}, text);
        ASSERT_EQ(written.exitCode, 0) << written.out << written.err;
    }

    // Palm::PDB's reading of a file: one line per header value, one per record.
    // A HotSync backup written by Palm::PDB.
    static void peerWrite(const fs::path& file, const std::string& name, const std::vector<std::string>& records)
    {
        std::string description = "name " + hex(name) + "\nattributes 8\nversion 0\nmodnum 2\ntype " + hex("data") +
                                  "\ncreator " + hex("zuvP") + "\n";
        for (const std::string& r : records)
            description += "record 64 " + hex(r) + "\n";
        const auto written = runProgram({"perl", ZUV_PEER_SCRIPT, "write", file.string()}, description);
        ASSERT_EQ(written.exitCode, 0) << written.err;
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
    trainer::RunState run_;
    std::optional<sys::FixedToday> today_;
    std::unique_ptr<ui::ScreenHost> host_;
    fs::path work_;
    fs::path backup_;
    fs::path install_;
};

TEST_F(HandheldTransferTest, PrintsTheGymSheetOnOnePortraitPageWithThePageHint)
{
    setWorkList(6);
    startHost();
    ui::Screen* sheet = load(QStringLiteral("frmPrint"));
    auto* cmdNext = sheet->control<QPushButton>(QStringLiteral("cmdNext"));
    auto* cmdEnd = sheet->control<QPushButton>(QStringLiteral("cmdEnd"));
    const QString pdf = QString::fromStdString((scratch() / "sheet.pdf").string());

    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf).pages, 1);
    EXPECT_TRUE(test::ReadPrintedPdf(pdf).portrait);
    const QString hint = QStringLiteral("You have printed out the first page.");
    EXPECT_EQ(messages().front(), QStringLiteral("After you check the printer(power, paper[A4]), please click [OK]."));
    EXPECT_TRUE(messages().back().startsWith(hint));
    EXPECT_TRUE(cmdNext->isVisible());
    EXPECT_TRUE(cmdEnd->isVisible());

    // The second page: no hint once it has been shown.
    cmdNext->click();
    settle();
    fs::remove(pdf.toStdString());
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf).pages, 1);
    EXPECT_FALSE(messages().back().startsWith(hint));
}

TEST_F(HandheldTransferTest, APageSavedAsAFileSaysWhereTheFileIs)
{
    setWorkList(2);
    startHost();
    load(QStringLiteral("frmPrint3"));
    clickToolbar(trainer::ToolbarButton::Print);
    const QString pdf = QString::fromStdString((scratch() / "sheet.pdf").string());
    EXPECT_TRUE(shown(QStringLiteral("The sheet is saved in the PDF file\r\n") + pdf));
}

TEST_F(HandheldTransferTest, PrintsTheNutritionSheetWithoutItsButtonsAndKeepsDontPrint)
{
    setWorkList(2);
    startHost();
    ui::Screen* sheet = load(QStringLiteral("frmPrint3"));
    sheet->control<QRadioButton>(QStringLiteral("Option3"), 4)->click();
    settle();
    const QString pdf = QString::fromStdString((scratch() / "sheet.pdf").string());

    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(test::ReadPrintedPdf(pdf).pages, 1);
    EXPECT_TRUE(test::ReadPrintedPdf(pdf).portrait);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->control<QWidget>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(sheet->control<QWidget>(QStringLiteral("cmdEnd"))->isVisible());
    EXPECT_FALSE(sheet->control<QWidget>(QStringLiteral("DBGrid1"))->isVisible());
}

// Tells the test what the sheet shows while it is printed, and prints.
class LookingPrinter final : public ui::ScreenPrinter {
public:
    explicit LookingPrinter(std::function<void(QWidget&)> look) : look_(std::move(look)) {}
    ui::PrintResult print(QWidget& screen) override
    {
        look_(screen);
        return ui::PrintResult::Printed;
    }
    QString savedFile() const override { return {}; } // a printer, not a file
    ui::PrintFailure failure() const override { return {}; }

private:
    std::function<void(QWidget&)> look_;
};

// The nutrition sheet's note asks for handwriting: it is on the paper only.
TEST_F(HandheldTransferTest, TheNutritionNoteIsOnThePrintedPageOnly)
{
    setWorkList(2);
    std::optional<bool> noteOnPaper;
    LookingPrinter printer([&](QWidget& sheet) {
        noteOnPaper = sheet.findChild<QWidget*>(QStringLiteral("Label8(1)"))->isVisibleTo(&sheet);
    });
    startHost(nullptr, &printer);
    ui::Screen* sheet = load(QStringLiteral("frmPrint3"));
    QWidget* note = sheet->control<QWidget>(QStringLiteral("Label8(1)"));
    EXPECT_EQ(sheet->control<QLabel>(QStringLiteral("Label8(1)"))->text(),
              QStringLiteral("Please write each amount of nutrition you actually had today."));
    EXPECT_FALSE(note->isVisible());

    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(noteOnPaper, true);
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(sheet->isVisible());
}

// After a print the page button is there on a one-page sheet too, saying
// there is no next page, and a click on it turns none.
TEST_F(HandheldTransferTest, AOnePageSheetShowsItsPageButtonAfterPrinting)
{
    setWorkList(2);
    LookingPrinter printer([](QWidget&) {});
    startHost(nullptr, &printer);
    ui::Screen* sheet = load(QStringLiteral("frmPrint"));
    auto* cmdNext = sheet->control<QPushButton>(QStringLiteral("cmdNext"));
    EXPECT_FALSE(cmdNext->isVisible());

    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_TRUE(cmdNext->isVisible());
    EXPECT_EQ(cmdNext->text(), QStringLiteral("no next"));
    EXPECT_FALSE(shown(QStringLiteral("You have printed out the first page.")));
    const QString first = sheet->control<QLabel>(QStringLiteral("lblExName"), 0)->text();
    cmdNext->click();
    settle();
    EXPECT_EQ(cmdNext->text(), QStringLiteral("no next"));
    EXPECT_EQ(sheet->control<QLabel>(QStringLiteral("lblExName"), 0)->text(), first);
}

// A printer that cannot take the page.
class JammedPrinter final : public ui::ScreenPrinter {
public:
    ui::PrintResult print(QWidget&) override { return ui::PrintResult::Failed; }
    QString savedFile() const override { return {}; }
    ui::PrintFailure failure() const override { return {}; }
};

TEST_F(HandheldTransferTest, APrinterThatFailsIsNotReadyAndTheSheetComesBack)
{
    JammedPrinter failing;
    setWorkList(2);
    startHost(nullptr, &failing);
    ui::Screen* sheet = load(QStringLiteral("frmPrint"));
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(messages().back(), QStringLiteral("Printer is not ready."));
    EXPECT_TRUE(sheet->control<QPushButton>(QStringLiteral("cmdEnd"))->isVisible());
}

// A page the disk had no room for did not reach its file: the box says so,
// the disk first, and never that the sheet is saved; no file is left, the
// page does not count as printed, and the next Print prints it, with the
// hint that a second page gives the first time it is printed.
TEST_F(HandheldTransferTest, APageThatDidNotReachItsFileIsNotPrintedAndTheNextPrintMakesIt)
{
    setWorkList(6);
    const QString pdf = QString::fromStdString((scratch() / "sheet.pdf").string());
    qint64 room = 1000;
    ui::PdfScreenPrinter printer(pdf, [&room](const QString& name) -> std::unique_ptr<QFileDevice> {
        return std::make_unique<test::FullDiskFile>(name, room);
    });
    startHost(nullptr, &printer);
    ui::Screen* sheet = load(QStringLiteral("frmPrint"));
    auto* cmdNext = sheet->control<QPushButton>(QStringLiteral("cmdNext"));
    cmdNext->click();
    settle();
    const auto files = [this] { return std::set<fs::path>(fs::directory_iterator(scratch()), {}); };
    const std::set<fs::path> before = files();

    clickToolbar(trainer::ToolbarButton::Print);
    const QString checkPrinter = QStringLiteral("After you check the printer(power, paper[A4]), please click [OK].");
    EXPECT_EQ(messages(), (std::vector<QString>{checkPrinter, QStringLiteral("The disk is full: ") + pdf +
                                                                  QStringLiteral(" cannot be written. Please make room "
                                                                                 "on the disk. The sheet is not saved. "
                                                                                 "Please click [Print] to save it "
                                                                                 "again.\n\n") +
                                                                  QString::fromUtf8(std::strerror(ENOSPC)) + "."}));
    EXPECT_EQ(files(), before) << "a file was left";
    EXPECT_TRUE(cmdNext->isVisible());
    EXPECT_TRUE(sheet->control<QPushButton>(QStringLiteral("cmdEnd"))->isVisible());

    room = 1 << 30;
    clickToolbar(trainer::ToolbarButton::Print);
    EXPECT_EQ(messages().size(), 5u);
    EXPECT_EQ(messages()[2], checkPrinter);
    EXPECT_EQ(messages()[3], QStringLiteral("The sheet is saved in the PDF file\r\n") + pdf);
    EXPECT_TRUE(messages()[4].startsWith(QStringLiteral("You have printed out the first page.")))
        << messages()[4].toStdString();
    EXPECT_EQ(test::ReadPrintedPdf(pdf).pages, 1);
}

TEST_F(HandheldTransferTest, ChoosersAcceptOnlyTheirFoldersAndStoreTheChoice)
{
    startHost();
    const fs::path backup = scratch() / "Palm" / "User" / "Backup";
    const fs::path backups = scratch() / "Palm" / "User" / "Backups";
    fs::create_directories(backup);
    fs::create_directories(backups);
    {
        WinSeek chooser(run_, scripted_.messages);
        auto* ok = chooser.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        chooser.showFolder(QString::fromStdString(backups.string()));
        EXPECT_FALSE(ok->isEnabled());
        chooser.showFolder(QString::fromStdString(backup.string()));
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
    }
    EXPECT_EQ(run_.gPalmBackupFolder, backup.string());
    EXPECT_EQ(working().openRecordset("sokutei").field("Chest").toString(), backup.string());

    const std::string before = working().openRecordset("sokutei").field("Biceps").toString();
    run_.gPalmDesktopFolder = before;
    {
        WinSeek2 chooser(run_, scripted_.messages);
        auto* ok = chooser.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        chooser.showFolder(QString::fromStdString(backups.string()));
        EXPECT_TRUE(ok->isEnabled()); // any folder the user may write into
        chooser.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    }
    EXPECT_EQ(run_.gPalmDesktopFolder, before);
    EXPECT_EQ(working().openRecordset("sokutei").field("Biceps").toString(), before);

    // The reopened chooser starts in the chosen folder, OK already enabled.
    WinSeek again(run_, scripted_.messages);
    EXPECT_EQ(again.folder().toStdString(), backup.string());
    EXPECT_TRUE(again.findChild<QPushButton*>(QStringLiteral("cmdExit"))->isEnabled());
}

// The day's chooser writes the working copy, and names it.
TEST_F(HandheldTransferTest, AFolderTheDayCannotStoreIsToldWithTheWorkingCopysCause)
{
    test::installFaultyFileLayer();
    startHost();
    const fs::path backup = scratch() / "Palm" / "User" / "Backup";
    fs::create_directories(backup);
    WinSeek chooser(run_, scripted_.messages);
    chooser.showFolder(QString::fromStdString(backup.string()));
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);
    chooser.findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    test::planFault(0, 0, test::Fault::None);
    EXPECT_NE(chooser.result(), QDialog::Accepted);
    ASSERT_FALSE(messages().empty());
    EXPECT_TRUE(messages().back().startsWith(
        QStringLiteral("The folder could not be stored; it stays chosen in this window. The disk is full: 123.mdb "
                       "cannot be written. Please make room on the disk. Then click [OK] to try again.\n\n")))
        << messages().back().toStdString();
}

TEST_F(HandheldTransferTest, TransferWithoutABackupFolderOpensItsChooserAndStopsOnCancel)
{
    setWorkList(2);
    startHost();
    load(QStringLiteral("frmPrint"));
    run_.gPalmBackupFolder = "Not set yet: choose the HotSync backup folder";
    bool chooserShown = false;
    test::WhenModal(QStringLiteral("WinSeek"), [&](QWidget* chooser) {
        chooserShown = true;
        test::ClickIn(chooser, "cmdCancel");
    });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    EXPECT_TRUE(chooserShown);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(fs::exists(work() / "train.pdb"));
}

TEST_F(HandheldTransferTest, AfterTheExportEveryButtonOfTheTiledSheetsIsReachable)
{
    setWorkList(5);
    setFolders();
    startHost();
    load(QStringLiteral("frmPrint"));
    host_->screen(QStringLiteral("frmPrint"))->control<QPushButton>(QStringLiteral("cmdEnd"))->click();
    settle();
    ASSERT_TRUE(host_->isLoaded(QStringLiteral("frmPrint3")));

    // A screen as wide as the sheets, as the desktop's usually is.
    mainWindow()->setWindowState(Qt::WindowNoState);
    mainWindow()->resize(1280, 1024);
    QApplication::processEvents();

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    ASSERT_EQ(host_->loadedScreens(), QStringList({"frmParent", "frmPrint3", "frmPrint"}));

    QWidget* area = mainWindow()->workArea()->viewport();
    // Tiled one above the other, each sheet within the work area's width:
    // the buttons along its top are in view at once.
    for (const QString& name : {QStringLiteral("frmPrint3"), QStringLiteral("frmPrint")}) {
        ui::Screen* sheet = host_->screen(name);
        EXPECT_LE(host_->childWindow(sheet)->width(), area->width()) << name.toStdString();
        for (const char* top : {"cmdEnd", "cmdNext", "cmdBack"}) {
            auto* button = sheet->findChild<QPushButton*>(QString::fromUtf8(top));
            if (button == nullptr || !button->isVisibleTo(sheet))
                continue;
            const QRect shown(button->mapTo(area, QPoint(0, 0)), button->size());
            EXPECT_TRUE(area->rect().contains(shown)) << name.toStdString() << " " << top << " is in view";
        }
    }
    // Every button of either can be scrolled into view.
    for (const QString& name : {QStringLiteral("frmPrint3"), QStringLiteral("frmPrint")}) {
        ui::Screen* sheet = host_->screen(name);
        QMdiSubWindow* window = host_->childWindow(sheet);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(area->rect().contains(window->geometry())) << name.toStdString() << " lies in the work area";
        auto* scroller = qobject_cast<QScrollArea*>(window->widget());
        ASSERT_NE(scroller, nullptr);
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(sheet))
                continue;
            scroller->ensureWidgetVisible(button, 0, 0);
            QApplication::processEvents();
            const QRect shown(button->mapTo(area, QPoint(0, 0)), button->size());
            EXPECT_TRUE(area->rect().contains(shown))
                << name.toStdString() << " " << button->objectName().toStdString() << " can be brought into view";
        }
    }
}

// A transfer tiles the main window's sheets again. A sheet alone keeps the
// size it asks for, on a screen with room for it: no empty ground of its
// window stands beside it, and the work area's own black shows there.
struct TransferCase {
    const char* name;
    const char* screen;
    trainer::ToolbarButton button;
    const char* dialog;
    const char* convert; // the dialog's one way out
};

void PrintTo(const TransferCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransferOnAWideScreen : public HandheldTransferTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferOnAWideScreen, TheSheetKeepsItsOwnSize)
{
    const TransferCase& c = GetParam();
    setWorkList(5);
    setFolders();
    writeNutritionBackup(kDirectionText, "10");
    startHost();
    ui::Screen* sheet = load(QString::fromUtf8(c.screen));
    mainWindow()->setWindowState(Qt::WindowNoState);
    mainWindow()->resize(2400, 1400);
    QApplication::processEvents();
    QMdiSubWindow* window = host_->childWindow(sheet);
    QWidget* area = mainWindow()->workArea()->viewport();
    const QSize own = window->sizeHint();
    ASSERT_LT(own.width() + 20, area->width()) << "room beside the sheet";
    ASSERT_LT(own.height(), area->height()) << "room below the sheet";

    const QString convert = QString::fromUtf8(c.convert);
    test::WhenModal(QString::fromUtf8(c.dialog),
                    [convert](QWidget* dialog) { test::ClickIn(dialog, convert.toUtf8().constData()); });
    clickToolbar(c.button);
    QApplication::processEvents();

    ASSERT_EQ(host_->childWindow(sheet), window);
    EXPECT_EQ(window->geometry(), QRect(QPoint(0, 0), own));
    const QImage drawn = area->grab().toImage();
    EXPECT_EQ(QColor(drawn.pixel(own.width() + 10, own.height() / 2)), QColor(Qt::black))
        << "the work area beside the sheet";
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferOnAWideScreen,
                         ::testing::Values(TransferCase{"ToTheHandheldFromTheSheet", "frmPrint",
                                                        trainer::ToolbarButton::ZuvToPalm, "frmPalmConvert", "cmdOut"},
                                           TransferCase{"FromTheHandheldOnTheNutritionFeedback", "frmPrint4",
                                                        trainer::ToolbarButton::PalmToZuv, "frmPalmConvert2", "cmdOK"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A Floorly day sends its nutrition menu alone: an earlier day's training
// file does not go to the handheld with it.
TEST_F(HandheldTransferTest, AFloorlyDaySendsTheNutritionMenuAlone)
{
    setWorkList(2);
    setFolders();
    run_.gFloorlyMode = 1;
    std::ofstream(install_ / "train.pdb") << "an earlier day's";
    startHost();
    load(QStringLiteral("frmPrintFloorly"));

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    EXPECT_TRUE(shown(QStringLiteral("Floorly exercises are not transferred to PDA. Only nutrition menu is "
                                     "transferred today.")));
    EXPECT_FALSE(shown(QStringLiteral("train.pdb")));
    EXPECT_TRUE(
        shown(QStringLiteral("Please do HotSync: nutri.pdb is in\r\n") + QString::fromStdString(install_.string())));
    EXPECT_TRUE(shown(QStringLiteral("No install command is set, so the file waits there for HotSync.")));
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, install_ / "nutri.pdb").size(), 2u);
    EXPECT_FALSE(fs::exists(install_ / "train.pdb"));
}

// The disk is full as the day's file is written: one box, the cause first,
// naming the file that was written, and nothing is handed over.
TEST_F(HandheldTransferTest, AFullDiskIsToldInOneBoxWithTheFileItStopped)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 1 ? "Floorly" : "gym");
        setWorkList(2);
        setFolders();
        run_.gFloorlyMode = mode;
        fs::create_directories(work());
        const char* stopped = mode == 1 ? "nutri" : "train";
        // Whatever is written to it meets a full disk.
        fs::create_symlink("/dev/full", work() / (std::string(stopped) + ".tmp"));
        std::ofstream(install_ / "train.pdb") << "an earlier day's";
        std::ofstream(install_ / "nutri.pdb") << "an earlier day's";
        startHost();
        load(mode == 1 ? QStringLiteral("frmPrintFloorly") : QStringLiteral("frmPrint"));
        const std::size_t told = messages().size();

        test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
        clickToolbar(trainer::ToolbarButton::ZuvToPalm);

        ASSERT_EQ(messages().size(), told + 1) << messages().back().toStdString();
        const QString box = messages().back();
        EXPECT_TRUE(box.startsWith(QStringLiteral("The disk is full: %1 cannot be written. Please make room on the "
                                                  "disk.\nThen try again.\nNothing was handed to the handheld.\n\n")
                                       .arg(QString::fromStdString((work() / stopped).string()) + ".pdb")))
            << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("(error 61)"))) << box.toStdString();
        EXPECT_FALSE(fs::exists(install_ / "train.pdb"));
        EXPECT_FALSE(fs::exists(install_ / "nutri.pdb"));
        host_.reset();
        settle();
        fs::remove(work() / (std::string(stopped) + ".tmp"));
    }
}

// The transfer where a disk fills: the handheld folder, or the work folder
// where the files are written first, with no room at all or with a little,
// on a gym day and on a Floorly day. Each box says its cause first, naming
// the file; where the send fails no file of it stays in the handheld folder
// (nor an earlier day's) and none is left half written in the work folder.
// After room the same click hands the files over whole.
enum class FullFolder { Handheld, Work };

struct FullDiskCase {
    const char* name;
    FullFolder full;
    std::uintmax_t room; // bytes left on its disk
    bool floorly;
    std::vector<std::string> boxes;      // each box's first line
    std::string told;                    // a piece of the last box
    bool offersAnotherFolder;            // the last box asks whether to choose another folder
    std::vector<std::string> inHandheld; // the files of the handheld folder afterwards
    std::vector<std::string> inWork;     // and of the work folder
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransferOnAFullDisk : public HandheldTransferTest, public ::testing::WithParamInterface<FullDiskCase> {
protected:
    // Clicks "ZUV to Palm" and Convert; the first line of each box shown.
    std::vector<std::string> transfer()
    {
        const std::size_t told = messages().size();
        test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
        clickToolbar(trainer::ToolbarButton::ZuvToPalm);
        std::vector<std::string> lines;
        for (std::size_t i = told; i < messages().size(); ++i)
            lines.push_back(messages()[i].split(QRegularExpression("[\r\n]")).front().toStdString());
        return lines;
    }
    // The case's text with its folders put in.
    std::string placed(std::string text) const
    {
        for (const auto& [mark, folder] : {std::pair{"<handheld>", install_}, std::pair{"<work>", work()}}) {
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, std::string_view(mark).size(), folder.string());
        }
        return text;
    }
};

TEST_P(TransferOnAFullDisk, SaysTheCauseFirstAndHandsOverAllOrNothing)
{
    const FullDiskCase& c = GetParam();
    test::SmallFileSystem disk(64 << 10);
    setWorkList(2);
    setFolders();
    run_.gFloorlyMode = c.floorly ? 1 : 0;
    if (c.full == FullFolder::Handheld) {
        fs::create_directory(disk.path() / "Install");
        moveInstallFolder(disk.path() / "Install");
    } else {
        moveWorkFolder(disk.path() / "work");
        fs::create_directory(work());
        std::ofstream(install_ / "train.pdb") << "an earlier day's";
        std::ofstream(install_ / "nutri.pdb") << "an earlier day's";
    }
    disk.fillLeaving(c.room);
    startHost();
    load(c.floorly ? QStringLiteral("frmPrintFloorly") : QStringLiteral("frmPrint"));
    if (c.offersAnotherFolder)
        scripted_.messages.answerNo();

    std::vector<std::string> boxes;
    for (const std::string& box : c.boxes)
        boxes.push_back(placed(box));
    EXPECT_EQ(transfer(), boxes);
    EXPECT_EQ(scripted_.messages.shown().back().kind == ui::ScriptedMessageBoxes::Shown::Kind::YesNo,
              c.offersAnotherFolder);
    EXPECT_TRUE(messages().back().contains(QString::fromStdString(placed(c.told)))) << messages().back().toStdString();
    EXPECT_EQ(filesIn(install_), c.inHandheld);
    EXPECT_EQ(filesIn(work()), c.inWork);

    disk.makeRoom();
    const std::vector<std::string> again = transfer();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.back(), placed(c.floorly ? "Please do HotSync: nutri.pdb is in"
                                             : "Please do HotSync: train.pdb and nutri.pdb are in"));
    const std::vector<std::string> sent =
        c.floorly ? std::vector<std::string>{"nutri.pdb"} : std::vector<std::string>{"nutri.pdb", "train.pdb"};
    EXPECT_EQ(filesIn(install_), sent);
    for (const std::string& file : sent)
        EXPECT_EQ(bytesOf(install_ / file), bytesOf(work() / file)) << file;
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, install_ / "nutri.pdb").size(), 2u);
    if (!c.floorly) {
        EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, install_ / "train.pdb").size(), 3u);
    }
}

const std::string kTrainWritten = "The train.pdb file was written successfully.";
const std::string kNutriWritten = "The nutri.pdb file was written successfully.";
const std::string kTrainWaits = "train.pdb is written in";
const std::string kMenuAlone =
    "Floorly exercises are not transferred to PDA. Only nutrition menu is transferred today.";
const std::string kNothingHanded = "Nothing was handed to the handheld.";

std::string diskFull(const std::string& file)
{
    return "The disk is full: " + file + " cannot be written. Please make room on the disk.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferOnAFullDisk,
    ::testing::Values(FullDiskCase{"HandheldFolderFullOnAGymDay",
                                   FullFolder::Handheld,
                                   0,
                                   false,
                                   {kTrainWritten, kTrainWaits, kNutriWritten, diskFull("<handheld>/train.pdb")},
                                   kNothingHanded,
                                   true,
                                   {},
                                   {"nutri.pdb", "train.pdb"}},
                      FullDiskCase{"HandheldFolderNearlyFullOnAGymDay",
                                   FullFolder::Handheld,
                                   4096,
                                   false,
                                   {kTrainWritten, kTrainWaits, kNutriWritten, diskFull("<handheld>/nutri.pdb")},
                                   kNothingHanded,
                                   true,
                                   {},
                                   {"nutri.pdb", "train.pdb"}},
                      FullDiskCase{"HandheldFolderFullOnAFloorlyDay",
                                   FullFolder::Handheld,
                                   0,
                                   true,
                                   {kNutriWritten, kMenuAlone, diskFull("<handheld>/nutri.pdb")},
                                   kNothingHanded,
                                   true,
                                   {},
                                   {"nutri.pdb"}},
                      FullDiskCase{"HandheldFolderNearlyFullOnAFloorlyDay",
                                   FullFolder::Handheld,
                                   4096,
                                   true,
                                   {kNutriWritten, kMenuAlone, "Please do HotSync: nutri.pdb is in"},
                                   "<handheld>",
                                   false,
                                   {"nutri.pdb"},
                                   {"nutri.pdb"}},
                      FullDiskCase{"WorkFolderFullOnAGymDay",
                                   FullFolder::Work,
                                   0,
                                   false,
                                   {diskFull("<work>/train.pdb")},
                                   "The exchange file <work>/train.tmp cannot be written",
                                   false,
                                   {},
                                   {}},
                      FullDiskCase{"WorkFolderFullOnAFloorlyDay",
                                   FullFolder::Work,
                                   0,
                                   true,
                                   {diskFull("<work>/nutri.pdb")},
                                   "The exchange file <work>/nutri.tmp cannot be written",
                                   false,
                                   {},
                                   {}},
                      FullDiskCase{"WorkFolderNearlyFullOnAGymDay",
                                   FullFolder::Work,
                                   4096,
                                   false,
                                   {diskFull("<work>/train.pdb")},
                                   "The converter dbtext could not write <work>/train.pdb",
                                   false,
                                   {},
                                   {}},
                      FullDiskCase{"WorkFolderNearlyFullOnAFloorlyDay",
                                   FullFolder::Work,
                                   4096,
                                   true,
                                   {diskFull("<work>/nutri.pdb")},
                                   "The converter dbtext could not write <work>/nutri.pdb",
                                   false,
                                   {},
                                   {}},
                      FullDiskCase{"WorkFolderWithRoomForOneFileOnAGymDay",
                                   FullFolder::Work,
                                   8192,
                                   false,
                                   {kTrainWritten, kTrainWaits, diskFull("<work>/nutri.pdb")},
                                   "Nothing was handed to the handheld: train.pdb does not go without nutri.pdb.",
                                   false,
                                   {},
                                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// "Palm to ZUV" with the work folder on a disk without room for the
// backup's copy, or with room for the copy but not for the converter's
// text, on the training and the nutrition feedback page: the box says the
// disk first, naming the file that could not be written, never the backup
// as damaged; nothing is taken, the backup stays as it was and nothing of
// the import stays in the work folder. With room the same click imports,
// once.
struct ImportOnAFullDiskCase {
    const char* name;
    HandheldFile file;
    std::uintmax_t room; // bytes left on the work folder's disk
    const char* stopped; // the file in the work folder that could not be written
};

void PrintTo(const ImportOnAFullDiskCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImportOnAFullDisk : public HandheldTransferTest, public ::testing::WithParamInterface<ImportOnAFullDiskCase> {};

TEST_P(ImportOnAFullDisk, SaysTheDiskFirstTakesNothingAndImportsOnceThereIsRoom)
{
    const ImportOnAFullDiskCase& c = GetParam();
    const bool training = c.file == HandheldFile::Training;
    test::SmallFileSystem disk(64 << 10);
    setWorkList(2);
    setFolders();
    moveWorkFolder(disk.path() / "work");
    fs::create_directory(work());
    const fs::path backup = HandheldBackupPath(backup_, c.file);
    if (training)
        peerWrite(backup, "train.pdb",
                  {record(trainingNames()), record(trainingRecord(0, "62.5", "8")), record(trainingRecord(1))});
    else
        writeNutritionBackup(kDirectionText, "50");
    const std::string backupBytes = bytesOf(backup);
    startHost();
    ui::Screen* feedback = load(training ? QStringLiteral("frmPrint2") : QStringLiteral("frmPrint4"));
    QLineEdit* firstGrams = training ? nullptr : feedback->control<QLineEdit>(QStringLiteral("txtP"), 0);
    const QString gramsBefore = firstGrams != nullptr ? firstGrams->text() : QString();
    // Clicks "Palm to ZUV" (and Convert, where the dialog opens); the boxes shown.
    const auto importOnce = [&] {
        if (training)
            scripted_.messages.answerYes(); // "Have you done HotSync already?"
        const std::size_t told = messages().size();
        const DialogWatch watch;
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();
        const std::vector<QString> all = messages();
        return std::vector<QString>(all.begin() + std::ptrdiff_t(told), all.end());
    };
    const auto firstWeight = [this] {
        db::Recordset list = working().openRecordset("11");
        list.moveFirst();
        return list.field("Sin1").toDouble();
    };

    disk.fillLeaving(c.room);
    const std::vector<QString> boxes = importOnce();
    ASSERT_FALSE(boxes.empty());
    const QStringList lines = boxes.back().split(QRegularExpression(QStringLiteral("\r?\n")));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), "The disk is full: " + (work() / c.stopped).string() +
                                          " cannot be written. Please make room on the disk.");
    EXPECT_EQ(lines[1].toStdString(), "Then click [Palm to ZUV] again.");
    for (const QString& box : boxes)
        EXPECT_FALSE(box.contains(QStringLiteral("damaged"))) << box.toStdString();
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
    if (training) {
        EXPECT_EQ(firstWeight(), 0.0);
    } else {
        EXPECT_EQ(firstGrams->text(), gramsBefore);
    }
    EXPECT_TRUE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
    EXPECT_EQ(bytesOf(backup), backupBytes);
    EXPECT_EQ(filesIn(work()), std::vector<std::string>{});

    disk.makeRoom();
    const std::vector<QString> again = importOnce();
    EXPECT_EQ(bytesOf(backup), backupBytes);
    EXPECT_EQ(filesIn(work()), std::vector<std::string>{});
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
    if (training) {
        EXPECT_EQ(std::count(again.begin(), again.end(), QStringLiteral("Data has transferred to ZUV.")), 1);
        EXPECT_EQ(firstWeight(), 62.5);
        EXPECT_FALSE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
        return;
    }
    EXPECT_EQ(again, std::vector<QString>{});
    EXPECT_EQ(firstGrams->text(), QStringLiteral("50"));
    // The day's nutrition results are booked once, with the grams taken.
    const int stored = int(working().openRecordset("19").recordCount());
    for (int i = 0; i < 3; ++i)
        scripted_.messages.answerYes(); // the 30% question, if asked, and "all entered"
    feedback->control<QPushButton>(QStringLiteral("cmdEnd"))->click();
    EXPECT_EQ(int(working().openRecordset("19").recordCount()), stored + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportOnAFullDisk,
    ::testing::Values(
        ImportOnAFullDiskCase{"TrainingWithNoRoomForTheCopy", HandheldFile::Training, 0, "train.pdb"},
        ImportOnAFullDiskCase{"TrainingWithRoomForTheCopyAlone", HandheldFile::Training, 4096, "train.pdb.tmp"},
        ImportOnAFullDiskCase{"NutritionWithNoRoomForTheCopy", HandheldFile::Nutrition, 0, "nutri.pdb"},
        ImportOnAFullDiskCase{"NutritionWithRoomForTheCopyAlone", HandheldFile::Nutrition, 4096, "nutri.pdb.tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A handheld folder that cannot take the files: the box asks, after the
// cause, whether to choose another folder and says what else to do. Yes
// opens the folder chooser, and the files go whole to the folder chosen,
// which the day keeps.
TEST_F(HandheldTransferTest, AFolderThatCannotTakeTheFilesOffersAnotherAndTheyGoThere)
{
    test::SmallFileSystem disk(64 << 10);
    setWorkList(2);
    setFolders();
    const fs::path other = install_;
    const fs::path full = sendToAnotherFolderThanAFullOne(disk, QStringLiteral("frmPrint"), other);

    const auto asked = std::find_if(scripted_.messages.shown().begin(), scripted_.messages.shown().end(),
                                    [](const auto& box) { return box.kind == decltype(box.kind)::YesNo; });
    ASSERT_NE(asked, scripted_.messages.shown().end());
    const std::string train = (full / "train.pdb").string();
    EXPECT_EQ(asked->text.toStdString(), "The disk is full: " + train +
                                             " cannot be written. Please make room on the disk.\n"
                                             "Nothing was handed to the handheld.\n\n"
                                             "train.pdb cannot be placed in " +
                                             full.string() + ": " + std::strerror(ENOSPC) +
                                             ".\n\n"
                                             "Do you want to choose another folder for the handheld now?\n"
                                             "No: click [ZUV to Palm] again once the folder can take the files.");
    EXPECT_TRUE(asked->help.explanation.contains(QStringLiteral("Yes: you choose another folder")));
    EXPECT_TRUE(fs::is_empty(full));
    EXPECT_EQ(messages().back().split(QStringLiteral("\r\n")).mid(0, 2),
              (QStringList{QStringLiteral("Please do HotSync: train.pdb and nutri.pdb are in"),
                           QString::fromStdString(other.string())}));
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, other / "train.pdb").size(), 3u);
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, other / "nutri.pdb").size(), 2u);
    EXPECT_EQ(run_.gPalmDesktopFolder, other.string());
    db::Database d = working();
    EXPECT_EQ(d.openRecordset("sokutei").field("Biceps").toString(), other.string());
}

// A Floorly day's menu sent to another folder once the chosen one could not
// take it: an earlier day's training file goes from the folder the menu
// goes to, as from the first, or the handheld would take it with the menu.
TEST_F(HandheldTransferTest, AFloorlyDaySentToAnotherFolderTakesAnEarlierTrainingFileFromThere)
{
    test::SmallFileSystem disk(64 << 10);
    setWorkList(2);
    setFolders();
    run_.gFloorlyMode = 1;
    const fs::path other = install_;
    std::ofstream(other / "train.pdb") << "an earlier day's";
    const fs::path full = sendToAnotherFolderThanAFullOne(disk, QStringLiteral("frmPrintFloorly"), other);

    EXPECT_TRUE(shown(QStringLiteral("Do you want to choose another folder for the handheld now?")));
    EXPECT_TRUE(fs::is_empty(full));
    EXPECT_TRUE(
        shown(QStringLiteral("Please do HotSync: nutri.pdb is in\r\n") + QString::fromStdString(other.string())));
    EXPECT_EQ(peerRecords(ZUV_PEER_SCRIPT, other / "nutri.pdb").size(), 2u);
    EXPECT_FALSE(fs::exists(other / "train.pdb"));
}

TEST_F(HandheldTransferTest, ExportPlacesFilesThatPalmPdbReadsAndStartsTheInstallCommand)
{
    setWorkList(5, kAwkwardName);
    setFolders();
    const fs::path command = scratch() / "bin" / "install-to-palm";
    sys::SettingsStore settings(QStringLiteral("trainer"));
    settings.write(QStringLiteral("Handheld"), QStringLiteral("InstallCommand"),
                   QString::fromStdString(command.string()));
    ASSERT_TRUE(settings.flush());
    startHost();
    load(QStringLiteral("frmPrint"));

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);

    EXPECT_TRUE(shown(QStringLiteral("The train.pdb file was written successfully.")));
    EXPECT_TRUE(shown(QStringLiteral("The nutri.pdb file was written successfully.")));
    EXPECT_TRUE(shown(QString::fromStdString(install_.string())));
    const std::vector<std::string> train = peerRecords(ZUV_PEER_SCRIPT, install_ / "train.pdb");
    ASSERT_EQ(train.size(), 6u);
    const std::vector<std::string> names = elements(train[0]);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[1], "ID");
    EXPECT_EQ(names[3], "TName");
    const std::vector<std::string> first = elements(train[1]);
    ASSERT_EQ(first.size(), names.size());
    EXPECT_EQ(first[3], kAwkwardName);
    EXPECT_EQ(first.back(), kDirectionText);
    const std::vector<std::string> nutri = peerRecords(ZUV_PEER_SCRIPT, install_ / "nutri.pdb");
    ASSERT_EQ(nutri.size(), 2u);
    EXPECT_EQ(elements(nutri[1])[2], kDirectionText);

    ASSERT_EQ(scripted_.starter.starts().size(), 1u);
    const auto& start = scripted_.starter.starts()[0];
    EXPECT_EQ(start.folder, command.parent_path());
    EXPECT_EQ(start.fileName, "install-to-palm");
    EXPECT_EQ(start.arguments,
              (std::vector<std::string>{(install_ / "train.pdb").string(), (install_ / "nutri.pdb").string()}));
}

TEST_F(HandheldTransferTest, ExportSaysWhereTheFilesAreAndWhatBecameOfTheInstallCommand)
{
    setWorkList(2);
    setFolders();
    startHost();
    load(QStringLiteral("frmPrint"));
    const auto exportNow = [this] {
        test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
        clickToolbar(trainer::ToolbarButton::ZuvToPalm);
        QString last;
        for (const QString& m : messages()) {
            if (m.startsWith(QStringLiteral("Please do HotSync")))
                last = m;
        }
        return last;
    };
    const QString placed =
        QStringLiteral("train.pdb and nutri.pdb are in\r\n") + QString::fromStdString(install_.string());

    QString said = exportNow();
    EXPECT_TRUE(said.contains(placed)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("No install command is set"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Delete the two files(train.pdb, nutri.pdb) in that folder")));
    EXPECT_TRUE(shown(QStringLiteral("train.pdb is written in\r\n") + QString::fromStdString(work().string())));
    for (const QString& m : messages()) {
        // No install tool's screen, no access light: only what was done here.
        EXPECT_FALSE(m.contains(QStringLiteral("InstallTool"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("access light"))) << m.toStdString();
    }

    const fs::path command = scratch() / "bin" / "install-to-palm";
    sys::SettingsStore settings(QStringLiteral("trainer"));
    settings.write(QStringLiteral("Handheld"), QStringLiteral("InstallCommand"),
                   QString::fromStdString(command.string()));
    ASSERT_TRUE(settings.flush());
    said = exportNow();
    EXPECT_TRUE(said.contains(placed)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("The install command ") + QString::fromStdString(command.string()) +
                              QStringLiteral(" was started with both files.")))
        << said.toStdString();
    EXPECT_EQ(scripted_.starter.starts().size(), 1u);
}

TEST_F(HandheldTransferTest, FolderNamesReachTheConverterAndInstallCommandUnchanged)
{
    const std::string awkward = "my \"palm\" $(touch pwned) `touch pwned` 'x'; touch pwned";
    qputenv("ZUV_WORK_DIR", QByteArray::fromStdString((scratch() / awkward / "work").string()));
    setWorkList(2);
    setFolders(awkward);
    const fs::path out = scratch() / "arguments";
    const fs::path command = scratch() / awkward / "install";
    fs::create_directories(command.parent_path());
    std::ofstream(command) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() +
                                  ".tmp' && mv '" + out.string() + ".tmp' '" + out.string() + "'\n";
    fs::permissions(command, fs::perms::owner_all);
    sys::SettingsStore settings(QStringLiteral("trainer"));
    settings.write(QStringLiteral("Handheld"), QStringLiteral("InstallCommand"),
                   QString::fromStdString(command.string()));
    ASSERT_TRUE(settings.flush());
    sys::DetachedProgramStarter realStarter;
    startHost(&realStarter);
    load(QStringLiteral("frmPrint"));

    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    EXPECT_TRUE(shown(QStringLiteral("The train.pdb file was written successfully.")));

    EXPECT_TRUE(zuv::test::WaitUntil([&] { return fs::exists(out); }));
    std::ifstream in(out);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);)
        arguments.push_back(line);
    EXPECT_EQ(arguments,
              (std::vector<std::string>{(install_ / "train.pdb").string(), (install_ / "nutri.pdb").string()}));
    for (const fs::path& where : {fs::current_path(), scratch(), folder_.path(), install_})
        EXPECT_FALSE(fs::exists(where / "pwned")) << where;
}

TEST_F(HandheldTransferTest, NutritionResultsWrittenByPalmPdbFillTheFeedbackBoxes)
{
    setWorkList(2);
    setFolders();
    peerWrite(backup_ / "nutri_pdb.PDB", "nutri.pdb", nutritionRecords([](int m, char n) {
                  return m == 1 && n == 'P' ? "12.5" : m == 2 && n == 'C' ? "" : std::to_string(m) + ".49";
              }));
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));

    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);

    EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->text(), QStringLiteral("13"));
    EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtF"), 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtC"), 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtF"), 7)->text(), QStringLiteral("8"));
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
}

// The disk fills up as [Done] stores the results: the page keeps them, and
// the box says the cause and what to do before the technical line.
TEST_F(HandheldTransferTest, NutritionResultsOnAFullDiskStayWithTheCauseFirst)
{
    test::installFaultyFileLayer();
    setWorkList(2);
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));
    feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->setText(QStringLiteral("33"));
    const int stored = int(working().openRecordset("19").recordCount());
    for (int i = 0; i < 3; ++i)
        scripted_.messages.answerYes(); // the 30% question, if asked, and "all entered"
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);
    feedback->control<QPushButton>(QStringLiteral("cmdEnd"))->click();
    test::planFault(0, 0, test::Fault::None);

    EXPECT_TRUE(host_->isLoaded(QStringLiteral("frmPrint4")));
    EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->text(), QStringLiteral("33"));
    const QString told = scripted_.messages.texts().back();
    EXPECT_TRUE(told.startsWith(
        QStringLiteral("Today's nutrition results could not be stored. What you entered is kept on this screen "
                       "only. The disk is full: 123.mdb cannot be written. Please make room on the disk. Then click "
                       "[Done] to try again.\n\n")))
        << told.toStdString();
    EXPECT_EQ(int(working().openRecordset("19").recordCount()), stored);

    feedback->control<QPushButton>(QStringLiteral("cmdEnd"))->click();
    EXPECT_EQ(int(working().openRecordset("19").recordCount()), stored + 1);
}

TEST_F(HandheldTransferTest, ABackupOfAnotherDayIsReportedAndTheDayGoesOn)
{
    setWorkList(2);
    setFolders();
    writeNutritionBackup("2026/03/02", "50");
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));
    feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->setText(QStringLiteral("33"));

    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);

    EXPECT_TRUE(shown(QStringLiteral("2026/03/02")));
    EXPECT_TRUE(shown(QString::fromStdString(kDirectionText)));
    EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->text(), QStringLiteral("33"));
    EXPECT_FALSE(scripted_.end.ended());
    EXPECT_TRUE(host_->isLoaded(QStringLiteral("frmPrint4")));

    // Without a new backup, the copy of that earlier import is not read
    // again, and the dialog does not come up.
    fs::remove(backup_ / "nutri_pdb.PDB");
    const DialogWatch watch;
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    EXPECT_FALSE(watch.opened());
    EXPECT_TRUE(shown(QStringLiteral("There is no HotSync backup")));
    EXPECT_FALSE(fs::exists(work() / "nutri.pdb"));
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
    EXPECT_FALSE(scripted_.end.ended());
}

TEST_F(HandheldTransferTest, TrainingResultsWrittenByPalmPdbReachTheFeedbackScreen)
{
    setWorkList(2);
    setFolders();
    const std::vector<std::string> names{"1",    "ID",   "ExNum", "TName", "Sin1",       "Sin2",
                                         "Sin3", "Rin1", "Rin2",  "Rin3",  "TargetPart", "Date"};
    peerWrite(backup_ / "train_pdb.PDB", "train.pdb",
              {record(names),
               record({"1", "1", "1", exerciseName(0), "60", "62.5", "", "10", "8", "", kAwkwardName, kDirectionText}),
               record({"2", "2", "2", exerciseName(1), "", "", "", "", "", "", "Quads", kDirectionText})});
    startHost();
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    scripted_.messages.answerYes(); // "Have you done HotSync already?"

    // The table the component makes holds the handheld's texts unchanged.
    std::optional<std::string> importedName;
    test::WhenModal(QStringLiteral("frmPalmConvert2"), [&](QWidget* dialog) {
        test::ClickIn(dialog, "cmdOK");
        db::Database d = working();
        if (d.tableExists(kHandheldImportTable)) {
            db::Recordset imported = d.openRecordset(kHandheldImportTable);
            imported.moveFirst();
            importedName = imported.field("TargetPart").toString();
        }
    });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    settle();
    EXPECT_EQ(importedName, kAwkwardName);

    EXPECT_EQ(messages().back(), QStringLiteral("Data has transferred to ZUV."));
    EXPECT_FALSE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
    db::Database d = working();
    EXPECT_FALSE(d.tableExists(kHandheldImportTable));
    db::Recordset list = d.openRecordset("11");
    list.moveFirst();
    EXPECT_FLOAT_EQ(static_cast<float>(list.field("Sin2").toDouble()), 62.5f);
    EXPECT_EQ(list.field("Rin1").toInteger(), 10);
    EXPECT_EQ(list.field("Rin3").toInteger(), 0);
    EXPECT_GT(list.field("MaxWResult").toDouble(), 60);
}

TEST_F(HandheldTransferTest, AFileOfOurOwnExportImports)
{
    setWorkList(3);
    setFolders();
    startHost();
    load(QStringLiteral("frmPrint"));
    test::WhenModal(QStringLiteral("frmPalmConvert"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOut"); });
    clickToolbar(trainer::ToolbarButton::ZuvToPalm);
    ASSERT_TRUE(shown(QStringLiteral("The train.pdb file was written successfully.")));
    // The handheld gives back what it was sent, under its backup name.
    fs::copy_file(install_ / "train.pdb", backup_ / "train_pdb.PDB");

    load(QStringLiteral("frmPrint2"));
    mainWindow()->setSheetKind(QStringLiteral("TR"));
    scripted_.messages.answerYes(); // "Have you done HotSync already?"
    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    settle();

    EXPECT_EQ(messages().back().toStdString(), "Data has transferred to ZUV.");
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
}

// Damaged and foreign training files, through the converter and the
// component as a HotSync backup comes: each is refused whole with a
// message naming the record and what is wrong, and nothing is booked.
TEST_F(HandheldTransferTest, ADamagedTrainingFileIsRefusedWholeAndNamesTheRecord)
{
    setWorkList(2);
    setFolders();
    startHost();
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));

    // A record moved to another place keeping the key and ID of that place.
    const auto keyed = [](std::vector<std::string> values, const std::string& id) {
        values[0] = id;
        values[1] = id;
        return values;
    };
    std::vector<std::string> shortRecord = trainingRecord(1);
    shortRecord.resize(1 + 8);
    std::vector<std::string> longRecord = trainingRecord(1);
    longRecord.insert(longRecord.end(), {"a", "b", "c", "d"});
    std::vector<std::string> farExercise = trainingRecord(1);
    farExercise[2] = "9999";
    const std::vector<std::string> oneRecord = trainingRecord(0);
    const std::string first = exerciseName(0);
    const std::string second = exerciseName(1);
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> records;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"swapped exercises, keys kept",
         {keyed(trainingRecord(1), "1"), keyed(trainingRecord(0), "2")},
         {"The HotSync backup " + (backup_ / "train_pdb.PDB").string() +
          " does not follow the day's exercises: its record 1 is for " + second +
          " (No. 2), but exercise 1 of the day is " + first +
          " (No. 1).\r\nNothing was taken from it. Please do HotSync again, or enter the results by hand."}},
        {"a short record",
         {trainingRecord(0), shortRecord},
         {"The HotSync backup " + (backup_ / "train_pdb.PDB").string() +
          " is cut short or damaged: its record 2 holds 8 values for its 20 fields, so it lacks its field R2 and "
          "the 11 fields after it, or values before them."}},
        {"a long record", {trainingRecord(0), longRecord}, {"Record 2 holds 24 values for 20 fields."}},
        {"a thousand copies of one record",
         std::vector<std::vector<std::string>>(1000, oneRecord),
         {"The HotSync backup " + (backup_ / "train_pdb.PDB").string() +
          " does not follow the day's exercises: its record 2 is for " + first +
          " (No. 1), but exercise 2 of the day is " + second + " (No. 2)."}},
        {"one record too few",
         {oneRecord},
         {"The HotSync backup " + (backup_ / "train_pdb.PDB").string() + " has no record for exercise 2 of the day, " +
          second + " (No. 2): it holds 1 exercise, but the day has 2.\r\nNothing was taken from it."}},
        {"an exercise number out of range", {trainingRecord(0), farExercise}, {second + " (No. 9999)"}},
        {"unreadable text",
         {trainingRecord(0), trainingRecord(1, "6O")},
         {" holds \"6O\" as the weight of set 1 of " + second + ", which ZUV cannot read."}},
        {"a weight the feedback page cannot show",
         {trainingRecord(0), trainingRecord(1, "10000000")},
         {"The HotSync backup " + (backup_ / "train_pdb.PDB").string() +
          " holds \"10000000\" as the weight of set 1 of " + second +
          ", more than the feedback page's weight box shows.\r\nNothing was taken from it. Please correct the "
          "entry on the handheld and do HotSync again, or enter the results by hand."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> records{record(trainingNames())};
        for (const std::vector<std::string>& values : c.records)
            records.push_back(record(values));
        peerWrite(backup_ / "train_pdb.PDB", "train.pdb", records);
        scripted_.messages.answerYes(); // "Have you done HotSync already?"
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();

        const std::string said = messages().back().toStdString();
        for (const std::string& part : c.said)
            EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_EQ(said.find("Please click"), std::string::npos) << said;
        EXPECT_TRUE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            EXPECT_EQ(list.field("Sin1").toDouble(), 0);
            EXPECT_EQ(list.field("MaxWResult").toDouble(), 0);
        }
    }

    // A decimal comma, as a keypad gives it, is read as the point.
    peerWrite(backup_ / "train_pdb.PDB", "train.pdb",
              {record(trainingNames()), record(trainingRecord(0, "27,5", "10")), record(trainingRecord(1))});
    scripted_.messages.answerYes();
    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    settle();
    EXPECT_EQ(messages().back().toStdString(), "Data has transferred to ZUV.");
    db::Database d = working();
    db::Recordset list = d.openRecordset("11");
    list.moveFirst();
    EXPECT_FLOAT_EQ(static_cast<float>(list.field("Sin1").toDouble()), 27.5f);
}

// A file that holds more records than the day has exercises (the handheld
// kept a longer day's) gives each exercise its own record; the rest are
// not read.
TEST_F(HandheldTransferTest, ATrainingFileWithARecordTooManyImports)
{
    setWorkList(2);
    setFolders();
    startHost();
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    std::vector<std::string> extra = trainingRecord(1, "999", "99");
    extra[0] = extra[1] = extra[2] = "3";
    extra[3] = "An exercise of another day";
    peerWrite(backup_ / "train_pdb.PDB", "train.pdb",
              {record(trainingNames()), record(trainingRecord(0, "50", "8")), record(trainingRecord(1, "70", "6")),
               record(extra)});
    scripted_.messages.answerYes(); // "Have you done HotSync already?"
    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    settle();

    EXPECT_EQ(messages().back().toStdString(), "Data has transferred to ZUV.");
    EXPECT_FALSE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
    db::Database d = working();
    EXPECT_FALSE(d.tableExists(kHandheldImportTable));
    db::Recordset list = d.openRecordset("11");
    list.moveFirst();
    EXPECT_FLOAT_EQ(static_cast<float>(list.field("Sin1").toDouble()), 50.f);
    EXPECT_EQ(list.field("Rin1").toInteger(), 8);
    list.moveNext();
    EXPECT_FLOAT_EQ(static_cast<float>(list.field("Sin1").toDouble()), 70.f);
    EXPECT_EQ(list.field("Rin1").toInteger(), 6);
}

// A backup the converter cannot read is named as the user knows it, in
// the backup folder, with the cause first; a folder in its place is named
// as a folder; and Convert with nothing copied says why it reads nothing.
TEST_F(HandheldTransferTest, AnUnreadableOrMissingBackupIsNamedWithItsCause)
{
    setWorkList(2);
    setFolders();
    startHost();
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    const fs::path backup = backup_ / "train_pdb.PDB";
    const auto importOnce = [&] {
        scripted_.messages.answerYes(); // "Have you done HotSync already?"
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();
    };

    // A backup cut short in its record list.
    peerWrite(backup, "train.pdb", {record(trainingNames()), record(trainingRecord(0)), record(trainingRecord(1))});
    fs::resize_file(backup, 90);
    importOnce();
    std::string said = messages().back().toStdString();
    EXPECT_EQ(said.rfind("The handheld's file " + backup.string() + " is damaged or was not written by ZUV.", 0), 0u)
        << said;
    EXPECT_EQ(said.find((work() / "train.pdb").string()), std::string::npos) << said;
    EXPECT_TRUE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());

    // A folder in the backup's place: said once, and no window follows
    // whose Convert could only say it again.
    fs::remove(backup);
    fs::create_directories(backup);
    const std::size_t before = messages().size();
    scripted_.messages.answerYes(); // "Have you done HotSync already?"
    const DialogWatch watch;
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    const std::vector<QString> all = messages();
    const std::vector<QString> boxes(all.begin() + std::ptrdiff_t(before), all.end());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].toStdString(), "Have you done HotSync already?");
    EXPECT_EQ(boxes[1].toStdString(), backup.string() + " is a folder, not a HotSync backup."
                                                        "\r\nPlease do HotSync first, or check the backup folder.");
    EXPECT_FALSE(watch.opened());
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
}

// A HotSync backup that is not the page's results: another program's
// database under our backup's name (an address book, also one of a single
// card, which gives no row), or our other backup copied in its place. The
// box names the backup and says what it is, then what to do; nothing is
// taken, on the nutrition page as on the training page.
TEST_F(HandheldTransferTest, ABackupThatIsNotThePagesResultsIsNamedWithWhatItIs)
{
    setWorkList(2);
    setFolders();
    const std::vector<std::string> cards{"Miller\\x00Anna\\x00555 1234\\x00", "Smith\\x00Bob\\x00555 9876\\x00",
                                         "Jones\\x00Carla\\x00555 4321\\x00"};
    const auto addressBook = [&cards](const fs::path& backup) { writeAddressBook(backup, cards); };
    const auto oneCard = [&cards](const fs::path& backup) { writeAddressBook(backup, {cards[0]}); };
    const auto nutritionBackup = [this](const fs::path& backup) {
        writeNutritionBackup(kDirectionText, "50");
        fs::rename(backup_ / "nutri_pdb.PDB", backup);
    };
    const auto trainingBackup = [this](const fs::path& backup) {
        peerWrite(backup, "train.pdb", {record(trainingNames()), record(trainingRecord(0)), record(trainingRecord(1))});
    };
    const struct {
        const char* name;
        const char* page;
        std::function<void(const fs::path&)> write;
        std::string is; // what the box says of the backup
    } cases[] = {
        {"an address book", "frmPrint4", addressBook,
         "is another program's file, not ZUV's nutrition results: it has no field P1in."},
        {"an address book of one card", "frmPrint4", oneCard,
         "is another program's file, not ZUV's nutrition results: it has no field P1in."},
        {"the training backup", "frmPrint4", trainingBackup,
         "holds ZUV's training results, not its nutrition results."},
        {"an address book", "frmPrint2", addressBook,
         "is another program's file, not ZUV's training results: it has no field ExNum."},
        {"an address book of one card", "frmPrint2", oneCard,
         "is another program's file, not ZUV's training results: it has no field ExNum."},
        {"the nutrition backup", "frmPrint2", nutritionBackup,
         "holds ZUV's nutrition results, not its training results."},
    };
    startHost();
    ui::Screen* feedback = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.page);
        const bool training = std::string_view(c.page) == "frmPrint2";
        feedback = pageForARefusal(feedback, c.page);
        const QStringList before = training ? QStringList() : gramBoxTexts(feedback);
        const fs::path backup =
            HandheldBackupPath(backup_, training ? HandheldFile::Training : HandheldFile::Nutrition);
        fs::remove(backup);
        c.write(backup);
        if (training)
            scripted_.messages.answerYes(); // "Have you done HotSync already?"
        const std::size_t told = messages().size();
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();

        ASSERT_GT(messages().size(), told);
        EXPECT_EQ(messages().back().toStdString(),
                  "The HotSync backup " + backup.string() + " " + c.is +
                      "\r\nNothing was taken from it. Please check the backup folder and do HotSync again, or "
                      "enter the results by hand.");
        expectNothingTaken(feedback, before);
    }
}

// A record that lost a value inside it, and a backup that HotSync left
// empty, on the nutrition and the training page: the box names the backup
// and what is wrong with it first, then that nothing was taken and what to
// do. Values stand in order, so a record short of one cannot tell which it
// lost: the box names the field left without a value, or one before it.
// An empty backup opens no dialog, whose Convert could only say it again.
TEST_F(HandheldTransferTest, ABackupShortOfAValueOrEmptyIsNamedWithWhatItLacks)
{
    setWorkList(2);
    setFolders();
    const std::vector<std::string> withoutP3in = nutritionRecords([](int m, char n) -> std::optional<std::string> {
        if (m == 3 && n == 'P') // the protein of meal 3 lost
            return std::nullopt;
        return "20";
    });
    std::vector<std::string> withoutRin3 = trainingRecord(0);
    withoutRin3.erase(withoutRin3.begin() + 1 + 15); // Rin3, the 16th field
    const std::string shortOfOne = " is cut short or damaged: its record 1 holds 19 values for its 20 fields, so it "
                                   "lacks its Date, or a value before it.";
    const struct {
        const char* page;
        std::vector<std::string> records; // none: an empty backup
        std::string is;                   // what the box says of the backup
    } cases[] = {
        {"frmPrint4", withoutP3in,
         " is cut short or damaged: its record 1 holds 25 values for its 26 fields, so it lacks the fat of meal 8 "
         "(F8in), or a value before it."},
        {"frmPrint4", {}, " is empty (0 bytes)."},
        {"frmPrint2", {record(trainingNames()), record(withoutRin3), record(trainingRecord(1))}, shortOfOne},
        {"frmPrint2", {}, " is empty (0 bytes)."},
    };
    startHost();
    ui::Screen* feedback = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + c.is);
        const bool training = std::string_view(c.page) == "frmPrint2";
        feedback = pageForARefusal(feedback, c.page);
        const QStringList before = training ? QStringList() : gramBoxTexts(feedback);
        const HandheldFile file = training ? HandheldFile::Training : HandheldFile::Nutrition;
        const fs::path backup = HandheldBackupPath(backup_, file);
        fs::remove(backup);
        if (c.records.empty())
            std::ofstream{backup};
        else
            peerWrite(backup, HandheldFileName(file), c.records);
        if (training)
            scripted_.messages.answerYes(); // "Have you done HotSync already?"
        const std::size_t told = messages().size();
        const DialogWatch watch;
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();

        ASSERT_GT(messages().size(), told);
        EXPECT_EQ(messages().back().toStdString(),
                  "The HotSync backup " + backup.string() + c.is +
                      "\r\nNothing was taken from it. Please do HotSync again, or enter the results by hand.");
        EXPECT_EQ(watch.opened(), !c.records.empty());
        expectNothingTaken(feedback, before);
    }
}

// "Palm to ZUV" with the work folder on a disk that may not be written, on
// the nutrition and the training page: the box says the work folder and
// its cause first, then what to do. No dialog opens, whose Convert could
// only say it again, and nothing is taken.
TEST_F(HandheldTransferTest, AWorkFolderThatMayNotBeWrittenIsToldFirstWithWhatToDo)
{
    test::SmallFileSystem disk(64 << 10);
    setWorkList(2);
    setFolders();
    moveWorkFolder(disk.path() / "work");
    fs::create_directory(work());
    writeNutritionBackup(kDirectionText, "50");
    peerWrite(backup_ / "train_pdb.PDB", "train.pdb",
              {record(trainingNames()), record(trainingRecord(0, "62.5", "8")), record(trainingRecord(1))});
    disk.makeReadOnly();
    startHost();
    for (const char* page : {"frmPrint4", "frmPrint2"}) {
        SCOPED_TRACE(page);
        const bool training = std::string_view(page) == "frmPrint2";
        ui::Screen* feedback = load(QString::fromLatin1(page));
        const QStringList before = training ? QStringList() : gramBoxTexts(feedback);
        const std::size_t told = messages().size();
        const DialogWatch watch;
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();

        const std::vector<QString> all = messages();
        ASSERT_EQ(all.size(), told + 1);
        EXPECT_EQ(all.back().toStdString(),
                  "The work folder " + work().string() + " cannot be made private: " + std::strerror(EROFS) +
                      ". Please set ZUV_WORK_DIR to a folder of your own that you may write.\r\nNothing was taken "
                      "from the handheld: click [Palm to ZUV] again once the work folder can be written.");
        EXPECT_FALSE(watch.opened());
        EXPECT_FALSE(working().tableExists(kHandheldImportTable));
        EXPECT_TRUE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
        if (training) {
            db::Database d = working();
            db::Recordset list = d.openRecordset("11");
            list.moveFirst();
            EXPECT_EQ(list.field("Sin1").toDouble(), 0);
        } else {
            EXPECT_EQ(gramBoxTexts(feedback), before);
            host_->unload(QString::fromLatin1(page)); // leaving the training page would book the day
        }
    }
}

// Without a HotSync backup to copy, or with one far larger than any
// handheld file (a sparse file, which takes no room on the disk), on a
// training page as on a nutrition page, the user is told so at once and
// nothing is copied (an earlier copy goes too); the dialog does not open,
// as its Convert would only say that nothing was taken.
TEST_F(HandheldTransferTest, NoBackupOrAHugeOneIsToldOnceAndOpensNoWindow)
{
    setWorkList(2);
    setFolders();
    startHost();
    const struct {
        const char* name;
        std::uintmax_t size; // 0: no backup
        std::string said;    // after the backup's path
    } causes[] = {
        {"no backup", 0, "."},
        {"a huge backup", std::uintmax_t{2} << 30,
         " is too large: 2048 MiB (2147483648 bytes), more than the 64 MiB ZUV reads from the handheld. It was not "
         "copied."},
    };
    for (const char* page : {"frmPrint4", "frmPrint2"}) {
        SCOPED_TRACE(page);
        load(QString::fromLatin1(page));
        const bool training = mainWindow()->sheetKind() == QStringLiteral("TR");
        const std::string name = training ? "train" : "nutri";
        const fs::path backup = backup_ / (name + "_pdb.PDB");
        for (const auto& cause : causes) {
            SCOPED_TRACE(cause.name);
            fs::remove(backup);
            if (cause.size != 0) {
                std::ofstream(backup) << "a HotSync backup";
                fs::resize_file(backup, cause.size);
            }
            fs::create_directories(work());
            std::ofstream(work() / (name + ".pdb")) << "the copy of an earlier import";
            if (training)
                scripted_.messages.answerYes(); // "Have you done HotSync already?"
            const std::size_t before = messages().size();
            const DialogWatch watch;
            clickToolbar(trainer::ToolbarButton::PalmToZuv);

            const std::vector<QString> all = messages();
            ASSERT_EQ(all.size(), before + (training ? 2u : 1u));
            EXPECT_EQ(all.back().toStdString(),
                      (cause.size != 0 ? "The HotSync backup " : "There is no HotSync backup ") + backup.string() +
                          cause.said + "\r\nPlease do HotSync first, or check the backup folder.");
            EXPECT_FALSE(watch.opened());
            EXPECT_EQ(leftInWork(), std::vector<std::string>{});
            EXPECT_TRUE(mainWindow()->toolbarButton(trainer::ToolbarButton::PalmToZuv)->isEnabled());
        }
        if (!training) // leaving the training feedback would book the day
            host_->unload(QString::fromLatin1(page));
    }
}

// An entry that is no number refuses the whole nutrition file: no box is
// filled, and the meal, the field and its text are named.
TEST_F(HandheldTransferTest, ANutritionEntryThatIsNoNumberFillsNoBox)
{
    setWorkList(2);
    setFolders();
    peerWrite(backup_ / "nutri_pdb.PDB", "nutri.pdb", nutritionRecords([](int m, char n) {
                  return m == 1 && n == 'C' ? "abc" : m == 2 && n == 'F' ? "" : "20";
              }));
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));
    feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->setText(QStringLiteral("33"));
    const QStringList before = gramBoxTexts(feedback);

    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);

    ASSERT_FALSE(messages().empty());
    const std::string said = messages().back().toStdString();
    EXPECT_EQ(said, "The HotSync backup " + (backup_ / "nutri_pdb.PDB").string() +
                        " holds \"abc\" as the carbohydrate of meal 1 (C1in), which ZUV cannot read as grams.\r\n"
                        "Nothing was taken from it. Please correct the entry on the handheld and do HotSync again, or "
                        "enter the results by hand.");
    EXPECT_EQ(gramBoxTexts(feedback), before);
    EXPECT_TRUE(working().tableExists(kHandheldImportTable));
}

// A backup cut short on its way from the handheld (its last record then
// runs to the cut), or grams below 0, refuse the file like an entry that is
// no number: the meal and nutrient are named, and no box is filled, not
// even with the 0 that a missing entry would once have read as.
TEST_F(HandheldTransferTest, ACutOrNegativeNutritionFileFillsNoBox)
{
    setWorkList(2);
    setFolders();
    const struct {
        const char* c2in;
        std::uintmax_t cut; // bytes cut off the end of the backup
        std::string said;
    } cases[] = {
        {"20", 70, // the protein of meal 1 left without its end: no value
         "The HotSync backup " + (backup_ / "nutri_pdb.PDB").string() +
             " is cut short or damaged: its record 1 holds 2 values for its 26 fields, so it lacks the protein of "
             "meal 1 (P1in) and the 23 fields after it, or values before them."},
        {"20", 19 * 3, // F2in to F8in, "20" and its end each
         "The HotSync backup " + (backup_ / "nutri_pdb.PDB").string() +
             " is cut short or damaged: its record 1 holds 7 values for its 26 fields, so it lacks the fat of meal 2 "
             "(F2in) and the 18 fields after it, or values before them."},
        {"-5", 0,
         "The HotSync backup " + (backup_ / "nutri_pdb.PDB").string() +
             " holds \"-5\" as the carbohydrate of meal 2 (C2in), which ZUV cannot read as grams."},
    };
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));
    feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->setText(QStringLiteral("33"));
    const QStringList before = gramBoxTexts(feedback);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const fs::path backup = backup_ / "nutri_pdb.PDB";
        peerWrite(backup, "nutri.pdb",
                  nutritionRecords([&](int m, char n) { return m == 2 && n == 'C' ? c.c2in : "20"; }));
        fs::resize_file(backup, fs::file_size(backup) - c.cut);

        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);

        ASSERT_FALSE(messages().empty());
        const std::string said = messages().back().toStdString();
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
        EXPECT_EQ(gramBoxTexts(feedback), before);
        EXPECT_TRUE(working().tableExists(kHandheldImportTable));
    }
}

// A backup that lost its last bytes ends inside its last record, which
// has no length of its own: what is left after the last element marker is
// the start of a value whose end is lost, never a value. Cut 1 to 12 bytes
// short, either file is refused naming the field its last record lacks,
// and nothing is booked or filled.
TEST_F(HandheldTransferTest, ABackupCutInsideItsLastFieldIsRefusedNamingTheField)
{
    setWorkList(2);
    setFolders();
    const struct {
        std::uintmax_t cut; // bytes cut off the end of the backup
        std::string nutrition;
        std::string training;
    } cases[] = {
        {1, "holds 25 values for its 26 fields, so it lacks the fat of meal 8 (F8in), or a value before it.",
         "holds 19 values for its 20 fields, so it lacks its Date, or a value before it."}, // the end marker only
        {2, "holds 25 values for its 26 fields, so it lacks the fat of meal 8 (F8in), or a value before it.",
         "holds 19 values for its 20 fields, so it lacks its Date, or a value before it."}, // "35" left as "3"
        {3, "holds 25 values for its 26 fields, so it lacks the fat of meal 8 (F8in), or a value before it.",
         "holds 19 values for its 20 fields, so it lacks its Date, or a value before it."},
        {4,
         "holds 24 values for its 26 fields, so it lacks the carbohydrate of meal 8 (C8in) and the field after it, "
         "or values before them.",
         "holds 19 values for its 20 fields, so it lacks its Date, or a value before it."},
        {11,
         "holds 22 values for its 26 fields, so it lacks the fat of meal 7 (F7in) and the 3 fields after it, or "
         "values before them.",
         "holds 19 values for its 20 fields, so it lacks its Date, or a value before it."},
        {12,
         "holds 22 values for its 26 fields, so it lacks the fat of meal 7 (F7in) and the 3 fields after it, or "
         "values before them.",
         "holds 18 values for its 20 fields, so it lacks its field MeasureW and the field after it, or values "
         "before them."},
        {13,
         "holds 21 values for its 26 fields, so it lacks the carbohydrate of meal 7 (C7in) and the 4 fields after "
         "it, or values before them.",
         "holds 18 values for its 20 fields, so it lacks its field MeasureW and the field after it, or values "
         "before them."},
    };
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));
    feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->setText(QStringLiteral("33"));
    const QStringList before = gramBoxTexts(feedback);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        const fs::path backup = backup_ / "nutri_pdb.PDB";
        peerWrite(backup, "nutri.pdb", nutritionRecords([](int, char) { return "35"; }));
        fs::resize_file(backup, fs::file_size(backup) - c.cut);
        const std::size_t told = messages().size();
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);

        if (messages().size() <= told) {
            ADD_FAILURE() << "taken without a word";
            continue;
        }
        const std::string said = messages().back().toStdString();
        EXPECT_EQ(said.rfind("The HotSync backup " + backup.string() + " is cut short or damaged: its record 1 " +
                                 c.nutrition,
                             0),
                  0u)
            << said;
        EXPECT_EQ(gramBoxTexts(feedback), before);
    }

    host_->unload(QStringLiteral("frmPrint4"));
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        const fs::path backup = backup_ / "train_pdb.PDB";
        peerWrite(backup, "train.pdb", {record(trainingNames()), record(trainingRecord(0)), record(trainingRecord(1))});
        fs::resize_file(backup, fs::file_size(backup) - c.cut);
        const std::size_t told = messages().size() + 1; // and the HotSync question
        scripted_.messages.answerYes();                 // "Have you done HotSync already?"
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();

        if (messages().size() <= told) {
            ADD_FAILURE() << "booked without a word";
            continue;
        }
        const std::string said = messages().back().toStdString();
        EXPECT_EQ(
            said.rfind("The HotSync backup " + backup.string() + " is cut short or damaged: its record 2 " + c.training,
                       0),
            0u)
            << said;
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            EXPECT_EQ(list.field("Sin1").toDouble(), 0);
            EXPECT_EQ(list.field("MaxWResult").toDouble(), 0);
        }
    }
}

// Whatever becomes of an import, taken or refused for any cause, the
// backup's copy and the converter's text do not stay in the work folder.
TEST_F(HandheldTransferTest, NoCopyOfTheBackupStaysAfterAnImport)
{
    setWorkList(2);
    setFolders();
    startHost();
    ui::Screen* feedback = load(QStringLiteral("frmPrint4"));
    const struct {
        const char* name;
        std::string date;
        std::string grams;
        std::uintmax_t keptBytes; // 0: the whole backup
        std::string said;         // how the last box begins; empty: no box
    } cases[] = {
        {"damaged", kDirectionText, "20", 90, "The handheld's file " + (backup_ / "nutri_pdb.PDB").string()},
        {"of another day", "2026/03/02", "20", 0, "The handheld's file is of 2026/03/02"},
        {"no number", kDirectionText, "abc", 0,
         "The HotSync backup " + (backup_ / "nutri_pdb.PDB").string() + " holds \"abc\""},
        {"taken", kDirectionText, "20", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNutritionBackup(c.date, c.grams);
        if (c.keptBytes != 0)
            fs::resize_file(backup_ / "nutri_pdb.PDB", c.keptBytes);
        const std::size_t told = messages().size();
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);

        if (c.said.empty()) {
            EXPECT_EQ(messages().size(), told);
            EXPECT_EQ(feedback->control<QLineEdit>(QStringLiteral("txtP"), 0)->text(), QStringLiteral("20"));
        } else {
            ASSERT_GT(messages().size(), told);
            EXPECT_TRUE(messages().back().startsWith(QString::fromStdString(c.said)))
                << messages().back().toStdString();
        }
        EXPECT_EQ(leftInWork(), std::vector<std::string>{});
    }

    // On the training page: a damaged backup, then one that is taken.
    host_->unload(QStringLiteral("frmPrint4"));
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    for (const std::uintmax_t keptBytes : {std::uintmax_t{90}, std::uintmax_t{0}}) {
        SCOPED_TRACE(keptBytes);
        const fs::path backup = backup_ / "train_pdb.PDB";
        peerWrite(backup, "train.pdb", {record(trainingNames()), record(trainingRecord(0)), record(trainingRecord(1))});
        if (keptBytes != 0)
            fs::resize_file(backup, keptBytes);
        scripted_.messages.answerYes(); // "Have you done HotSync already?"
        test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
        clickToolbar(trainer::ToolbarButton::PalmToZuv);
        settle();

        EXPECT_EQ(messages().back().toStdString().rfind(
                      keptBytes != 0 ? "The handheld's file " + backup.string() : "Data has transferred to ZUV.", 0),
                  0u)
            << messages().back().toStdString();
        EXPECT_EQ(leftInWork(), std::vector<std::string>{});
    }
}

// In Floorly mode the dialog reads no file but sets off the Floorly
// feedback screen's own import, which says what it found.
TEST_F(HandheldTransferTest, FloorlyModeSetsOffTheFloorlyFeedbacksImport)
{
    setWorkList(2);
    setFolders();
    run_.gFloorlyMode = 1;
    peerWrite(backup_ / "train_pdb.PDB", "train.pdb", {record(trainingNames()), record(trainingRecord(0))});
    startHost();
    load(QStringLiteral("frmPrint2Floorly"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    scripted_.messages.answerYes(); // "Have you done HotSync already?"

    {
        frmPalmConvert2 dialog(run_, *host_, mainWindow()->sheetKind(), mainWindow());
        ASSERT_TRUE(dialog.load());
        test::ClickIn(&dialog, "cmdOK");
        settle();
    }
    // The backup copied at load is read by nothing, and does not stay.
    EXPECT_EQ(leftInWork(), std::vector<std::string>{});

    const std::vector<QString> said = messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], QStringLiteral("Floorly exercise does not support PDA input/output. "
                                                    "Please enter the result by hand."));
    EXPECT_TRUE(said.back().startsWith(QStringLiteral("(2) Please click [Palm to ZUV] again.")));
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
}

TEST_F(HandheldTransferTest, NoHotSyncYetReadsNothingLeftFromBefore)
{
    setWorkList(2);
    setFolders();
    fs::create_directories(work());
    std::ofstream(work() / "train.pdb") << "the copy of an earlier import";
    startHost();
    load(QStringLiteral("frmPrint2"));
    mainWindow()->setSheetKind(QStringLiteral("TR"));
    scripted_.messages.answerNo(); // "Have you done HotSync already?"

    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) { test::ClickIn(dialog, "cmdOK"); });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);

    EXPECT_TRUE(shown(QStringLiteral("Please do HotSync first.")));
    // Convert, the only way out, says why it read nothing.
    EXPECT_EQ(messages().back(), QStringLiteral("Nothing was taken from the handheld: HotSync has not been done yet."
                                                "\r\nPlease do HotSync, then click [Palm to ZUV] again."));
    EXPECT_FALSE(fs::exists(work() / "train.pdb"));
    EXPECT_FALSE(working().tableExists(kHandheldImportTable));
    EXPECT_FALSE(shown(QStringLiteral("Error")));
}

// Convert clicked again while the converter still reads the handheld's
// file (the event loop turns meanwhile): the file is read once, and the
// results are imported once, with one message.
TEST_F(HandheldTransferTest, ASecondConvertWhileTheFileIsReadImportsOnce)
{
    setWorkList(2);
    setFolders();
    peerWrite(backup_ / "train_pdb.PDB", "train.pdb",
              {record(trainingNames()), record(trainingRecord(0)), record(trainingRecord(1))});
    startHost();
    load(QStringLiteral("frmPrint2"));
    ASSERT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    scripted_.messages.answerYes(); // "Have you done HotSync already?"

    test::WhenModal(QStringLiteral("frmPalmConvert2"), [](QWidget* dialog) {
        // Runs at the first turn of the event loop inside the first Convert.
        QTimer::singleShot(0, dialog, [dialog] { test::ClickIn(dialog, "cmdOK"); });
        test::ClickIn(dialog, "cmdOK");
    });
    clickToolbar(trainer::ToolbarButton::PalmToZuv);
    settle();

    EXPECT_EQ(messages(), (std::vector<QString>{QStringLiteral("Have you done HotSync already?"),
                                                QStringLiteral("Data has transferred to ZUV.")}));
    db::Database d = working();
    EXPECT_FALSE(d.tableExists(kHandheldImportTable));
    db::Recordset list = d.openRecordset("11");
    list.moveFirst();
    EXPECT_EQ(list.field("Rin1").toInteger(), 10);
}

} // namespace
} // namespace zuv::sheets
