// The chart windows.
#include "charts/chart_windows.h"

#include "platform/ui/chart.h"
#include "platform/ui/services.h"

#include <QChart>
#include <QLegend>

#include <algorithm>
#include <iterator>
#include <limits>

namespace zuv::charts {

namespace {
using Data = std::function<std::optional<DateChartData>(db::Database&)>;

// Returns a data function that reads the two named columns from table "33" through pairChartData.
// The lambda captures the two pointers, not the text, so they must outlive it; every call below
// passes string literals, which do.
Data pairOf33(const char* first, const char* second) {
  return [=](db::Database& d) { return pairChartData(d, "33", first, second); };
}

// Returns a data function that pairs one body column with the eaten calories through
// caloriePairChartData.
Data caloriesBeside(const char* first) {
  return [=](db::Database& d) { return caloriePairChartData(d, first); };
}

// Short names for what follows the empty-data message, so each layout row below fits on one line.
constexpr EmptyRule kClose = EmptyRule::CloseWindow;
constexpr EmptyRule kEnd = EmptyRule::EndProgram;
}  // namespace

// The layout fields in order: caption, width and height in twips, the two legends, the empty rule,
// whether a one-row table gets its own message, and the data. This is the only chart with false
// for the one-row message.
frmStatsWEandWA::frmStatsWEandWA()
    : DateChartWindow({"Weight and Waist", 5085, 4065, "Weight", "Waist", kEnd, false, weightAndWaistChartData}) {}
frmStatsWEandCH::frmStatsWEandCH()
    : DateChartWindow({"Weight and Chest", 4995, 4035, "Weight", "Chest", kClose, true, pairOf33("Weight", "Chest")}) {}
frmStatsWEandFat::frmStatsWEandFat()
    : DateChartWindow(
          {"Weight and Fat-ratio", 5010, 4020, "Weight", "Fat-Ratio", kClose, true, pairOf33("Weight", "FatRatio")}) {}
frmStatsWEandBi::frmStatsWEandBi()
    : DateChartWindow(
          {"Weight and Biceps", 4980, 4005, "Weight", "Biceps", kClose, true, pairOf33("Weight", "Biceps")}) {}
frmStatsWEandThigh::frmStatsWEandThigh()
    : DateChartWindow({"Weight and Thigh", 5070, 4095, "Weight", "Thigh", kClose, true, pairOf33("Weight", "Thigh")}) {}
frmStatsWAandCH::frmStatsWAandCH()
    : DateChartWindow({"Waist and Chest", 4995, 4005, "Waist", "Chest", kClose, true, pairOf33("Waist", "Chest")}) {}
frmStatsWAandFat::frmStatsWAandFat()
    : DateChartWindow(
          {"Waist and Fat-ratio", 4980, 3975, "Waist", "Fat-Ratio", kClose, true, pairOf33("Waist", "FatRatio")}) {}
frmStatsWAandBi::frmStatsWAandBi()
    : DateChartWindow({"Waist and Biceps", 4995, 4005, "Waist", "Biceps", kClose, true, pairOf33("Waist", "Biceps")}) {}
frmStatsWAandThigh::frmStatsWAandThigh()
    : DateChartWindow({"Waist and Thigh", 4980, 4005, "Waist", "Thigh", kClose, true, pairOf33("Waist", "Thigh")}) {}
// The three calorie charts end the program on empty data, like weight and waist; the other date
// charts only close their window.
frmStatsWEandCal::frmStatsWEandCal()
    : DateChartWindow(
          {"Weight and Calorie(actual)", 4950, 3990, "Weight", "Calorie", kEnd, true, caloriesBeside("Weight")}) {}
frmStatsWAandCal::frmStatsWAandCal()
    : DateChartWindow(
          {"Waist and Calorie (actual)", 4965, 3990, "Waist", "Calorie", kEnd, true, caloriesBeside("Waist")}) {}
frmStatsAsNUandHisNU::frmStatsAsNUandHisNU()
    : DateChartWindow({"Directed calorie and actual calorie (total)", 5010, 3975, "Direction", "Actual", kEnd, true,
                       calorieComparisonData}) {}

// No legends are passed, so this window has no legend boxes. The single row here is only the
// design; draw sets the real row count.
frmStatsPCFHist::frmStatsPCFHist() : ChartWindow("Actual apportion of nutrition (%)", 4995, 3960) {
  // The chart's own design: three labelled columns and a legend naming them.
  chart()->setColumnCount(3);
  chart()->setRowCount(1);
  chart()->setColumnLabel(1, "Protein");
  chart()->setColumnLabel(2, "carbo.");
  chart()->setColumnLabel(3, "Fat");
  chart()->setLegendVisible(true);
}

namespace {
// A share's cell: empty where the row holds no share.
double cell(const std::optional<int>& percent) {
  // A missing share becomes a quiet NaN, not 0, so an absent share is not shown as a zero one.
  return percent ? double(*percent) : std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

void frmStatsPCFHist::onLoad() {
  // Drawing is deferred until the window shows, so a message appears over it, and a read failure
  // closes only this window.
  drawWhenShown([this] { draw(); });
}

void frmStatsPCFHist::draw() {
  // No working copy (before the first day) and no share data lead to the same message and the same
  // end of the program.
  std::optional<db::Database> database = openWorkingCopy();
  const std::optional<NutrientShareData> data = database ? nutrientShareData(*database) : std::nullopt;
  if (!data) {
    noData(kNoDataMessage, kEnd);
    return;
  }
  ui::Chart& c = *chart();
  c.setChartType(data->kind);
  // Rows and columns are 1-based: with two records, the first fills row 1 and the second row 2,
  // each in columns 1 to 3.
  c.setRowCount(data->rowCount);
  int row = 0;
  for (const NutrientShareRow& r : data->rows) {
    // Each cell is chosen by row and column before setData writes it, so the calls must come in
    // this order.
    c.setRow(++row);
    c.setColumn(1);
    c.setData(cell(r.protein));
    c.setColumn(2);
    c.setData(cell(r.carbohydrate));
    c.setColumn(3);
    c.setData(cell(r.fat));
    c.setRowLabel(QString::fromStdString(r.label));
  }
  // Drawn only after every cell is set; the note comes after, so the window grows under the drawn
  // chart.
  redraw();
  showNote(data->note);
}

namespace {
// A colour per muscle group, told apart from its neighbours and from every
// other group, and dark enough to stand out on the white plot and as a
// legend swatch.
const QColor kGroupColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xe0, 0x60, 0x00), QColor(0x2c, 0xa0, 0x2c),
                                QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                QColor(0xc8, 0x50, 0x9b), QColor(0x6b, 0x6b, 0x00), QColor(0x00, 0x8b, 0x8b),
                                QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00), QColor(0x00, 0x5a, 0x00),
                                QColor(0xc0, 0x00, 0xc0), QColor(0xb8, 0x86, 0x0b), QColor(0x40, 0x40, 0x40)};
// One colour per muscle column: adding a group without adding a colour stops the build.
static_assert(std::size(kGroupColours) == kMuscleColumns.size());
}  // namespace

