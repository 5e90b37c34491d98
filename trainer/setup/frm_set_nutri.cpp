// The nutrition limits screen.
#include "trainer/setup/frm_set_nutri.h"

#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/setup/nutrition_limits.h"
#include "trainer/setup/wizard_screens.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// Shown when loading found no meal count and when Forward finds none ticked.
const QString kTickTheMeals = QStringLiteral("Please unlock both locks, tick the meals a day and click [Check "
                                             "consistency]; the meal schedule after [Forward] is laid out for them.");

const QString kNoMealsTicked = QStringLiteral("No meal count is ticked. Please tick the meals a day (3 to 8), then "
                                              "click [Check consistency] again.");

// The number is whatever basic::Val makes of the box's text.
double BoxValue(const QLineEdit* box)
{
    return basic::Val(box->text().toStdString());
}

// Builds the caption and entry box inside the frame, both named from index. The caption sits 60
// twips below the box top so its text lines up with the box.
QLineEdit* LimitBox(QGroupBox* frame, int index, int length, const QString& caption, int top)
{
    auto* label = ui::named(new ui::Label(caption, frame), "lblText4", index);
    PlaceTwips(label, 180, top + 60, 4200, 330);
    QLineEdit* box = common::MakeEntryBox(frame, "Text4", length);
    // The box is renamed with the index so each of the three has its own array name.
    box->setObjectName(ui::Screen::arrayName(QStringLiteral("Text4"), index));
    PlaceTwips(box, 4500, top, 1100, 450);
    common::InstallDigitKeyFilter(box, common::KeyFilterVariant::DigitsAndPoint);
    common::SelectAllOnFocus(box);
    return box;
}

} // namespace

