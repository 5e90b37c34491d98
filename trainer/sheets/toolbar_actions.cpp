// The toolbar's print and handheld transfer.
#include "trainer/sheets/toolbar_actions.h"

#include "platform/ui/screen_host.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/sheets/frm_palm_convert.h"
#include "trainer/sheets/frm_palm_convert2.h"
#include "trainer/sheets/frm_print.h"
#include "trainer/sheets/frm_print3.h"
#include "trainer/sheets/frm_print_floorly.h"
#include "trainer/sheets/sheet_pages.h"
#include "trainer/sheets/win_seek.h"

#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace zuv::sheets {

namespace {

const QString kCheckPrinter = QStringLiteral("After you check the printer(power, paper[A4]), please click [OK].");
const QString kNotReady = QStringLiteral("Printer is not ready.");
const QString kPageHint =
    QStringLiteral("You have printed out the first page. Please move to another page and click [Print] again.");

QString caption(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Hides controls for printing and gives each its own visibility back
// afterwards, whichever way the print ends.
class HiddenWhilePrinting {
public:
    void hide(QWidget* control)
    {
        controls_.push_back({control, control->isVisibleTo(control->parentWidget())});
        control->hide();
    }
    void show(QWidget* control)
    {
        controls_.push_back({control, control->isVisibleTo(control->parentWidget())});
        control->show();
    }
    // Hidden while printing and shown afterwards, also when it was hidden
    // before.
    void hideThenShow(QWidget* control)
    {
        controls_.push_back({control, true});
        control->hide();
    }
    ~HiddenWhilePrinting()
    {
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            it->control->setVisible(it->wasVisible);
    }

private:
    struct Held {
        QWidget* control;
        bool wasVisible;
    };
    std::vector<Held> controls_;
};

// What a failed print says: a page that did not reach its file says why
// first, and that the next print makes it; a printer that failed is not
// ready.
QString printFailure(const ui::PrintFailure& failure)
{
    if (failure.cause.isEmpty())
        return kNotReady;
    return failure.cause + QStringLiteral(" The sheet is not saved. Please click [Print] to save it again.\n\n") +
           failure.detail;
}

// Prints the screen after the printer question, and says where a page that
// went into a file is, or why it failed. True when the page was printed.
bool printPage(ui::Screen& sheet)
{
    ui::Services& services = sheet.services();
    services.messages.inform(kCheckPrinter);
    switch (services.printer.print(sheet)) {
    case ui::PrintResult::Printed:
        if (const QString file = services.printer.savedFile(); !file.isEmpty())
            services.messages.inform(QStringLiteral("The sheet is saved in the PDF file\r\n") + file);
        return true;
    case ui::PrintResult::Cancelled:
        return false;
    case ui::PrintResult::Failed:
        break;
    }
    services.messages.inform(printFailure(services.printer.failure()));
    return false;
}

void printTrainingSheet(ui::ScreenHost& host, trainer::RunState& run)
{
    const bool floorly = run.gFloorlyMode == 1;
    ui::Screen* sheet = host.screen(floorly ? kFloorlySheetScreen : kGymSheetScreen);
    if (sheet == nullptr) {
        host.services().messages.inform(kNotReady);
        return;
    }
    const PageCaptions& captions = floorly ? kFloorlyPageCaptions : kGymPageCaptions;
    auto* cmdEnd = sheet->control<QPushButton>(QStringLiteral("cmdEnd"));
    auto* cmdNext = sheet->control<QPushButton>(QStringLiteral("cmdNext"));
    cmdEnd->hide();
    cmdNext->hide();
    const bool printed = printPage(*sheet);
    // The page button is shown after every print, also on a one-page sheet,
    // where its caption says there is no other page and a click turns none.
    cmdNext->show();
    cmdEnd->show();
    if (!printed)
        return;
    const QString page = cmdNext->text();
    if (page == caption(captions.next) || (page == caption(captions.previous) && run.gPrintHintShown == 0)) {
        host.services().messages.inform(kPageHint);
        run.gPrintHintShown = 1;
    }
}

void printNutritionSheet(ui::ScreenHost& host, const trainer::RunState& run)
{
    ui::Screen* sheet = host.screen(kNutritionSheetScreen);
    if (sheet == nullptr) {
        host.services().messages.inform(kNotReady);
        return;
    }
    HiddenWhilePrinting printing;
    printing.hide(sheet->control<QWidget>(QStringLiteral("Frame1")));
    printing.hide(sheet->control<QWidget>(QStringLiteral("Image2")));
    // "Don't print": the grid stays hidden, as the sheet's own choice keeps it.
    if (sheet->control<QRadioButton>(QStringLiteral("Option3"), 4)->isChecked())
        printing.hide(sheet->control<QWidget>(QStringLiteral("DBGrid1")));
    printing.hide(sheet->control<QWidget>(QStringLiteral("cmdEnd")));
    // The re-print tool offers "Training" after every print, also on a day
    // without training whose sheet opened without it.
    if (run.sheetSeat == trainer::SheetSeat::Reprint)
        printing.hideThenShow(sheet->control<QWidget>(QStringLiteral("cmdBack")));
    else
        printing.hide(sheet->control<QWidget>(QStringLiteral("cmdBack")));
    printing.show(sheet->control<QWidget>(QStringLiteral("Label8(1)")));
    printing.hide(sheet);
    printPage(*sheet);
}

// Opens the chooser when the folder is not set; true when it is set after.
template <class Chooser>
bool ensureFolder(trainer::frmParent& frame, trainer::RunState& run, const std::string& folder)
{
    if (trainer::IsFolderSet(folder))
        return true;
    Chooser chooser(run, frame.services().messages, &frame);
    chooser.exec();
    return trainer::IsFolderSet(folder);
}

void transfer(trainer::frmParent& frame, trainer::RunState& run, bool toHandheld)
{
    // The re-print tool only sends, and its export asks for the one folder
    // it needs itself.
    if (run.sheetSeat == trainer::SheetSeat::Day) {
        if (!ensureFolder<WinSeek>(frame, run, run.gPalmBackupFolder))
            return;
        if (!ensureFolder<WinSeek2>(frame, run, run.gPalmDesktopFolder))
            return;
    }
    if (toHandheld) {
        frmPalmConvert dialog(run, frame.host(), &frame);
        if (dialog.load())
            dialog.exec();
    } else {
        frmPalmConvert2 dialog(run, frame.host(), frame.sheetKind(), &frame);
        if (dialog.load())
            dialog.exec();
    }
    frame.arrange();
}

} // namespace

void RunToolbarButton(trainer::frmParent& frame, trainer::RunState& run, const QString& caption)
{
    if (caption == QStringLiteral("Print")) {
        if (frame.sheetKind() == QStringLiteral("TR"))
            printTrainingSheet(frame.host(), run);
        else if (frame.sheetKind() == QStringLiteral("NU"))
            printNutritionSheet(frame.host(), run);
        else
            frame.services().messages.inform(kNotReady);
    } else if (caption == QStringLiteral("ZUV to Palm")) {
        transfer(frame, run, true);
    } else if (caption == QStringLiteral("Palm to ZUV")) {
        transfer(frame, run, false);
    }
}

} // namespace zuv::sheets