MonthlyChartWindow::MonthlyChartWindow(const QString& caption, int widthTwips, MonthlyCount count)
    // Taller than the other charts: the legend's fifteen names need the
    // room, or the last of them is cut off.
    : ChartWindow(caption, widthTwips, 5400), count_(count) {
  // The chart's own design: one bar row of fifteen labelled muscle groups.
  ui::Chart& c = *chart();
  // The layout is fixed here once; onLoad fills in only the counts of row 1.
  c.setChartType(ui::ChartType::Bar);
  c.setColumnCount(int(kMuscleColumns.size()));
  c.setRowCount(1);
  for (std::size_t i = 0; i < kMuscleColumns.size(); ++i) {
    // Entry i goes to column i + 1, so entry 0 becomes column 1.
    c.setColumnLabel(int(i) + 1, QString::fromLatin1(kMuscleColumns[i].label));
    c.setSeriesColour(int(i) + 1, kGroupColours[i]);
  }
  c.setLegendVisible(true);
  // Fifteen names fit only as a column beside the plot.
  c.qtChart()->legend()->setAlignment(Qt::AlignRight);
  c.qtChart()->legend()->setContentsMargins(0, 0, 0, 0);
}

void MonthlyChartWindow::onLoad() {
  // Draws at once in onLoad, not through drawWhenShown. Missing data ends the program through the
  // launcher rather than through noData.
  std::optional<db::Database> database = openWorkingCopy();
  const std::optional<MonthlyMuscleDays> month = database ? monthlyMuscleDays(*database, count_) : std::nullopt;
  if (!month) {
    services().messages.inform(kNoDataMessage);
    endWithLauncher(services());
    return;
  }
  ui::Chart& c = *chart();
  c.setRow(1);
  for (std::size_t i = 0; i < month->days.size(); ++i) {
    c.setColumn(int(i) + 1);
    c.setData(double(month->days[i]));
  }
  c.setRowLabel(QString::fromStdString(month->month));
  // Counts of days start at 0, on a scale of whole fives.
  const int most = *std::max_element(month->days.begin(), month->days.end());
  c.setMinimum(ui::ChartAxis::Y, 0);
  c.setMaximum(ui::ChartAxis::Y, std::max(5, (most + 4) / 5 * 5));
  c.setMajorDivision(ui::ChartAxis::Y, 5);
  redraw();
  showNote(month->note);
  // The border is fixed last, because the main window takes hold of this window only after it is
  // loaded.
  fixBorderWhenShown();
}

// The two monthly charts differ only in caption, width and which days are counted.
frmStatsMuscle::frmStatsMuscle()
    : MonthlyChartWindow("Accumulated training time by muscle part (monthly)", 7875, MonthlyCount::TrainingDays) {}
frmStatsPain::frmStatsPain()
    : MonthlyChartWindow("Times of muscular pain occurred (monthly)", 7860, MonthlyCount::PainDays) {}

}  // namespace zuv::charts
