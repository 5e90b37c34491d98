// The import dialog.
#include "trainer/sheets/frm_palm_convert2.h"

#include "palm_db.h"
#include "platform/db/database.h"
#include "platform/system/program_starter.h"
#include "platform/system/work_folder.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/screen_timer.h"
#include "trainer/common/question_help.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/run_state.h"
#include "trainer/sheets/frm_print4.h"
#include "trainer/sheets/handheld_import.h"
#include "trainer/sheets/sheet_look.h"

#include <QLineEdit>
#include <QPushButton>

namespace zuv::sheets {

namespace fs = std::filesystem;

namespace {

// The explicit size means the view needs no terminating null; the bytes are read as UTF-8.
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace

// sheetKind_ chooses the page: "TR" training, "NU" nutrition. Any other value lets load succeed
// with nothing copied, and Convert then only closes the dialog.
frmPalmConvert2::frmPalmConvert2(trainer::RunState& run, ui::ScreenHost& host, const QString& sheetKind,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), run_(run), host_(host),
      sheetKind_(sheetKind)
{
    setObjectName(QStringLiteral("frmPalmConvert2"));
    cmdOK_ = SetUpTransferDialog(*this, QStringLiteral("pdb to mdb"), QStringLiteral("cmdOK"),
                                 QStringLiteral("Palm \u2192 ZUV"));
    connect(cmdOK_, &QPushButton::clicked, this, [this] { convert(); });
}

// copied_ is set only when copyBackup succeeded, so a load that failed or was refused leaves
// nothing here to remove.
frmPalmConvert2::~frmPalmConvert2()
{
    if (copied_)
        RemoveHandheldWorkCopy(*copied_, workFolder_);
}

ui::Screen* frmPalmConvert2::openScreen(const QString& name) const
{
    return host_.screen(name);
}

// The old "PalmTemp" is dropped first, so a later import cannot read an earlier one. Each failure
// clears sheetKind_, which leaves convert with no page to act on.
bool frmPalmConvert2::load()
{
    ui::MessageBoxes& messages = host_.services().messages;
    try {
        db::Database db = db::Database::open(run_.file(trainer::kWorkingDatabase));
        DropHandheldImport(db);
    } catch (const std::exception& e) {
        messages.inform(QStringLiteral("The handheld's results cannot be read:\n") + QString::fromUtf8(e.what()));
        sheetKind_.clear();
        return false;
    }
    try {
        workFolder_ = sys::ensureWorkFolder();
    } catch (const std::exception& e) {
        // Nothing of the handheld was read yet: the folder is the cause, and
        // the same click works once it is mended.
        messages.inform(QString::fromUtf8(e.what()) +
                        QStringLiteral("\r\nNothing was taken from the handheld: click [Palm to ZUV] again once the "
                                       "work folder can be written."));
        sheetKind_.clear();
        return false;
    }
    if (sheetKind_ == QStringLiteral("TR"))
        return loadTraining();
    if (sheetKind_ == QStringLiteral("NU"))
        return loadNutrition();
    return true;
}

bool frmPalmConvert2::loadTraining()
{
    ui::MessageBoxes& messages = host_.services().messages;
    // Only gym mode (0) needs the feedback screen to be up. In Floorly mode the screen may be
    // null, and the cmdEnd lookup below is skipped.
    const bool gym = run_.gFloorlyMode == 0;
    ui::Screen* feedback = openScreen(text(trainer::kGymFeedbackScreen));
    if (gym && feedback == nullptr) {
        // Only the feedback screen takes results; it is not opened from
        // here, since leaving it books the day.
        messages.inform(QStringLiteral("The handheld's results are read on the training feedback screen."));
        sheetKind_.clear();
        return false;
    }
    // findChild may find no button, so every use is null-checked.
    QPushButton* nutrition = gym ? feedback->findChild<QPushButton*>(QStringLiteral("cmdEnd")) : nullptr;
    if (nutrition != nullptr)
        nutrition->show();
    // On No, load still returns true and the dialog is shown. Convert then reports notCopied_
    // through readIntoPalmTemp, since copied_ stays unset.
    if (!common::Confirm(messages, QStringLiteral("Have you done HotSync already?"))) {
        messages.inform(QStringLiteral("Please do HotSync first."));
        notCopied_ = QStringLiteral("HotSync has not been done yet.");
        if (nutrition != nullptr)
            nutrition->hide();
        // An earlier copy is of an earlier HotSync: it must not be read now.
        RemoveHandheldWorkCopy(HandheldFile::Training, workFolder_);
        return true;
    }
    return copyBackup(HandheldFile::Training);
}

// On success copied_ records the file, which the destructor and readIntoPalmTemp both check. On
// failure a step that already says what to do is shown alone, a full work folder adds the retry
// hint and its detail, and anything else adds the HotSync hint.
bool frmPalmConvert2::copyBackup(HandheldFile file)
{
    const FileStep copy = CopyHandheldBackup(run_.gPalmBackupFolder, file, workFolder_);
    if (copy) {
        copied_ = file;
        return true;
    }
    notCopied_ = text(copy.message);
    if (copy.saysWhatToDo)
        host_.services().messages.inform(notCopied_);
    else
        host_.services().messages.inform(
            notCopied_ + (copy.noRoom
                              ? QStringLiteral("\r\nThen click [Palm to ZUV] again.\r\n\r\n") + text(copy.detail)
                              : QStringLiteral("\r\nPlease do HotSync first, or check the backup folder.")));
    return false;
}

// Unlike the training page, no HotSync question is asked, and the screen's cmdEnd is reached
// through control<> instead of findChild.
bool frmPalmConvert2::loadNutrition()
{
    ui::MessageBoxes& messages = host_.services().messages;
    ui::Screen* feedback = openScreen(kNutritionFeedbackScreen);
    if (feedback == nullptr) {
        messages.inform(QStringLiteral("The handheld's results are read on the nutrition feedback screen."));
        sheetKind_.clear();
        return false;
    }
    feedback->control<QPushButton>(QStringLiteral("cmdEnd"))->show();
    return copyBackup(HandheldFile::Nutrition);
}

// copied_ != file covers both no copy at all and a copy of the other file. The component reads the
// work-folder copy into the working database and is also given the backup's own path; its
// CreateTable result is the return value.
bool frmPalmConvert2::readIntoPalmTemp(HandheldFile file)
{
    if (copied_ != file) {
        // Convert is the only way out: it says why it ends with nothing read.
        host_.services().messages.inform(QStringLiteral("Nothing was taken from the handheld: ") + notCopied_ +
                                         QStringLiteral("\r\nPlease do HotSync, then click [Palm to ZUV] again."));
        return false;
    }
    handheld::PalmDB component(host_.services().messages, sys::resolveProgram(run_.installationFolder, "dbtext.exe"));
    component.setDataBaseName(run_.file(trainer::kWorkingDatabase).string());
    component.setTableName(file == HandheldFile::Training ? "111" : "181");
    component.setCreatorID("zuvP");
    component.setPalmDBName((workFolder_ / HandheldFileName(file)).string());
    component.setUserFileName(HandheldBackupPath(run_.gPalmBackupFolder, file).string());
    component.setKeyFieldName("ID");
    return component.CreateTable();
}

// A screen that is not up, or one without "Timer2", is left as it is without a message.
void frmPalmConvert2::switchOnImport(const QString& screen)
{
    if (ui::Screen* feedback = openScreen(screen)) {
        if (auto* timer = feedback->findChild<ui::ScreenTimer*>(QStringLiteral("Timer2")))
            timer->setEnabled(true);
    }
}

// Convert always ends in accept, so the button is never enabled again.
void frmPalmConvert2::convert()
{
    // The event loop turns while the converter reads the handheld's file: a
    // second click meanwhile would read it again and set off a second import.
    cmdOK_->setEnabled(false);
    if (sheetKind_ == QStringLiteral("TR")) {
        if (run_.gFloorlyMode != 0) {
            host_.services().messages.inform(QStringLiteral("Floorly exercise does not support PDA input/output. "
                                                            "Please enter the result by hand."));
            // The Floorly feedback screen reads whatever "PalmTemp" holds and
            // says what it found; the dialog does not open that screen, whose
            // leaving books the day.
            switchOnImport(text(trainer::kFloorlyFeedbackScreen));
        } else if (readIntoPalmTemp(HandheldFile::Training)) {
            // The feedback screen reads "PalmTemp" once this dialog has closed.
            switchOnImport(text(trainer::kGymFeedbackScreen));
        }
    } else if (sheetKind_ == QStringLiteral("NU")) {
        if (readIntoPalmTemp(HandheldFile::Nutrition))
            importNutrition();
    }
    accept();
}

// An exception is turned into a Failed outcome with its text as the reason, so every failure
// reaches the user through HandheldImportMessage.
void frmPalmConvert2::importNutrition()
{
    ui::MessageBoxes& messages = host_.services().messages;
    HandheldNutritionImport import;
    try {
        db::Database db = db::Database::open(run_.file(trainer::kWorkingDatabase));
        import = ImportHandheldNutrition(db, HandheldBackupPath(run_.gPalmBackupFolder, HandheldFile::Nutrition));
    } catch (const std::exception& e) {
        import.outcome.status = HandheldImport::Status::Failed;
        import.outcome.reason = e.what();
    }
    if (import.outcome.status != HandheldImport::Status::Imported) {
        messages.inform(text(HandheldImportMessage(import.outcome, HandheldFile::Nutrition)));
        return;
    }
    // When the nutrition feedback screen is no longer up, the imported grams are not shown
    // anywhere.
    ui::Screen* feedback = openScreen(kNutritionFeedbackScreen);
    if (feedback == nullptr)
        return;
    // Meal m fills the m-th element of the txtP, txtC and txtF arrays with its protein, carbo and
    // fat grams.
    for (int m = 0; m < kMealCount; ++m) {
        const HandheldMealGrams& grams = import.meals[std::size_t(m)];
        feedback->control<QLineEdit>(QStringLiteral("txtP"), m)->setText(QString::number(grams.protein));
        feedback->control<QLineEdit>(QStringLiteral("txtC"), m)->setText(QString::number(grams.carbo));
        feedback->control<QLineEdit>(QStringLiteral("txtF"), m)->setText(QString::number(grams.fat));
    }
}

} // namespace zuv::sheets
