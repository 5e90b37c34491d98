// The nutrition feedback screen frmPrint4: what was actually eaten on the
// last direction day, meal by meal, typed into 24 boxes under the
// direction's grams. Done stores it as that day's feedback row with the
// day's calories and nutrient shares, from which the next nutrition
// direction starts; a total far from the direction's is stored only when
// the user confirms it.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "trainer/sheets/day_meals.h"
#include "trainer/sheets/nutrition_feedback.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuv::trainer {
struct RunState;
}

namespace zuv::sheets {

inline const QString kNutritionFeedbackScreen = QStringLiteral("frmPrint4");

class frmPrint4 : public ui::Screen {
    Q_OBJECT

public:
    explicit frmPrint4(trainer::RunState& run);
    ~frmPrint4() override;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    DayMeals enteredMeals() const;
    void showMeals(const DayMeals& meals);
    std::array<QLineEdit*, 3 * kMealCount> boxes() const;
    void done();
    void backToTraining();

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    QPushButton* cmdBack_;
    QPushButton* cmdEnd_;
    QLabel* lblTitle_;
    QLabel* lblDate_;
    std::array<QLineEdit*, kMealCount> txtP_{};
    std::array<QLineEdit*, kMealCount> txtC_{};
    std::array<QLineEdit*, kMealCount> txtF_{};
};

} // namespace zuv::sheets
