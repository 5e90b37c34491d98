// The nutrition feedback screen.
#include "trainer/sheets/frm_print4.h"

#include "platform/basic/dates.h"
#include "platform/system/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/question_help.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/sheets/meal_table.h"
#include "trainer/sheets/sheet_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::sheets {

namespace {

// Left edge in twips of each meal's column of boxes, indexed by meal; the eight values give the 24
// boxes the header speaks of, eight meals by three nutrients.
constexpr int kBoxLefts[kMealCount] = {1560, 2805, 3990, 5205, 6360, 7590, 8790, 10020};
// Top of each nutrient row, indexed as the constructor uses them: 0 protein, 1 carbohydrate, 2
// fat.
constexpr int kBoxTops[3] = {2950, 3930, 4950};

// Builds the box for one meal and nutrient row, named with arrayName so each nutrient's boxes form
// an indexed set; for example "txtC" with meal 3 and row 1 lands at left 5205, top 3930.
QLineEdit* makeEntryBox(QWidget* page, const char* name, int meal, int row)
{
    auto* box = new QLineEdit(page);
    box->setObjectName(ui::Screen::arrayName(QString::fromUtf8(name), meal));
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::showFromStart(box);
    // Typing is held to three characters, and the digit filter below keeps the entry to whole
    // numbers, as the sheet's own note asks.
    common::LimitTyping(box, 3);
    box->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 14.25, true));
    PlaceTwips(box, kBoxLefts[meal], kBoxTops[row], 600, 400);
    common::InstallDigitKeyFilter(box, common::KeyFilterVariant::Digits);
    common::SelectAllOnFocus(box);
    return box;
}

} // namespace

frmPrint4::frmPrint4(trainer::RunState& run) : run_(run)
{
    SetUpSheet(*this, QStringLiteral("Nutrition feedback"), 11490, 16000);
    cmdBack_ = MakeButton(this, QStringLiteral("cmdBack"), QStringLiteral("Training"), 11.25);
    PlaceTwips(cmdBack_, 7005, 195, 2400, 825);
    cmdEnd_ = MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("Done"), 12);
    PlaceTwips(cmdEnd_, 9675, 165, 1590, 855);
    const MealTable table = BuildMealTable(this, 460);
    lblTitle_ = table.lblTitle;
    lblDate_ = table.lblDate;
    auto* writeIn = MakeLabel(this, QStringLiteral("Label8(1)"),
                              QStringLiteral("Please write each amount of nutrition you actually had today."), 12);
    SetTextColour(writeIn, kSheetRed);
    writeIn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(writeIn, 4000, 1530, 6800, 330);
    // Each meal gets its three boxes in one pass; txtP_, txtC_ and txtF_ are all indexed by meal,
    // which enteredMeals, showMeals and boxes rely on.
    for (int m = 0; m < kMealCount; ++m) {
        txtP_[std::size_t(m)] = makeEntryBox(this, "txtP", m, 0);
        txtC_[std::size_t(m)] = makeEntryBox(this, "txtC", m, 1);
        txtF_[std::size_t(m)] = makeEntryBox(this, "txtF", m, 2);
    }
    auto* integers = MakeLabel(this, QStringLiteral("Label6(1)"),
                               QStringLiteral("Please enter the figures in integer (rounded off)."), 14.25);
    SetTextColour(integers, kSheetRed);
    integers->setWordWrap(true);
    PlaceTwips(integers, 5550, 6270, 5300, 900);
    auto* picture = MakeLabel(this, QStringLiteral("Image2"), QStringLiteral("Vegetables"), 14, true, true);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("QLabel { background: #2F7A2F; color: white; }"));
    PlaceTwips(picture, 1320, 5880, 3435, 2700);
    PlaceTwips(MakeLabel(this, QStringLiteral("Label4(1)"),
                         QStringLiteral("ZUV - personal weight-training and nutrition adviser"), 12, true, true),
               300, 14850, 7000, 330);

    connect(cmdEnd_, &QPushButton::clicked, this, [this] { done(); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { backToTraining(); });
}

frmPrint4::~frmPrint4() = default;

void frmPrint4::onLoad()
{
    // The working database's name is set in the run state before databasePath() is called.
    run_.gDatabaseName = std::string(trainer::kWorkingDatabase);
    database_.emplace(db::Database::open(run_.databasePath()));
    trainer::MarkSetupFinished(*database_); // nothing to mark without a setup row
    SetFittedText(lblTitle_, kNutritionTitle + QString::fromStdString(
                                                   trainer::FieldText(trainer::ReadClientSettings(*database_).Name)));
    lblDate_->setText(QString::fromStdString(basic::ShortDateText(sys::today())));
    if (FirstWorkRowIsNoTrain(*database_))
        cmdBack_->hide();
    WriteInstruction(*this, QStringLiteral("Please enter actual amount of nutrition you took."));
    // The boxes are filled in three layers, each over the one before: the direction's grams, then
    // any feedback already stored, then what was typed before a trip to the training sheet.
    ShowDirectionMeals(this, LastDirectionMeals(*database_));
    if (const std::optional<DayMeals> stored = StoredFeedbackMeals(*database_))
        showMeals(*stored);
    // Back from a look at the training feedback: what was typed before it.
    std::vector<std::string>& typed = run_.gTypedNutritionFeedback;
    const auto all = boxes();
    // The saved texts are used only when there is one for every box; otherwise they are dropped.
    // They are cleared either way, so a later load cannot bring back old typing.
    if (typed.size() == all.size()) {
        for (std::size_t i = 0; i < typed.size(); ++i)
            all[i]->setText(QString::fromStdString(typed[i]));
    }
    typed.clear();
}

