// The shared meal table of the nutrition screens.
#include "trainer/sheets/meal_table.h"

#include "platform/ui/screen.h"
#include "trainer/sheets/sheet_look.h"

#include <QFrame>
#include <QLabel>

namespace zuv::sheets {

namespace {

// Left edges in twips, indexed by meal: the column heads here and the red write-in boxes on the
// next line. The seven rules stand between the eight columns.
constexpr int kHeadLefts[kMealCount] = {1875, 2970, 4230, 5460, 6630, 7800, 9045, 10230};
constexpr int kBoxLefts[kMealCount] = {1515, 2745, 3930, 5160, 6315, 7545, 8730, 9960};
constexpr int kRuleXs[7] = {2490, 3705, 4905, 6120, 7305, 8520, 9720};
// Tops in twips of the protein, carbo and fat rows, first for the direction values and then for
// their boxes. kValueLabels gives those rows' label name bases in the same order.
constexpr int kValueTops[3] = {2505, 3495, 4500};
constexpr int kBoxTops[3] = {2925, 3900, 4920};
const char* const kValueLabels[3] = {"lblProtein", "lblCarbo", "lblFat"};

} // namespace

QString GramsText(double grams)
{
    // Shows up to ten significant digits with no trailing zeros, so 67.5 shows as "67.5" and 120
    // as "120".
    return QString::number(grams, 'g', 10);
}

MealTable BuildMealTable(QWidget* page, int boxHeight)
{
    // Only the title and date labels come back. Every other control is found later by the object
    // name given here, as ShowDirectionMeals does.
    MealTable table{};
    table.lblTitle = MakeLabel(page, QStringLiteral("lblTitle"), kNutritionTitle, 18, true);
    PlaceTwips(table.lblTitle, 435, 540, 6165, 450); // up to the sheets' buttons
    table.lblDate = MakeLabel(page, QStringLiteral("lblDate"), {}, 12, true);
    table.lblDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(table.lblDate, 7995, 1050, 2790, 330);

    const char* const heads[kMealCount] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    for (int i = 0; i < kMealCount; ++i)
        PlaceTwips(MakeLabel(page, ui::Screen::arrayName(QStringLiteral("Label1"), i), QString::fromUtf8(heads[i]),
                             14.25, false, true),
                   kHeadLefts[i], 2040, 700, 360);
    // The row heads continue the Label1 array at indices 8 to 10, after the eight column heads, so
    // no two controls share a name.
    const char* const rows[3] = {"Protein", "Carbo.", "Fat"};
    const int rowTops[3] = {2565, 3555, 4560};
    for (int r = 0; r < 3; ++r)
        PlaceTwips(
            MakeLabel(page, ui::Screen::arrayName(QStringLiteral("Label1"), 8 + r), QString::fromUtf8(rows[r]), 15.75),
            330, rowTops[r], 1050, 400);

    auto* frame = MakeBox(page, QStringLiteral("Shape2"), Qt::black, 2);
    PlaceTwips(frame, 1380, 2415, 9435, 3105);
    for (int k = 0; k < 7; ++k) {
        auto* rule = new QFrame(page);
        rule->setObjectName(ui::Screen::arrayName(QStringLiteral("Line1"), k));
        rule->setStyleSheet(QStringLiteral("background: black;"));
        PlaceTwips(rule, kRuleXs[k], 2445, 15, 3060);
    }
    for (int m = 0; m < kMealCount; ++m) {
        for (int r = 0; r < 3; ++r) {
            // Each meal m has one value label per row, named by m, and one box per row at Shape1
            // index 3*m+r: meal 2's fat box is Shape1(8).
            QLabel* value =
                MakeNumberLabel(page, ui::Screen::arrayName(QString::fromUtf8(kValueLabels[r]), m), 18, true);
            value->setText(QStringLiteral("888"));
            // Value labels step 1200 twips per meal, from 1530 for the first meal to 9930 for the
            // eighth.
            PlaceTwips(value, 1530 + 1200 * m, kValueTops[r], 690, 405);
            PlaceTwips(MakeBox(page, ui::Screen::arrayName(QStringLiteral("Shape1"), 3 * m + r), QColor(255, 0, 0), 3),
                       kBoxLefts[m], kBoxTops[r], 705, boxHeight);
        }
    }
    PlaceTwips(MakeLabel(page, QStringLiteral("Label2"), QStringLiteral("measure unit"), 12, true), 7335, 5565, 1600,
               330);
    PlaceTwips(MakeLabel(page, QStringLiteral("lblMeasure"), QStringLiteral("Gram (g)"), 21.75, true), 9075, 5520, 1900,
               500);
    return table;
}

void ShowDirectionMeals(QWidget* page, const DayMeals& meals)
{
    // Needs BuildMealTable to have run on this page first: each label is looked up by the name it
    // gave and used without a check.
    for (int m = 0; m < kMealCount; ++m) {
        const MealGrams& g = meals[std::size_t(m)];
        const double values[3] = {g.protein, g.carbo, g.fat};
        for (int r = 0; r < 3; ++r) {
            page->findChild<QLabel*>(ui::Screen::arrayName(QString::fromUtf8(kValueLabels[r]), m))
                ->setText(GramsText(values[r]));
        }
    }
}

} // namespace zuv::sheets
