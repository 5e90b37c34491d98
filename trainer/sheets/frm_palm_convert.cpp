// The export dialog.
#include "trainer/sheets/frm_palm_convert.h"

#include "palm_db.h"
#include "platform/db/database.h"
#include "platform/system/program_starter.h"
#include "platform/system/settings_store.h"
#include "platform/system/work_folder.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/question_help.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/sheets/handheld_files.h"
#include "trainer/sheets/nutrition_feedback.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_screens.h"
#include "trainer/sheets/sheet_seat.h"
#include "trainer/sheets/win_seek.h"

#include <QPushButton>

namespace zuv::sheets {

namespace fs = std::filesystem;

namespace {

// Every exported file gets this creator identifier through setCreatorID; readIntoPalmTemp in the
// import dialog passes the same literal when it reads the files back.
const char kCreatorId[] = "zuvP";

// fromStdString reads the bytes as UTF-8, so file names and the component's failure texts can be
// joined into the Qt message boxes as they are.
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The store is read afresh on each call, so a changed command takes effect on the next send.
// Surrounding blanks are trimmed, so a value of only blanks gives an empty path, which
// startInstallCommand treats as no command set.
fs::path HandheldInstallCommand()
{
    const sys::SettingsStore settings(QStringLiteral("trainer"));
    return fs::path(
        settings.read(QStringLiteral("Handheld"), QStringLiteral("InstallCommand")).trimmed().toStdString());
}

// With CustomizeWindowHint and only WindowTitleHint, the window keeps its title bar but gets no
// close button, so the button connected below is the dialog's only way out.
frmPalmConvert::frmPalmConvert(trainer::RunState& run, ui::ScreenHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), run_(run), host_(host)
{
    setObjectName(QStringLiteral("frmPalmConvert"));
    cmdOut_ = SetUpTransferDialog(*this, QStringLiteral("mdb to pdb"), QStringLiteral("cmdOut"),
                                  QStringLiteral("ZUV \u2192 Palm"));
    connect(cmdOut_, &QPushButton::clicked, this, [this] { convert(); });
}

// For the day seat the install folder is always taken again from the setup state's field; for the
// other seat it is taken only when the run has none yet. An exception while opening or reading
// that database ends the load with false after one box.
bool frmPalmConvert::load()
{
    ui::MessageBoxes& messages = host_.services().messages;
    try {
        db::Database db = db::Database::open(HandheldFolderDatabase(run_));
        // A folder the re-print tool could not store (a day was running) serves its whole run.
        if (run_.sheetSeat == trainer::SheetSeat::Day || !trainer::IsFolderSet(run_.gPalmDesktopFolder))
            run_.gPalmDesktopFolder = trainer::FieldText(trainer::ReadSetupState(db).Biceps);
    } catch (const std::exception& e) {
        messages.inform(QStringLiteral("The handheld folders cannot be read:\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // A cancelled chooser leaves the folder unset, and the next check catches that, so the
    // chooser's own result is not needed here.
    if (!trainer::IsFolderSet(run_.gPalmDesktopFolder))
        chooseInstallFolder();
    if (!trainer::IsFolderSet(run_.gPalmDesktopFolder)) {
        if (run_.sheetSeat == trainer::SheetSeat::Reprint) {
            // The re-print tool holds nothing that its end could lose.
            messages.inform(QStringLiteral("You need to assign the folder to use PDA. Please restart ZUV."));
            // The end service is asked to end the program; false still comes back so the caller
            // does not show the dialog.
            host_.services().end.end();
            return false;
        }
        // Ending here would throw away the day's entries: the day goes on.
        messages.inform(QStringLiteral("You need to assign the folder to use PDA. Please choose it and click "
                                       "[ZUV to Palm] again."));
        return false;
    }
    return true;
}

// The day seat's WinSeek2 is handed the run itself, so nothing is copied back here. Every other
// seat uses WinSeek2Solo on the handheld folder database, and its chosen() becomes
// gPalmDesktopFolder only when the chooser was accepted.
bool frmPalmConvert::chooseInstallFolder()
{
    ui::MessageBoxes& messages = host_.services().messages;
    if (run_.sheetSeat == trainer::SheetSeat::Day) {
        WinSeek2 chooser(run_, messages, parentWidget());
        return chooser.exec() == QDialog::Accepted;
    }
    WinSeek2Solo chooser(HandheldFolderDatabase(run_), run_.installationFolder, messages, parentWidget(),
                         run_.installationFolder);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    run_.gPalmDesktopFolder = chooser.chosen();
    return true;
}

// Work folder first, then each file exported in turn into it, then a single hand-over of all of
// them. A work folder that cannot be made closes the dialog after one box, before anything is
// written.
void frmPalmConvert::convert()
{
    ui::MessageBoxes& messages = host_.services().messages;
    fs::path workFolder;
    try {
        workFolder = sys::ensureWorkFolder();
    } catch (const std::exception& e) {
        messages.inform(QString::fromUtf8(e.what()));
        accept();
        return;
    }
    // A Floorly day's work list holds no sets for the handheld: the day
    // sends its nutrition menu alone.
    const bool floorly = run_.gFloorlyMode == 1;
    const std::vector<HandheldFile> sent =
        floorly ? std::vector{HandheldFile::Nutrition} : std::vector{HandheldFile::Training, HandheldFile::Nutrition};
    const fs::path installFolder(run_.gPalmDesktopFolder);
    // The box between files shows only for i above 0: once for a two-file send, never for a
    // Floorly day.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // The pause between the two files, which once waited for the disk,
        // says where the first one is.
        if (i > 0)
            messages.inform(text(HandheldFileName(sent[i - 1])) + QStringLiteral(" is written in\r\n") +
                            text(workFolder.string()) + QStringLiteral("\r\nPlease click [OK] to write ") +
                            text(HandheldFileName(sent[i])) + QStringLiteral("."));
        // exportTable gives nullopt when the file was written, so a failure value is the only way
        // into this branch.
        if (const std::optional<handheld::PalmDB::Failure> failure = exportTable(sent[i])) {
            // Half a day on the handheld would be read back as the whole
            // day: an earlier day's files go too, and so does what this
            // send wrote before the file that failed, as nothing is sent.
            withdraw(installFolder, {HandheldFile::Training, HandheldFile::Nutrition});
            // Only the files written before the failing one are removed from the work folder; for
            // example, Nutrition failing at i = 1 removes only the Training copy.
            for (std::size_t k = 0; k < i; ++k)
                RemoveHandheldWorkCopy(sent[k], workFolder);
            // The boxes before this one said an earlier file was written.
            const QString withoutIt = i == 0 ? QString()
                                             : QStringLiteral(": ") + text(HandheldFileName(sent[0])) +
                                                   QStringLiteral(" does not go without ") +
                                                   text(HandheldFileName(sent[i]));
            // The component's own wording comes first. Details are added after a blank line only
            // when they are not empty, and the box carries the Critical icon.
            messages.inform(
                text(failure->said) + QStringLiteral("\nNothing was handed to the handheld") + withoutIt +
                    QStringLiteral(".") +
                    (failure->details.empty() ? QString() : QStringLiteral("\n\n") + text(failure->details)),
                {}, ui::BoxIcon::Critical);
            // The workout sheet's Next button comes back on failure too, so the day can move on
            // whether or not the files went over.
            showPageButton();
            accept();
            return;
        }
    }
    if (floorly)
        messages.inform(QStringLiteral("Floorly exercises are not transferred to PDA. Only nutrition menu is "
                                       "transferred today."));
    handOver(installFolder, workFolder, sent);
    showPageButton();
    accept();
}

// A new component is set up for each file. Training reads table "111" and any other file "181" of
// the sheets' database, keyed on "ID". When Createdb fails and the component recorded no failure,
// a generic one that names the file is returned with empty details, so the caller always has
// something to show.
std::optional<handheld::PalmDB::Failure> frmPalmConvert::exportTable(HandheldFile file)
{
    // The converter program dbtext.exe is looked up relative to the installation folder.
    handheld::PalmDB component(host_.services().messages, sys::resolveProgram(run_.installationFolder, "dbtext.exe"));
    component.setDataBaseName(SheetDatabase(run_).string());
    component.setTableName(file == HandheldFile::Training ? "111" : "181");
    component.setCreatorID(kCreatorId);
    component.setPalmDBName(std::string(HandheldBaseName(file)));
    component.setKeyFieldName("ID");
    // A failure is told here, with what becomes of the whole send.
    component.setShowsFailures(false);
    if (component.Createdb())
        return std::nullopt;
    return component.LastFailure().value_or(
        handheld::PalmDB::Failure{HandheldFileName(file) + " could not be written.", {}});
}

// This is the error_code overload of fs::remove, so a missing file or one that cannot be removed
// throws nothing; the result is ignored, and withdrawing is best effort.
void frmPalmConvert::withdraw(const fs::path& installFolder, std::initializer_list<HandheldFile> files)
{
    std::error_code ec;
    for (HandheldFile file : files)
        fs::remove(installFolder / HandheldFileName(file), ec);
}

// installFolder is taken by value because each retry replaces it with the folder just chosen. The
// loop runs until the files are placed, or until the user answers No or cancels the chooser.
void frmPalmConvert::handOver(fs::path installFolder, const fs::path& workFolder, const std::vector<HandheldFile>& sent)
{
    ui::MessageBoxes& messages = host_.services().messages;
    std::vector<fs::path> files;
    for (HandheldFile file : sent)
        files.push_back(workFolder / HandheldFileName(file));
    // A two-file send is training plus nutrition; the only one-file send is nutrition alone, which
    // is why only Training is withdrawn below.
    const bool both = sent.size() > 1;
    for (;;) {
        // A day that sends its menu alone: an earlier day's training would
        // go to the handheld with it.
        if (!both)
            withdraw(installFolder, {HandheldFile::Training});
        // A FileStep that tests true means placed. On failure, its message and detail make up the
        // question box.
        const FileStep placed = PlaceForInstall(installFolder, files);
        if (placed)
            break;
        // Never a dead end: where the folder cannot take the files, the
        // user may make room there or send them to another folder.
        const QString question = QStringLiteral("Do you want to choose another folder for the handheld now?");
        // No, or a chooser closed without a folder, returns before the HotSync box, so the user is
        // never told to HotSync files that were not placed.
        if (!messages.askYesNo(text(placed.message) + QStringLiteral("\nNothing was handed to the handheld.\n\n") +
                                   text(placed.detail) + QStringLiteral("\n\n") + question +
                                   QStringLiteral("\nNo: click [ZUV to Palm] again once the folder can take the "
                                                  "files."),
                               {}, common::QuestionHelp(question)) ||
            !chooseInstallFolder())
            return;
        // The chooser has just set gPalmDesktopFolder (the day seat's chooser through the run
        // itself), and the next pass places the files there.
        installFolder = run_.gPalmDesktopFolder;
    }
    messages.inform((both ? QStringLiteral("Please do HotSync: train.pdb and nutri.pdb are in\r\n")
                          : QStringLiteral("Please do HotSync: nutri.pdb is in\r\n")) +
                    text(installFolder.string()) + QStringLiteral("\r\n") + startInstallCommand(installFolder, files) +
                    (both ? QStringLiteral("\r\nDirections for both training and nutrition output together so you do "
                                           "not need output respectively.\r\n"
                                           "If the data does not transfer to your PDA,\r\n"
                                           "Delete the two files(train.pdb, nutri.pdb) in that folder, and then\r\n")
                          : QStringLiteral("\r\nIf the data does not transfer to your PDA,\r\n"
                                           "Delete the file nutri.pdb in that folder, and then\r\n")) +
                    QStringLiteral("Please click [ZUV to Palm] once again and click buttons slowly."));
}

// Returns one line for the hand-over box and never throws. A failed start is reported with the
// starter's own message, and the wording follows the file count.
QString frmPalmConvert::startInstallCommand(const fs::path& installFolder, const std::vector<fs::path>& files)
{
    const fs::path command = HandheldInstallCommand();
    if (command.empty())
        return files.size() == 1 ? QStringLiteral("No install command is set, so the file waits there for HotSync.")
                                 : QStringLiteral("No install command is set, so the files wait there for HotSync.");
    std::vector<std::string> arguments;
    for (const fs::path& file : files)
        arguments.push_back((installFolder / file.filename()).string());
    const sys::StartOutcome started = host_.services().starter.startByPath(command, arguments);
    if (!started)
        return QStringLiteral("The install command was not started: ") + text(started.message);
    return QStringLiteral("The install command ") + text(command.string()) +
           (files.size() == 1 ? QStringLiteral(" was started with the file.")
                              : QStringLiteral(" was started with both files."));
}

// On the day seat, a first work row marked as no training leaves the button hidden; the re-print
// seat always shows it. Any exception is turned into a box rather than passed on.
void frmPalmConvert::showPageButton()
{
    try {
        // The day leaves a day without training on its nutrition sheet; the
        // re-print tool brings the workout sheet back whatever the day.
        if (run_.sheetSeat == trainer::SheetSeat::Day) {
            db::Database db = db::Database::open(SheetDatabase(run_));
            if (FirstWorkRowIsNoTrain(db))
                return;
        }
        // host_.load gives null when the workout sheet cannot be loaded, and nothing is shown
        // then.
        if (ui::Screen* screen = host_.load(WorkoutSheetScreen(run_)))
            screen->control<QPushButton>(QStringLiteral("cmdNext"))->show();
    } catch (const std::exception& e) {
        host_.services().messages.inform(QStringLiteral("The training sheet cannot be shown again:\n") +
                                         QString::fromUtf8(e.what()));
    }
}

} // namespace zuv::sheets
