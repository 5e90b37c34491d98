// The meal table the nutrition sheet and the nutrition feedback screen share:
// the title and date, the column heads "1st".."8th", the row heads, the
// direction's grams of each meal above a red write-in box, the table's frame
// and rules, and the measure unit.
#pragma once

#include "trainer/sheets/day_meals.h"

#include <QString>

class QLabel;
class QWidget;

namespace zuv::sheets {

struct MealTable {
    QLabel* lblTitle;
    QLabel* lblDate;
};

// Builds the table on the page; `boxWidth`/`boxHeight` are the write-in
// boxes' size in twips.
MealTable BuildMealTable(QWidget* page, int boxHeight);

// The direction's grams of the eight meals into lblProtein, lblCarbo, lblFat.
void ShowDirectionMeals(QWidget* page, const DayMeals& meals);

// A number of grams as the labels and boxes show it.
QString GramsText(double grams);

inline const QString kNutritionTitle = QStringLiteral("Direction for nutrition for ");

} // namespace zuv::sheets
