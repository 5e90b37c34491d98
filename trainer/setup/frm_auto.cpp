// The gym equipment screen.
#include "trainer/setup/frm_auto.h"

#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/setup/equipment.h"
#include "trainer/setup/wizard_screens.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zuv::setup {

using common::PlaceTwips;

frmAUTO::frmAUTO(trainer::RunState& run) : run_(run)
{
    common::SetUpIntakeScreen(*this, 9000, 5400);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Gym Equipment"), 15.75), 240, 120, 4200, 480);
    MakeSetupPicture(this, QStringLiteral("Image1"), run_.file("equipment.gif"), 6600, 120);
    // The old screen drew this question black on black: nobody ever saw it,
    // and the instruction line asks it. It stays, hidden.
    auto* question = ui::named(new ui::Label(QStringLiteral("この施設で下記の器具は利用できますか？"), this), "Label1");
    PlaceTwips(question, 240, 720, 6000, 330);
    question->hide();

    lblName_ = ui::named(new ui::Label(this), "lblName");
    lblName_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 24, true));
    lblName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(lblName_, 240, 1200, 8500, 700);
    counter_ = ui::named(new ui::Label(this), "Label3");
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(counter_, 240, 2040, 600, 330);
    total_ = ui::named(new ui::Label(QStringLiteral("/22"), this), "Label2");
    PlaceTwips(total_, 860, 2040, 600, 330);
    auto* lblCheck = ui::named(new ui::Label(this), "lblCheck");
    lblCheck->hide();

    auto* answers = new QButtonGroup(this);
    oYes_ = ui::named(new QRadioButton(QStringLiteral("YES"), this), "oYes");
    oNo_ = ui::named(new QRadioButton(QStringLiteral("NO"), this), "oNo");
    answers->addButton(oYes_);
    answers->addButton(oNo_);
    PlaceTwips(oYes_, 2400, 2520, 1500, 400);
    PlaceTwips(oNo_, 4200, 2520, 1500, 400);
    connect(oYes_, &QRadioButton::clicked, this, [this] { answer(kEquipmentYes); });
    connect(oNo_, &QRadioButton::clicked, this, [this] { answer(kEquipmentNo); });

    data1_ = ui::named(new ui::DataControl(this), "Data1");
    data1_->setCaption(QStringLiteral("           Check next >>"));
    PlaceTwips(data1_, 240, 3240, 5400, 420);
    data1_->bind(counter_, "ID");
    data1_->bind(static_cast<QLabel*>(lblName_), "Tool");
    data1_->bind(lblCheck, "Can");
    connect(data1_, &ui::DataControl::repositioned, this, [this] { showRow(); });

    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    PlaceTwips(cmdNext_, 6900, 4300, 1770, 885);
    connect(cmdNext_, &QPushButton::clicked, this, [this] { forward(); });
}

frmAUTO::~frmAUTO() = default;

void frmAUTO::onLoad()
{
    common::WriteInstruction(*this, QStringLiteral("Do you have this piece of equipment in your gym?") +
                                        QString(17, QChar(' ')));
    // The main window's table for this screen leaves these two panels alone.
    if (trainer::frmParent* window = trainer::frmParent::of(*this)) {
        window->setPanelVisible(trainer::Panel::Picture1, true);
        window->setPanelVisible(trainer::Panel::Frame1, false);
    }
    try {
        database_.emplace(db::Database::open(SetupDatabasePath(run_)));
        data1_->open(*database_, "29");
        showRow();
    } catch (const std::exception& e) {
        services().messages.inform(QStringLiteral("The equipment list could not be opened.\n\n") +
                                       QString::fromUtf8(e.what()),
                                   {}, ui::BoxIcon::Critical);
    }
}

void frmAUTO::onUnload()
{
    // Leaving by Forward switches off what the missing equipment rules out;
    // a closing main window leaves the exercises as they are.
    if (database_ && unloadReason() == ui::UnloadReason::Code) {
        try {
            SwitchOffExercisesWithMissingEquipment(*database_);
        } catch (const std::exception&) {
            throw ui::UnstoredChange("The exercises needing missing equipment could not be switched off.",
                                     trainer::PersistentFileFailureAdvice);
        }
    }
    database_.reset();
}

void frmAUTO::showRow()
{
    if (!data1_->isOpen() || data1_->recordset().recordCount() == 0)
        return;
    db::Recordset& row = data1_->recordset();
    const basic::Variant tool = row.field("Tool");
    const bool end = tool.isText() && tool.toString() == "End";
    oYes_->setVisible(!end);
    oNo_->setVisible(!end);
    // The end marker is no piece of equipment: it has no number, and a
    // "/22" alone would read as one missing.
    counter_->setVisible(!end);
    total_->setVisible(!end);
    const basic::Variant can = row.field("Can");
    // Any value but YES and NO, nothing included, is an item not answered
    // yet: it shows neither and holds the navigator until it is answered,
    // and switches nothing off.
    const double answer = can.optionalNumber().value_or(0);
    auto* group = oYes_->group();
    group->setExclusive(false);
    oYes_->setChecked(answer == kEquipmentYes);
    oNo_->setChecked(answer == kEquipmentNo);
    group->setExclusive(true);
    data1_->setEnabled(answer == kEquipmentYes || answer == kEquipmentNo);
}

void frmAUTO::answer(int can)
{
    db::Recordset& row = data1_->recordset();
    try {
        row.edit();
        row.setField("Can", int16_t(can));
        row.update();
    } catch (const std::exception& e) {
        if (row.editMode() != db::EditMode::None)
            row.cancelUpdate();
        // The options show what is stored, and an unanswered item still holds
        // the navigator: the answer is given again once there is room.
        showRow();
        services().messages.inform(QString::fromStdString(trainer::FailureMessage(
                                       "The answer could not be stored, so the item shows what was stored before.", e,
                                       trainer::PersistentFileFailureAdvice, "click [YES] or [NO] again")),
                                   {}, ui::BoxIcon::Critical);
        return;
    }
    data1_->showCurrentRow();
    data1_->setEnabled(true);
}

void frmAUTO::forward()
{
    common::GoToScreen(*this, kSetMethodScreen);
}

} // namespace zuv::setup
