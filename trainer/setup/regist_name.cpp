// The start-weights screen.
#include "trainer/setup/regist_name.h"

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/setup/start_weights.h"
#include "trainer/setup/wizard_screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::setup {

using common::PlaceTwips;

namespace {
// Shown both as the label above the lifts and, padded, in the scrolling instruction line.
const QString kPrompt =
    QStringLiteral("Please enter 10RM (maximum weight you can repeat 10 times) for below exercises.");
}

RegistName::RegistName(trainer::RunState& run) : run_(run)
{
    // Every size and position on this screen is in twips, given as left, top, width, height.
    common::SetUpIntakeScreen(*this, 8400, 5400);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Weight for basic exercise"), 15.75), 240, 120, 6000,
               480);
    auto* label1 = ui::named(new ui::Label(kPrompt, this), "Label1");
    label1->setWordWrap(true);
    PlaceTwips(label1, 240, 720, 7900, 600);

    auto* l3 = ui::named(new ui::Label(QStringLiteral("Bench Press"), this), "l3");
    l3->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12, true));
    PlaceTwips(l3, 600, 1440, 3000, 400);
    auto* l4 = ui::named(new ui::Label(QStringLiteral("Squat"), this), "l4");
    l4->setFont(l3->font());
    PlaceTwips(l4, 4500, 1440, 3000, 400);
    // Each lift as it is done, between its caption and its box.
    MakeSetupPicture(this, QStringLiteral("Image1"), run_.file("bench-press.gif"), 600, 1860);
    MakeSetupPicture(this, QStringLiteral("Image2"), run_.file("squat.gif"), 4500, 1860);

    txtBench_ = common::MakeEntryBox(this, "txtBench", 3);
    PlaceTwips(txtBench_, 600, 3600, 1200, 450);
    txtSquat_ = common::MakeEntryBox(this, "txtSquat", 3);
    PlaceTwips(txtSquat_, 4500, 3600, 1200, 450);
    lblMeasure1_ = ui::named(new ui::Label(QStringLiteral("kg"), this), "lblMeasure", 1);
    PlaceTwips(lblMeasure1_, 1900, 3660, 1000, 400);
    lblMeasure2_ = ui::named(new ui::Label(QStringLiteral("kg"), this), "lblMeasure", 2);
    PlaceTwips(lblMeasure2_, 5800, 3660, 1000, 400);

    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    PlaceTwips(cmdNext_, 6300, 4200, 1770, 885);
    // Forward stays disabled until both boxes hold text. refreshForward, wired below to both
    // boxes' changes, keeps the button in step.
    cmdNext_->setEnabled(false);

    timer4_ = new trainer::ScrollingInstructionLine(*this);

    // The bench box's filter is given the squat box as a further argument. The squat box, the last
    // entry, gets the plain digit filter.
    common::InstallDigitKeyFilter(txtBench_, common::KeyFilterVariant::DigitsEnterWhenFilled, txtSquat_);
    common::InstallDigitKeyFilter(txtSquat_, common::KeyFilterVariant::Digits);
    ui::onChange(txtBench_, [this] { refreshForward(); });
    ui::onChange(txtSquat_, [this] { refreshForward(); });
    // Forward only navigates. The weights are written by onUnload when the screen closes.
    connect(cmdNext_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, kEquipmentScreen); });
}

void RegistName::onLoad()
{
    // Fourteen trailing spaces pad the prompt in the scrolling line.
    common::WriteInstruction(*this, kPrompt + QString(14, QChar(' ')));
    timer4_->start();
    // Only a flag of exactly 1 means pounds, and any other value shows kg. The same test decides
    // the unit flag passed to WriteStartWeights.
    const QString unit = run_.gWeightInPounds == 1 ? QStringLiteral("pounds") : QStringLiteral("kg");
    lblMeasure1_->setText(unit);
    lblMeasure2_->setText(unit);
    // Reset on every load of this screen.
    run_.gReturnToAnalysis = 0;
    txtBench_->setFocus(Qt::OtherFocusReason);
}

void RegistName::onUnload()
{
    // The start weights are written however the screen closes; the setup is
    // not finished until its last screen, so a later run writes them anew.
    try {
        // The database is opened anew for each write. Any std::exception from opening or writing
        // becomes ui::UnstoredChange with the file-failure advice, so the caller meets one kind of
        // failure.
        db::Database db = db::Database::open(SetupDatabasePath(run_));
        WriteStartWeights(db, txtBench_->text().toStdString(), txtSquat_->text().toStdString(),
                          run_.gWeightInPounds == 1);
    } catch (const std::exception&) {
        throw ui::UnstoredChange("The start weights could not be stored.", trainer::PersistentFileFailureAdvice);
    }
}

void RegistName::refreshForward()
{
    // Only emptiness is tested here; the digit filters installed in the constructor govern what
    // the boxes can contain.
    cmdNext_->setEnabled(!txtBench_->text().isEmpty() && !txtSquat_->text().isEmpty());
}

} // namespace zuv::setup