void frmPrint4::onUnload()
{
    database_.reset();
}

// Reads every box through EntryGrams into one DayMeals, meal by meal, for StoreNutritionFeedback
// to check and store.
DayMeals frmPrint4::enteredMeals() const
{
    DayMeals meals;
    for (int m = 0; m < kMealCount; ++m) {
        MealGrams& g = meals[std::size_t(m)];
        g.protein = EntryGrams(txtP_[std::size_t(m)]->text().toStdString());
        g.carbo = EntryGrams(txtC_[std::size_t(m)]->text().toStdString());
        g.fat = EntryGrams(txtF_[std::size_t(m)]->text().toStdString());
    }
    return meals;
}

// The reverse of enteredMeals: each meal's grams go back into its three boxes as GramsText gives
// them.
void frmPrint4::showMeals(const DayMeals& meals)
{
    for (int m = 0; m < kMealCount; ++m) {
        const MealGrams& g = meals[std::size_t(m)];
        txtP_[std::size_t(m)]->setText(GramsText(g.protein));
        txtC_[std::size_t(m)]->setText(GramsText(g.carbo));
        txtF_[std::size_t(m)]->setText(GramsText(g.fat));
    }
}

// Flattens the boxes into one fixed order: all protein boxes, then all carbohydrate, then all fat.
// With eight meals, meal 2's carbohydrate box is at index 8 + 2 = 10. backToTraining saves in this
// order and onLoad restores in it, so both must keep it.
std::array<QLineEdit*, 3 * kMealCount> frmPrint4::boxes() const
{
    std::array<QLineEdit*, 3 * kMealCount> all{};
    for (std::size_t m = 0; m < std::size_t(kMealCount); ++m) {
        all[m] = txtP_[m];
        all[kMealCount + m] = txtC_[m];
        all[2 * kMealCount + m] = txtF_[m];
    }
    return all;
}

void frmPrint4::done()
{
    ui::MessageBoxes& messages = host().services().messages;
    FeedbackOutcome outcome{};
    try {
        // The callback asks the user only when StoreNutritionFeedback calls it, when the result is
        // more than 30% off the direction; its answer goes back to the store step.
        outcome = StoreNutritionFeedback(*database_, enteredMeals(), [&messages] {
            return common::Confirm(messages,
                                   QStringLiteral("There is more than 30% difference between direction and result.\r\n"
                                                  "Do you accept today's result as formal feedback data?\r\n"
                                                  "If your meal today was very unusual, please select [No]."));
        });
    } catch (const std::exception&) {
        // The entries stay in their boxes for the next click.
        ui::UnstoredChange("Today's nutrition results could not be stored.", trainer::WorkingCopyFailureAdvice)
            .tell(messages, "click [Done]");
        return;
    }
    // No direction and a total too large to store both return before the last question, so the day
    // is not finished; only the two stored outcomes go on.
    switch (outcome) {
    case FeedbackOutcome::NoDirection:
        messages.inform(QStringLiteral("There is no nutrition direction to enter the result for."));
        return;
    case FeedbackOutcome::TotalTooLarge:
        messages.inform(QStringLiteral("The calories of these figures are too many to be stored. "
                                       "Please check the figures."));
        return;
    case FeedbackOutcome::Stored:
    case FeedbackOutcome::StoredDirection:
        break;
    }
    // Answering No leaves the screen open; a later Done stores the boxes again before asking once
    // more.
    if (!common::Confirm(messages, QStringLiteral("Have you entered all result?")))
        return;
    FinishDay(*this);
}

void frmPrint4::backToTraining()
{
    // Only Done stores; the boxes are kept for this run so the way back here
    // loses nothing.
    run_.gTypedNutritionFeedback.clear();
    for (const QLineEdit* box : boxes())
        run_.gTypedNutritionFeedback.push_back(box->text().toStdString());
    // A nonzero gFloorlyMode returns to the Floorly training sheet, any other value to the gym
    // one.
    GoToScreen(*this, run_.gFloorlyMode != 0 ? QStringLiteral("frmPrint2Floorly") : QStringLiteral("frmPrint2"));
}

} // namespace zuv::sheets
