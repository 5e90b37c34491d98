// The meal schedule screen, the last step of the first-run setup: the hour
// of each meal of the day and the meal before which the user trains, each
// stored the moment it is chosen (or, where that fails, as the screen is
// left). Its Forward ends the setup (the schedule stored, then the
// setup-finished mark, message, launcher start, program end), or, when the
// analysis step opened it after raising the meal count, goes back there.
// Alone it is a settings tool's last window, ended by "END" once the
// schedule is complete.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/meal_schedule.h"
#include "trainer/setup/wizard_screens.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zuv::setup {

class frmLaunWizard2 : public ui::Screen {
    Q_OBJECT

public:
    explicit frmLaunWizard2(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    // The database the schedule goes to: temp.mdb in the setup, the day's
    // working copy when the analysis step sent the user here.
    std::filesystem::path databasePath() const;
    // The stored meals a day, read once at load: 0, with the user told why,
    // when it is none the screen can lay out.
    int readMealsPerDay();
    // Stores a choice as it is made (or, as the screen opens, its marker);
    // one that fails is told and stays shown, and the way on stores it.
    template <class F>
    void store(F&& work, ui::UnstoredChange::Held held = ui::UnstoredChange::Held::Entered);
    // Stores the marker and every choice shown; an UnstoredChange where
    // that fails.
    void storeShownSchedule();
    ui::UnstoredChange::Advice failureAdvice() const;
    // The way that tries a failed store again: the way on, which stays off
    // until the schedule is complete.
    std::string retryWay() const;
    bool isComplete() const;
    std::array<std::optional<int>, kMaxMeals> shownHours() const;
    bool isTrainingMealShown() const;
    void pickHour(int k);
    void tickTrainingMeal(int i);
    void checkMealScheduleComplete();
    // Enables the way on: Forward, or END when alone.
    void allowOn(bool complete);
    // What the way on waits for: on the instruction line, or alone on the
    // screen's own note.
    void sayWhatTheWayOnWaitsFor(const QString& sentence);
    void fillList(QComboBox* list, const std::vector<int>& hours);
    void forward();
    void back();

    ScreenSeat seat_;
    std::array<QLabel*, kMaxMeals> label7_{};
    std::array<QComboBox*, kMaxMeals> combo1_{};
    std::array<QLabel*, kMaxMeals> label1_{};
    std::array<QRadioButton*, kMaxMeals> option2_{};
    // Forward and Back in the setup; alone, END in their place.
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QAction* mnuEnd_ = nullptr;
    int mealsPerDay_ = 0;
    bool scheduleUnstored_ = false;
    // Whether a choice the user made is among what could not be stored:
    // otherwise that is only what the screen stored as it opened.
    bool choiceUnstored_ = false;
    QLabel* lblWaitsFor_ = nullptr;
};

} // namespace zuv::setup