frmSetNutri::frmSetNutri(ScreenSeat seat) : seat_(std::move(seat))
{
    common::SetUpIntakeScreen(*this, 9600, 7800);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Set Nutrition"), 15.75), 240, 120, 4200, 480);
    auto* note = ui::named(new ui::Label(QStringLiteral("You need to unlock both locks to change setting here. If you "
                                                        "do not know much about nutrition, please do not change them."),
                                         this),
                           "Label4");
    note->setWordWrap(true);
    PlaceTwips(note, 240, 720, 6600, 600);
    for (int i = 0; i < 2; ++i) {
        check1_[std::size_t(i)] = common::MakeCheckBox(this, ui::Screen::arrayName(QStringLiteral("Check1"), i),
                                                       QStringLiteral("Lock%1").arg(i + 1));
        PlaceTwips(check1_[std::size_t(i)], 7100 + i * 1200, 840, 1100, 330);
        // Ticked before the toggled connection exists, so building fires no applyLocks; the single
        // call at the end sets the start state.
        check1_[std::size_t(i)]->setChecked(true);
        // toggled, not clicked, so the relocking done by checkConsistency also runs applyLocks.
        connect(check1_[std::size_t(i)], &QCheckBox::toggled, this, [this] { applyLocks(); });
    }

    frame1_ = common::MakeFrame(this, "Frame1", QStringLiteral("Border"));
    PlaceTwips(frame1_, 240, 1440, 9100, 2400);
    minimum_ = LimitBox(frame1_, 66, kEnergyBoxLength, QStringLiteral("Minimum daily intake of energy (kcal)"), 330);
    maximum_ = LimitBox(frame1_, 67, kEnergyBoxLength, QStringLiteral("Maximum daily intake of energy (kcal)"), 870);
    protein_ = LimitBox(frame1_, 68, kProteinBoxLength, QStringLiteral("Maximum amount of protein per meal (g)"), 1410);
    // textEdited fires only for typing; the setText calls in onLoad leave entered_ false.
    for (QLineEdit* box : {minimum_, maximum_, protein_})
        connect(box, &QLineEdit::textEdited, this, [this] { entered_ = true; });
    auto* proteinNote = ui::named(new ui::Label(QStringLiteral("50g (default) \nSometimes, more amount of protein may "
                                                               "be shown up to your condition (It is not program's "
                                                               "error)."),
                                                frame1_),
                                  "lblProteinNote");
    proteinNote->setWordWrap(true);
    proteinNote->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 9));
    common::SetTextColour(proteinNote, QColor(255, 0, 0));
    PlaceTwips(proteinNote, 5700, 1350, 3300, 1000);

    frame2_ = common::MakeFrame(this, "Frame2", QStringLiteral("Current meal time per day (3 to 8)"));
    PlaceTwips(frame2_, 240, 3960, 9100, 1500);
    auto* meals = new QButtonGroup(this);
    // Group ids are the meal counts 3 to 8, and option2_ is indexed by the count, so slots 0 to 2
    // stay empty.
    for (int n = 3; n <= 8; ++n) {
        auto* option =
            ui::named(new QRadioButton(n == 3 ? QStringLiteral("3times") : QString::number(n), frame2_), "Option2", n);
        // One column per count: n = 8 sits at 180 + 5 * 1200 = 6180 twips.
        PlaceTwips(option, 180 + (n - 3) * 1200, 360, 1100, 330);
        meals->addButton(option, n);
        connect(option, &QRadioButton::clicked, this, [this] { entered_ = true; });
        option2_[std::size_t(n)] = option;
    }
    auto* mealNote = ui::named(new ui::Label(QStringLiteral("You should not change meal time frequently. If you cannot "
                                                            "continue the meal time for more than a month, please do "
                                                            "not change it."),
                                             frame2_),
                               "lblMealNote");
    mealNote->setWordWrap(true);
    PlaceTwips(mealNote, 180, 780, 8700, 600);
    // A hidden box that carries the stored meal time from onLoad to SaveNutritionLimits unchanged.
    txtNumMeal_ = ui::named(new QLineEdit(this), "txtNumMeal");
    ui::showFromStart(txtNumMeal_);
    txtNumMeal_->hide();

    MakeSetupPicture(this, QStringLiteral("Image2"), seat_.database().parent_path() / "nutrition.gif", 6600, 5550);

    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("Check consistency"));
    PlaceTwips(command1_, 3600, 5700, 2600, 885);
    // Hidden until both locks are open; applyLocks shows it.
    command1_->hide();
    // Says why Forward is held back, where the tool has no instruction line.
    checkNote_ = ui::named(
        new ui::Label(QStringLiteral("Before going forward, please click [Check consistency]."), this), "lblCheckNote");
    checkNote_->setWordWrap(true);
    PlaceTwips(checkNote_, 240, 5700, 3200, 660);
    checkNote_->hide();
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward>>"));
    PlaceTwips(cmdNext_, 7500, 6700, 1770, 885);
    connect(command1_, &QPushButton::clicked, this, [this] { checkConsistency(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { forward(); });
    if (seat_.alone()) {
        SeatAloneWindow(*this, QStringLiteral("Set Nutrition"));
    } else {
        cmdBack_ = common::MakeNavigationButton(this, "cmdBack", QStringLiteral("<<Back"));
        PlaceTwips(cmdBack_, 240, 6700, 1770, 885);
        connect(cmdBack_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, kPriorityScreen); });
        timer4_ = new trainer::ScrollingInstructionLine(*this);
    }
    // Both locks start ticked, so the frames are disabled and Forward keeps its enabled state.
    applyLocks();
}

void frmSetNutri::onLoad()
{
    // Only the screen with an instruction line writes one; alone there is none.
    if (timer4_ != nullptr) {
        common::WriteInstruction(*this, QStringLiteral("You can change setting of nutrition border. Please click "
                                                       "[Check consistency] after change.") +
                                            QString(39, QChar(' ')));
        timer4_->start();
    }
    try {
        db::Database db = db::Database::open(seat_.database());
        const StoredNutritionLimits limits = ReadNutritionLimits(db);
        minimum_->setText(QString::fromStdString(limits.minimum));
        maximum_->setText(QString::fromStdString(limits.maximum));
        protein_->setText(QString::fromStdString(limits.protein));
        txtNumMeal_->setText(QString::fromStdString(limits.mealTime));
        // Set once the boxes hold stored values, before the meal count is checked, so a missing
        // count still lets Forward store once one is ticked.
        loaded_ = true;
        if (limits.mealsPerDay)
            option2_[std::size_t(*limits.mealsPerDay)]->setChecked(true);
        else
            services().messages.inform(QString::fromStdString(limits.mealCountProblem) +
                                           QStringLiteral("\n\nNo meal count is ticked for it. ") + kTickTheMeals,
                                       {}, ui::BoxIcon::Exclamation);
    } catch (const std::exception& e) {
        services().messages.inform(UnreadableMessage(QStringLiteral("The nutrition limits"), seat_.database(),
                                                     QStringLiteral("this screen changes nothing"),
                                                     QString::fromUtf8(e.what())),
                                   {}, ui::BoxIcon::Critical);
    }
    // With a return to the analysis, there is no back step into the setup.
    if (cmdBack_ != nullptr)
        cmdBack_->setVisible(!seat_.returnsToAnalysis());
}

