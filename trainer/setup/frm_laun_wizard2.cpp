// The meal schedule screen.
#include "trainer/setup/frm_laun_wizard2.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/setup/wizard_screens.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// Long captions, indexed by meal from 0; they label the hour lists and name the meal in the
// sentences the way on waits for.
constexpr const char* kMealCaptions[kMaxMeals] = {"1st meal", "2nd meal", "3rd meal", "4th meal",
                                                  "5th meal", "6th meal", "7th meal", "8th meal"};
// Short captions for the training-meal radio buttons, indexed like kMealCaptions.
constexpr const char* kTrainingMealCaptions[kMaxMeals] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};

// Reads the hour a list shows. It gives nullopt while no item is current, which is how fillList
// leaves every list, so an unchosen meal never reads as an hour.
std::optional<int> ChosenHour(const QComboBox* list)
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentText().toInt();
}

// Told and thrown for every schedule store that fails, whether made as a choice, as the screen
// opens or as it is left.
constexpr const char* kUnstoredSchedule = "The meal schedule could not be stored.";

} // namespace

frmLaunWizard2::frmLaunWizard2(ScreenSeat seat) : seat_(std::move(seat))
{
    common::SetUpIntakeScreen(*this, 9600, 6600);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Meal schedule"), 15.75), 240, 120, 6000, 480);
    auto* heading = ui::named(new ui::Label(QStringLiteral("Please set time for each meal."), this), "lblInstruction1");
    PlaceTwips(heading, 240, 720, 6000, 330);

    auto* trainingMeal = new QButtonGroup(this);
    for (int i = 0; i < kMaxMeals; ++i) {
        // Meals go in two rows of four: meal i=5 sits at left 240 + 1*2300 = 2540 and top 1140 +
        // 900 = 2040.
        const int left = 240 + (i % 4) * 2300;
        const int top = 1140 + (i / 4) * 900;
        label7_[i] = ui::named(new ui::Label(QString::fromUtf8(kMealCaptions[i]), this), "Label7", i);
        PlaceTwips(label7_[i], left, top, 1200, 300);
        combo1_[i] = ui::named(new QComboBox(this), "Combo1", i);
        PlaceTwips(combo1_[i], left, top + 300, 900, 360);
        label1_[i] = ui::named(new ui::Label(QStringLiteral("o'clock"), this), "Label1", i);
        PlaceTwips(label1_[i], left + 960, top + 330, 900, 300);
        // Only the first meal starts with its own hours. Each later list starts with
        // LaterMealHours and is refilled by pickHour once the meal before it is chosen.
        fillList(combo1_[i], i == 0 ? FirstMealHours() : LaterMealHours());
        // activated is emitted only for the user's own choice, so the fillList calls that change
        // indexes do not run pickHour again.
        connect(combo1_[i], &QComboBox::activated, this, [this, i] { pickHour(i); });

        option2_[i] = ui::named(new QRadioButton(QString::fromUtf8(kTrainingMealCaptions[i]), this), "Option2", i);
        PlaceTwips(option2_[i], 240 + i * 1100, 3600, 1000, 330);
        // The group makes the training-meal buttons exclusive, so at most one is checked when
        // storeShownSchedule walks them.
        trainingMeal->addButton(option2_[i], i);
        connect(option2_[i], &QRadioButton::clicked, this, [this, i] { tickTrainingMeal(i); });
    }
    auto* question =
        ui::named(new ui::Label(QStringLiteral("Which meal are you going to do workout before?"), this), "Label4", 0);
    PlaceTwips(question, 240, 3180, 6000, 330);
    auto* advice = ui::named(new ui::Label(QStringLiteral("For better result of bodybuilding, it is recommended that "
                                                          "you should take a meal within 30 minutes after the "
                                                          "weight-training."),
                                           this),
                             "Label5");
    advice->setWordWrap(true);
    PlaceTwips(advice, 240, 4140, 9000, 600);

    // Alone, the screen has no Back or Forward, so cmdBack_ and cmdNext_ stay null. allowOn,
    // onLoad and sayWhatTheWayOnWaitsFor test for that rather than for seat_.alone().
    if (seat_.alone()) {
        // Every choice is stored the moment it is made: END only ends.
        setFixedHeight(ui::twipsToPixels(5300));
        lblWaitsFor_ = ui::named(new ui::Label(this), "lblWaitsFor");
        PlaceTwips(lblWaitsFor_, 240, 4800, 9000, 330);
        SeatAloneWindow(*this, QStringLiteral("Meal schedule"), AlonePlace::TopLeft);
        mnuEnd_ = AddEndMenu(*this)->findChild<QAction*>(QStringLiteral("mnuEnd"));
        return;
    }
    cmdBack_ = common::MakeNavigationButton(this, "cmdBack", QStringLiteral("<<Back"));
    PlaceTwips(cmdBack_, 240, 5400, 1770, 885);
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward>>"));
    PlaceTwips(cmdNext_, 7500, 5400, 1770, 885);
    connect(cmdBack_, &QPushButton::clicked, this, [this] { back(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { forward(); });
}

void frmLaunWizard2::sayWhatTheWayOnWaitsFor(const QString& sentence)
{
    if (lblWaitsFor_ != nullptr)
        lblWaitsFor_->setText(sentence);
    else
        common::WriteInstruction(*this, sentence);
}

void frmLaunWizard2::allowOn(bool complete)
{
    if (mnuEnd_ != nullptr)
        mnuEnd_->setEnabled(complete);
    else
        cmdNext_->setEnabled(complete);
}

std::filesystem::path frmLaunWizard2::databasePath() const
{
    return seat_.returnsToAnalysis() ? seat_.run()->databasePath() : seat_.database();
}

// An empty settings table gives three meals. Otherwise the last row decides. A count
// StoredMealCount rejects, or any exception, is told and gives 0.
int frmLaunWizard2::readMealsPerDay()
{
    std::string problem;
    try {
        db::Database db = db::Database::open(databasePath());
        db::Recordset settings = db.openRecordset("27");
        if (settings.recordCount() == 0)
            return 3;
        // The last row is the one the count is read from, so earlier rows are not consulted.
        settings.moveLast();
        if (const std::optional<int> meals = StoredMealCount(settings, problem))
            return *meals;
        problem += " Please set the meals a day on the \"Set Nutrition\" screen first.";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Laid out for another count, the schedule would store hours for meals
    // the user does not have.
    services().messages.inform(UnreadableMessage(QStringLiteral("The meals a day"), databasePath(),
                                                 QStringLiteral("this screen changes nothing"),
                                                 QString::fromStdString(problem)),
                               {}, ui::BoxIcon::Critical);
    // 0 greys every meal in onLoad, skips the opening store, and makes isComplete false.
    return 0;
}

// Index -1 leaves no hour chosen. An empty vector empties the list, which then offers nothing
// until refilled.
void frmLaunWizard2::fillList(QComboBox* list, const std::vector<int>& hours)
{
    list->clear();
    for (int h : hours)
        list->addItem(QString::number(h));
    list->setCurrentIndex(-1);
}

void frmLaunWizard2::onLoad()
{
    if (trainer::RunState* run = seat_.run())
        run->gMealScheduleRedo = 0;
    mealsPerDay_ = readMealsPerDay();
    // Only the first mealsPerDay_ rows are usable: with 3, meals 0 to 2 are enabled and 3 to 7
    // greyed.
    for (int i = 0; i < kMaxMeals; ++i) {
        const bool offered = i < mealsPerDay_;
        combo1_[i]->setEnabled(offered);
        label7_[i]->setEnabled(offered);
        label1_[i]->setEnabled(offered);
        option2_[i]->setEnabled(offered);
    }
    if (mealsPerDay_ > 0)
        store([](db::Database& db) { StoreScheduleMarker(db); }, ui::UnstoredChange::Held::AsOpened);
    if (cmdBack_ != nullptr)
        cmdBack_->setVisible(!seat_.returnsToAnalysis());
    checkMealScheduleComplete();
}

// Only a store that failed earlier leaves work for this point. An UnstoredChange from
// storeShownSchedule leaves onUnload uncaught.
void frmLaunWizard2::onUnload()
{
    // A choice that could not be stored as it was made is still shown: it
    // is stored now, with the rest of what is shown.
    if (!scheduleUnstored_ || mealsPerDay_ == 0)
        return;
    storeShownSchedule();
}

// Rewrites the marker, the hour of each chosen meal within mealsPerDay_, and the checked training
// meal, all through one database.
void frmLaunWizard2::storeShownSchedule()
{
    try {
        db::Database db = db::Database::open(databasePath());
        StoreScheduleMarker(db);
        for (int k = 0; k < mealsPerDay_; ++k) {
            // Meals with no hour chosen are skipped, not stored as empty.
            if (const std::optional<int> hour = ChosenHour(combo1_[k]))
                StoreMealHour(db, k, *hour);
        }
        for (int i = 0; i < kMaxMeals; ++i) {
            if (option2_[i]->isChecked())
                StoreTrainingMeal(db, i + 1);
        }
    } catch (const std::exception&) {
        // Held::Entered when a choice the user made is among what failed, Held::Shown when only
        // the opening marker was.
        throw ui::UnstoredChange(kUnstoredSchedule, failureAdvice(),
                                 choiceUnstored_ ? ui::UnstoredChange::Held::Entered : ui::UnstoredChange::Held::Shown);
    }
    // Both flags clear only once every row above was written.
    scheduleUnstored_ = false;
    choiceUnstored_ = false;
}

ui::UnstoredChange::Advice frmLaunWizard2::failureAdvice() const
{
    return seat_.returnsToAnalysis() ? trainer::WorkingCopyFailureAdvice : trainer::PersistentFileFailureAdvice;
}

std::string frmLaunWizard2::retryWay() const
{
    const std::string way = mnuEnd_ != nullptr ? "click [END]" : "click [Forward]";
    // Alone and incomplete, this gives "complete the schedule and click [END]".
    return isComplete() ? way : "complete the schedule and " + way;
}

template <class F>
void frmLaunWizard2::store(F&& work, ui::UnstoredChange::Held held)
{
    try {
        db::Database db = db::Database::open(databasePath());
        work(db);
    } catch (const std::exception&) {
        // The choice stays shown, and the way on stores it.
        scheduleUnstored_ = true;
        // Sticky: once a choice fails it stays true until storeShownSchedule succeeds. An AsOpened
        // failure never sets it.
        choiceUnstored_ = choiceUnstored_ || held == ui::UnstoredChange::Held::Entered;
        ui::UnstoredChange(kUnstoredSchedule, failureAdvice(), held).tell(services().messages, retryWay());
    }
}

// Refills the next meal's list with the hours that may follow meal k. While an earlier meal has no
// hour, this meal's list is emptied instead and nothing is stored.
void frmLaunWizard2::pickHour(int k)
{
    const int gap = MealHourGap(mealsPerDay_);
    if (k < kMaxMeals - 1)
        fillList(combo1_[k + 1], {});
    // Checks every earlier meal. For k=2 with meal 1 unset, j=2 finds combo1_[1] empty, so
    // combo1_[2] is emptied, its choice with it.
    for (int j = k; j >= 1; --j) {
        if (combo1_[j - 1]->currentIndex() < 0) {
            services().messages.inform(QStringLiteral("Please set former one first."));
            fillList(combo1_[j], {});
            return;
        }
    }
    const int hour = combo1_[k]->currentText().toInt();
    if (k < kMaxMeals - 1)
        fillList(combo1_[k + 1], HoursAfter(hour, gap));
    // k is stored 0-based. A failure is told by store and the hour stays shown for the way on to
    // store.
    store([k, hour](db::Database& db) { StoreMealHour(db, k, hour); });
    checkMealScheduleComplete();
}

void frmLaunWizard2::tickTrainingMeal(int i)
{
    store([i](db::Database& db) { StoreTrainingMeal(db, i + 1); });
    checkMealScheduleComplete();
}

// nullopt for each meal with no hour, greyed meals included.
std::array<std::optional<int>, kMaxMeals> frmLaunWizard2::shownHours() const
{
    std::array<std::optional<int>, kMaxMeals> hours;
    for (int i = 0; i < kMaxMeals; ++i)
        hours[i] = ChosenHour(combo1_[i]);
    return hours;
}

bool frmLaunWizard2::isTrainingMealShown() const
{
    return std::any_of(option2_.begin(), option2_.end(), [](const QRadioButton* o) { return o->isChecked(); });
}

bool frmLaunWizard2::isComplete() const
{
    // With no meal count the schedule is never complete.
    return mealsPerDay_ > 0 && IsMealScheduleComplete(mealsPerDay_, shownHours(), isTrainingMealShown());
}

void frmLaunWizard2::checkMealScheduleComplete()
{
    const std::array<std::optional<int>, kMaxMeals> hours = shownHours();
    const bool trainingMeal = isTrainingMealShown();
    const int n = mealsPerDay_;
    // With no usable meal count nothing can be chosen, so the usual checks are skipped.
    if (n == 0) {
        // Sent here by the analysis step, Forward goes back there and stores
        // nothing; elsewhere there is nothing to go on to.
        allowOn(seat_.returnsToAnalysis());
        sayWhatTheWayOnWaitsFor(QStringLiteral("Please set the meals a day on the \"Set Nutrition\" screen first."));
        return;
    }
    allowOn(IsMealScheduleComplete(n, hours, trainingMeal));
    // The way on stays off until the schedule is whole: say what it waits for.
    const MissingMealChoice missing = FirstMissingChoice(n, hours, trainingMeal);
    const QString meal = QString::fromUtf8(kMealCaptions[missing.meal]);
    switch (missing.kind) {
    case MissingMealChoice::Kind::MealHour:
        // Distinguishes a list left empty from one not yet chosen. If meal index 1 has an hour but
        // meal index 2's list has no items, it reads "No time is left for the 3rd meal."
        sayWhatTheWayOnWaitsFor(missing.meal > 0 && hours[missing.meal - 1] && combo1_[missing.meal]->count() == 0
                                    ? QStringLiteral("No time is left for the %1. Please set an earlier time for "
                                                     "the meals before it.")
                                          .arg(meal)
                                    : QStringLiteral("Please set time for the %1.").arg(meal));
        break;
    case MissingMealChoice::Kind::TrainingMeal:
        sayWhatTheWayOnWaitsFor(QStringLiteral("Please choose the meal you are going to do workout before."));
        break;
    case MissingMealChoice::Kind::None:
        sayWhatTheWayOnWaitsFor(mnuEnd_ != nullptr ? QStringLiteral("Please click [END].")
                                                   : QStringLiteral("Please click [Forward]."));
        break;
    }
}

void frmLaunWizard2::forward()
{
    // Returning to analysis stores nothing here and sets no setup-finished mark.
    if (seat_.returnsToAnalysis()) {
        common::GoToScreen(*this, common::kAnalysisScreen);
        return;
    }
    ui::ScreenHost& host = this->host();
    ui::Services& services = host.services();
    // The folder of the setup database is where the launcher is started after the screen has been
    // left.
    const std::filesystem::path database = seat_.database();
    const std::filesystem::path folder = database.parent_path();

    // The schedule first, then the setup-finished mark: the mark tells the
    // next start that the setup is over, so it goes in only once the
    // schedule it ends is stored, and before the user is told so. Where
    // either cannot be stored the user is told that instead and stays here,
    // free to try again.
    if (scheduleUnstored_) {
        try {
            // A failure here tells the user and returns before the mark, so the user stays with
            // the schedule shown.
            storeShownSchedule();
        } catch (const ui::UnstoredChange& e) {
            e.tell(services.messages, "click [Forward]");
            return;
        }
    }
    try {
        db::Database db = db::Database::open(database);
        // A missing row is thrown so that it gets the same critical message as an open failure.
        if (!trainer::MarkSetupFinished(db))
            throw std::runtime_error("Table \"sokutei\" has no row for the end of the setting.");
    } catch (const std::exception& e) {
        services.messages.inform(
            QString::fromStdString(trainer::FailureMessage("The end of the setting could not be stored, so ZUV "
                                                           "would run the whole setting again at its next start. "
                                                           "The meal schedule is stored.",
                                                           e, trainer::PersistentFileFailureAdvice, "click [Forward]")),
            {}, ui::BoxIcon::Critical);
        return;
    }
    services.messages.inform(QStringLiteral("Session of setting has been done.\r\nPlease restart ZUV when you get "
                                            "up in the morning (before the first meal)."));
    // If the host refuses to leave, the launcher is not started and the program keeps running.
    if (!host.leave(*this, "click [Forward]"))
        return;
    const sys::StartOutcome started = services.starter.startIn(folder, trainer::kLauncherProgram, {});
    // A launcher that fails to start is only told; the program still ends with code 0.
    if (!started)
        services.messages.inform(QStringLiteral("The launcher could not be started.\n\n") +
                                     QString::fromStdString(started.message),
                                 {}, ui::BoxIcon::Exclamation);
    services.end.end(0);
}

void frmLaunWizard2::back()
{
    // Out of sight as it goes; where it cannot go, its host shows it again.
    hide();
    common::GoToScreen(*this, kNutritionLimitsScreen);
}

} // namespace zuv::setup