void frmSetNutri::applyLocks()
{
    // Both locks must be unticked; opening one alone changes nothing.
    const bool open = !check1_[0]->isChecked() && !check1_[1]->isChecked();
    frame1_->setEnabled(open);
    frame2_->setEnabled(open);
    // Each opening disables Forward until a passing check. Relocking re-enables nothing, so
    // Forward stays off after any unlock until checkConsistency passes.
    if (open) {
        command1_->show();
        cmdNext_->setEnabled(false);
        checkNote_->show();
    }
}

void frmSetNutri::checkConsistency()
{
    QLineEdit* focus = nullptr;
    QString message;
    // The three boxes are read as numbers, and the first problem found picks the message and the
    // box to focus.
    switch (CheckNutritionLimits(BoxValue(minimum_), BoxValue(maximum_), BoxValue(protein_))) {
    case LimitsProblem::MaximumEnergy:
        message = QStringLiteral("Maximum Calorie is too high or lower than minimum calorie(Max 6000kcal).");
        focus = maximum_;
        break;
    case LimitsProblem::MinimumEnergy:
        message = QStringLiteral("Minimum Calorie is too low or higher than maximum calorie(Min 800kcal)");
        focus = minimum_;
        break;
    case LimitsProblem::Protein:
        message = QStringLiteral("Maximum protein is too high or too low(5-99g).");
        focus = protein_;
        break;
    case LimitsProblem::None:
        // Forward stores only with a meal count ticked; the check that
        // opens the way to it wants one too, so the two never disagree and
        // the user's changes stay in the boxes until they can be stored.
        if (!tickedMeals()) {
            services().messages.inform(kNoMealsTicked);
            return;
        }
        services().messages.inform(QStringLiteral("There is no inconsistency. Please click [Forward]."));
        // Enabling Forward before relocking matters: the relock runs applyLocks with both ticked,
        // which leaves Forward as it is.
        cmdNext_->setEnabled(true);
        checkNote_->hide();
        // Relocking disables both frames again through applyLocks, so nothing changes between the
        // check and Forward.
        check1_[0]->setChecked(true);
        check1_[1]->setChecked(true);
        return;
    }
    // Reached only for a problem case, where focus was set to the offending box.
    services().messages.inform(message);
    // A box in a frame that a relocked lock disabled cannot take the focus.
    if (focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
}

void frmSetNutri::forward()
{
    // Limits that were never read are not written back over the stored ones.
    if (!loaded_) {
        common::GoToScreen(*this, kMealScheduleScreen);
        return;
    }
    const std::optional<int> meals = tickedMeals();
    // None is ticked only where the stored count was none of them: the meal
    // schedule could not be laid out, and this is the screen that sets it.
    if (!meals) {
        // The user stays here until a count is ticked.
        services().messages.inform(kTickTheMeals);
        return;
    }
    try {
        db::Database db = db::Database::open(seat_.database());
        // The meal time comes from the hidden box, as read, beside the three checked limits and
        // the ticked count.
        SaveNutritionLimits(db, BoxValue(minimum_), BoxValue(maximum_), BoxValue(protein_), BoxValue(txtNumMeal_),
                            meals);
    } catch (const std::exception&) {
        // The limits stay as they were; the user stays here and may try again.
        ui::UnstoredChange("The nutrition limits could not be stored.", trainer::PersistentFileFailureAdvice,
                           entered_ ? ui::UnstoredChange::Held::Entered : ui::UnstoredChange::Held::AsOpened)
            .tell(services().messages, "click [Forward]");
        return;
    }
    common::GoToScreen(*this, kMealScheduleScreen);
}

std::optional<int> frmSetNutri::tickedMeals() const
{
    // The radio group is exclusive, so at most one count is ticked; the first ticked one from 3 up
    // is returned.
    for (int n = 3; n <= 8; ++n) {
        if (option2_[std::size_t(n)]->isChecked())
            return n;
    }
    return std::nullopt;
}

} // namespace zuv::setup
