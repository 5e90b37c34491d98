// The statistics program driven headless: the start through the splash to
// the main window and its first chart (also with the splash closed by the
// window manager), the second copy, the End menu, the saved position, and
// what the chart windows do with empty and one-row tables.
#include "charts/charts_program.h"
#include "charts/chart_window.h"
#include "charts/frm_stats_about.h"
#include "platform/system/single_instance.h"
#include "platform/ui/chart.h"
#include "platform/ui/frame_screen.h"
#include "tests/charts/charts_fixture.h"
#include "tests/support/chart_axes.h"
#include "tests/support/event_wait.h"
#include "tests/support/readable_texts.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <map>

namespace zuv::charts::test {
namespace {

class ChartsProgramTest : public ChartsFixture {
 protected:
  ChartsProgramTest() : settings_(std::filesystem::path(temp_.path().toStdString()) / "settings.ini") {}

  ui::ScreenHost& host() { return program_.host(); }
  // Starts the program and waits until the splash has handed over.
  void startProgram() {
    program_.start();
    ASSERT_TRUE(host().isLoaded("frmStatsAbout"));
    ASSERT_TRUE(zuv::test::WaitUntil([this] { return host().isLoaded("frmStatsMain"); }));
    settle();
  }
  // Opens the main window straight away, as the splash does.
  void openMainWindow() {
    host().load("frmStatsMain");
    settle();
  }
  void choose(const char* item) {
    host().screen("frmStatsMain")->control<QAction>(item)->trigger();
    settle();
  }
  ui::Chart* chartOf(const QString& window) { return host().screen(window)->control<ui::Chart>("MSChart1"); }
  void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  std::vector<std::string> started() const {
    std::vector<std::string> names;
    for (const auto& s : services_.starter.starts()) names.push_back(s.fileName);
    return names;
  }
  void addWeeks() {
    for (int day = 1; day <= 21; ++day) addCondition(may(day), 70 + day * 0.1, 80 - day * 0.1);
    addBodySize(may(7), 100, 30, 50, 20);
    addBodySize(may(14), 101, 31, 51, 19);
    addBodySize(may(21), 102, 32, 52, 18);
  }
  // The weeks, three days of directed and eaten meals, and one day's pain.
  void addWeeksWithMealsAndPain() {
    addWeeks();
    for (int day = 1; day <= 3; ++day) {
      addRow("18", {{"Date", may(day)}, {"Tcal", 2000.0 + day}});
      addRow("19",
             {{"Date", may(day)}, {"Tcal", int16_t(1900 + day)}, {"Pratio", 0.3}, {"Cratio", 0.5}, {"Fratio", 0.2}});
    }
    addRow("25", {{"Date", may(3)}, {"Pecs", int16_t(2)}});
  }

  ui::ScriptedServices services_;
  sys::SettingsStore settings_;
  ChartsProgram program_{services_.services(), settings_};
};

const std::vector<std::string> kLauncher{"launcher.exe"};

TEST_F(ChartsProgramTest, EveryTextOfEveryWindowCanBeRead) {
  addWeeks();
  for (int day = 1; day <= 21; ++day) addEaten(may(day), 2000 + day * 10);
  // The splash hands over to the main window on its own timer, which a
  // loaded machine's event loop may reach before the splash is read (here it
  // waits past it): stopped, the splash stays to be read.
  QPointer<ui::Screen> about = host().load("frmStatsAbout");
  about->control<ui::ScreenTimer>("Timer1")->setEnabled(false);
  ASSERT_TRUE(zuv::test::WaitPastTimersDueWithin(frmStatsAbout::kShowMs * 2));
  ASSERT_TRUE(about) << "the splash closed itself";
  EXPECT_EQ(zuv::test::UnreadableTexts(*about, "frmStatsAbout"), "");
  host().unload(about);
  openMainWindow();
  for (const char* name :
       {"frmStatsWEandWA", "frmStatsWEandCH", "frmStatsWEandFat", "frmStatsWEandBi", "frmStatsWEandThigh",
        "frmStatsWAandCH", "frmStatsWAandFat", "frmStatsWAandBi", "frmStatsWAandThigh", "frmStatsWEandCal",
        "frmStatsWAandCal", "frmStatsAsNUandHisNU", "frmStatsPCFHist", "frmStatsMuscle", "frmStatsPain"}) {
    // A chart window that cannot draw closes itself once shown.
    QPointer<ui::Screen> window = host().load(name);
    settle();
    ASSERT_TRUE(window) << name << " closed itself";
    EXPECT_EQ(zuv::test::UnreadableTexts(*window, name), "");
    EXPECT_EQ(zuv::test::UnreadableTexts(*host().screen("frmStatsMain"), QStringLiteral("frmStatsMain with ") + name),
              "");
    host().unload(window);
  }
}

TEST_F(ChartsProgramTest, StartShowsTheWeightAndWaistChartAfterTheSplash) {
  addWeeks();
  startProgram();
  EXPECT_FALSE(host().isLoaded("frmStatsAbout"));
  EXPECT_TRUE(host().screen("frmStatsMain")->isMaximized());
  ASSERT_TRUE(host().isLoaded("frmStatsWEandWA"));
  ui::Chart* chart = chartOf("frmStatsWEandWA");
  EXPECT_EQ(chart->rowCount(), 21);
  EXPECT_EQ(chart->rowLabel(21), "5/21");
  EXPECT_EQ(chart->valueScale(ui::ChartAxis::Y).minimum, 68);
  EXPECT_EQ(host().screen("frmStatsWEandWA")->control<QLineEdit>("txtM2")->text(), "Waist");
  EXPECT_TRUE(services_.messages.shown().empty());
  EXPECT_FALSE(services_.end.ended());

  // The waist pair charts show what the start-up copy wrote.
  choose("mnuWAandChest");
  ui::Chart* waist = chartOf("frmStatsWAandCH");
  EXPECT_DOUBLE_EQ(*waist->data(2, 1), 78.6);
  EXPECT_EQ(waist->rowLabel(2), "5/14");
}

// The splash shows no close box and has no way out: closed by the window
// manager all the same, it stays and still hands over to the main window,
// rather than leave the program running without a window.
TEST_F(ChartsProgramTest, ClosedByTheWindowManagerTheSplashStillHandsOver) {
  addWeeks();
  program_.start();
  EXPECT_FALSE(host().screen("frmStatsAbout")->close());
  EXPECT_TRUE(host().isLoaded("frmStatsAbout"));
  ASSERT_TRUE(zuv::test::WaitUntil([this] { return host().isLoaded("frmStatsMain"); }));
  settle();
  EXPECT_TRUE(host().isLoaded("frmStatsWEandWA"));
  EXPECT_FALSE(services_.end.ended());
}

TEST_F(ChartsProgramTest, EmptyConditionTableEndsTheProgramWithTheLauncher) {
  startProgram();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{kNoDataMessage});
  EXPECT_EQ(started(), kLauncher);
  EXPECT_TRUE(services_.end.ended());
}

TEST_F(ChartsProgramTest, SecondCopyIsRefusedAfterTheMainWindow) {
  addWeeks();
  sys::SingleInstance first("charts");
  ASSERT_FALSE(first.isSecondCopy());
  startProgram();
  settle();
  EXPECT_TRUE(host().isLoaded("frmStatsWEandWA"));
  ASSERT_EQ(services_.messages.shown().size(), 1u);
  EXPECT_EQ(services_.messages.shown()[0].text, kSecondCopyMessage);
  EXPECT_EQ(services_.messages.shown()[0].icon, ui::BoxIcon::Exclamation);
  EXPECT_TRUE(services_.end.ended());
  EXPECT_TRUE(started().empty());
}

TEST_F(ChartsProgramTest, EndStartsTheLauncherAndSavesNothing) {
  addWeeks();
  openMainWindow();
  choose("mnuFileExit");
  EXPECT_EQ(started(), kLauncher);
  EXPECT_TRUE(services_.end.ended());
  EXPECT_EQ(settings_.read("Settings", "MainWidth"), "");
}

TEST_F(ChartsProgramTest, ClosingTheMainWindowSavesItsPositionInTwips) {
  addWeeks();
  openMainWindow();
  ui::Screen* main = host().screen("frmStatsMain");
  main->showNormal();
  main->setGeometry(30, 40, 600, 400);
  const QRect at = main->geometry();
  main->close();
  settle();
  EXPECT_EQ(settings_.read("Settings", "MainLeft"), QString::number(at.left() * 15));
  EXPECT_EQ(settings_.read("Settings", "MainWidth"), QString::number(at.width() * 15));
  EXPECT_EQ(settings_.read("Settings", "MainHeight"), QString::number(at.height() * 15));
  EXPECT_TRUE(started().empty());
}

TEST_F(ChartsProgramTest, ClosingTheMinimisedMainWindowSavesNothing) {
  addWeeks();
  openMainWindow();
  ui::Screen* main = host().screen("frmStatsMain");
  main->setWindowState(Qt::WindowMinimized);
  main->close();
  settle();
  EXPECT_EQ(settings_.read("Settings", "MainLeft"), "");
}

TEST_F(ChartsProgramTest, BodySizeChartClosesItselfWithoutData) {
  addWeeks();
  clearTable("33");
  openMainWindow();
  choose("mnuStatsWeAndCh");
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{kNoDataMessage});
  EXPECT_FALSE(host().isLoaded("frmStatsWEandCH"));
  EXPECT_TRUE(host().isLoaded("frmStatsWEandWA"));
  EXPECT_FALSE(services_.end.ended());
  EXPECT_TRUE(started().empty());
}

TEST_F(ChartsProgramTest, BodySizeChartOfOneRowSaysSoAndDrawsABar) {
  addCondition(may(7), 70, 80);
  addBodySize(may(7), 100, 30, 50, 20);
  openMainWindow();
  choose("mnuStatsWandFat");
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{kOneRowMessage});
  ui::Chart* chart = chartOf("frmStatsWEandFat");
  EXPECT_EQ(chart->chartType(), ui::ChartType::Bar);
  EXPECT_EQ(*chart->data(1, 2), 20);
  EXPECT_EQ(host().screen("frmStatsWEandFat")->control<QLineEdit>("txtM2")->text(), "Fat-Ratio");
}

TEST_F(ChartsProgramTest, AnOpenChartIsNotRebuiltAndAClosedOneIs) {
  addWeeks();
  openMainWindow();
  choose("mnuStatsWEandBiceps");
  ui::Screen* first = host().screen("frmStatsWEandBi");
  addBodySize(may(28), 103, 33, 53, 17);
  choose("mnuStatsWEandBiceps");
  EXPECT_EQ(host().screen("frmStatsWEandBi"), first);
  EXPECT_EQ(chartOf("frmStatsWEandBi")->rowCount(), 3);
  host().unload("frmStatsWEandBi");
  settle();
  choose("mnuStatsWEandBiceps");
  EXPECT_EQ(chartOf("frmStatsWEandBi")->rowCount(), 4);
}

// Choosing a chart whose window is open changes nothing: it stays where it
// stands in the stack. Each window opens a step down and right of the one
// opened before it, so none hides another whole and a click on what shows
// brings it forward.
TEST_F(ChartsProgramTest, ChoosingAnOpenChartLeavesItBehindTheOthers) {
  addWeeks();
  openMainWindow();
  choose("mnuStatsWEandBiceps");
  choose("mnuWEandThigh");
  auto* main = static_cast<ui::FrameScreen*>(host().screen("frmStatsMain"));
  // Chart windows close themselves when they cannot draw.
  QPointer<QMdiSubWindow> start = host().childWindow(host().screen("frmStatsWEandWA"));
  QPointer<QMdiSubWindow> biceps = host().childWindow(host().screen("frmStatsWEandBi"));
  QPointer<QMdiSubWindow> thigh = host().childWindow(host().screen("frmStatsWEandThigh"));
  main->workArea()->setActiveSubWindow(start);
  settle();
  const QList<QMdiSubWindow*> before = main->workArea()->subWindowList(QMdiArea::StackingOrder);
  choose("mnuStatsWEandBiceps");
  ASSERT_TRUE(start && biceps && thigh);
  EXPECT_EQ(main->workArea()->activeSubWindow(), start.data());
  EXPECT_EQ(main->workArea()->subWindowList(QMdiArea::StackingOrder), before);
  EXPECT_EQ(host().screen("frmStatsWEandBi")->control<ui::Chart>("MSChart1")->rowCount(), 3);

  EXPECT_GT(biceps->x(), start->x());
  EXPECT_GT(biceps->y(), start->y());
  EXPECT_GT(thigh->x(), biceps->x());
  EXPECT_GT(thigh->y(), biceps->y());
}

// Every chart window has a fixed border with a close box only, from the
// moment it is first shown: a title bar once drawn with more buttons keeps
// showing them on the desk until it is clicked.
TEST_F(ChartsProgramTest, EveryChartWindowShowsACloseBoxOnlyFromItsFirstShow) {
  addWeeksWithMealsAndPain();
  const std::pair<const char*, const char*> windows[] = {{"mnuStatsWEandBiceps", "frmStatsWEandBi"},
                                                         {"mnuStatsWEandCal", "frmStatsWEandCal"},
                                                         {"mnuStatsASNUandNUHIST", "frmStatsAsNUandHisNU"},
                                                         {"mnuStatsPCFHist", "frmStatsPCFHist"},
                                                         {"mnuStatsMuscleHit", "frmStatsMuscle"}};
  openMainWindow();
  for (const auto& [item, window] : windows) {
    // Looked at as the menu item has shown it, before anything queued runs.
    host().screen("frmStatsMain")->control<QAction>(item)->trigger();
    QPointer<QMdiSubWindow> sub = host().childWindow(host().screen(window));
    ASSERT_NE(sub, nullptr) << window;
    EXPECT_TRUE(sub->isVisible()) << window;
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << window;
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowCloseButtonHint) << window;
    settle();
    ASSERT_TRUE(sub) << window << " closed itself";
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << window;
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << window;
  }
}

TEST_F(ChartsProgramTest, ChartsWithoutDataEndTheProgramWithTheLauncher) {
  struct Case {
    const char* item;
    QString message;
  };
  const Case cases[] = {{"mnuStatsWEandCal", kNoDataMessage},
                        {"mnuStatsASNUandNUHIST", kNoDataMessage},
                        {"mnuStatsPCFHist", kNoDataMessage},
                        {"mnuStatsMuscleHit", kNoDataMessage},
                        {"mnuStatsPainHist", kNoDataMessage}};
  addWeeks();
  openMainWindow();
  for (const Case& c : cases) {
    services_.starter = {};
    const std::size_t before = services_.messages.shown().size();
    choose(c.item);
    ASSERT_EQ(services_.messages.shown().size(), before + 1) << c.item;
    EXPECT_EQ(services_.messages.shown().back().text, c.message) << c.item;
    EXPECT_EQ(started(), kLauncher) << c.item;
  }
}

// The directions of three days before any feedback: no comparison is
// drawn, the user is told there are no data yet and the launcher follows.
TEST_F(ChartsProgramTest, DirectionsWithoutFeedbackHaveNoCalorieChart) {
  addWeeks();
  for (int day = 1; day <= 3; ++day) addRow("18", {{"Date", may(day)}, {"Tcal", 2000.0 + day}});
  openMainWindow();
  choose("mnuStatsASNUandNUHIST");
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{kNoDataMessage});
  EXPECT_EQ(chartOf("frmStatsAsNUandHisNU")->rowCount(), 0);
  EXPECT_EQ(started(), kLauncher);
  EXPECT_TRUE(services_.end.ended());
}

TEST_F(ChartsProgramTest, NutritionAndMonthlyChartsDraw) {
  addWeeksWithMealsAndPain();
  addEaten(may(21), 1950);
  storeRaw("19", 2, "Pratio", "NULL");
  openMainWindow();
  choose("mnuStatsASNUandNUHIST");
  choose("mnuStatsPCFHist");
  choose("mnuStatsMuscleHit");
  choose("mnuStatsWAandCal");
  EXPECT_TRUE(services_.messages.shown().empty());
  EXPECT_EQ(*chartOf("frmStatsAsNUandHisNU")->data(3, 2), 1903);
  EXPECT_EQ(*chartOf("frmStatsPCFHist")->data(2, 2), 50);
  EXPECT_EQ(chartOf("frmStatsPCFHist")->data(3, 1), std::nullopt);  // no protein share stored
  EXPECT_EQ(*chartOf("frmStatsMuscle")->data(1, 4), 1);
  // The calories of the waist's own day, 5/21; 5/7 has no feedback.
  EXPECT_EQ(chartOf("frmStatsWAandCal")->data(3, 2), std::optional<double>(1950));
  EXPECT_EQ(chartOf("frmStatsWAandCal")->data(1, 2), std::nullopt);
}

TEST_F(ChartsProgramTest, EveryPointOfEveryChartStandsWithinItsAxes) {
  addWeeksWithMealsAndPain();
  // A day stored with a weight typed out of range and no waist: the weight
  // and the waist lie under the first series' raised minimum.
  addCondition(may(22), 5, 0);
  addBodySize(may(22), 103, 33, 53, 17);
  addRow("26", {{"Date", may(3)}, {"Pecs", int16_t(2)}});
  openMainWindow();
  for (const char* name :
       {"frmStatsWEandWA", "frmStatsWEandCH", "frmStatsWEandFat", "frmStatsWEandBi", "frmStatsWEandThigh",
        "frmStatsWAandCH", "frmStatsWAandFat", "frmStatsWAandBi", "frmStatsWAandThigh", "frmStatsWEandCal",
        "frmStatsWAandCal", "frmStatsAsNUandHisNU", "frmStatsPCFHist", "frmStatsMuscle", "frmStatsPain"}) {
    SCOPED_TRACE(name);
    if (!host().isLoaded(name)) host().load(name);
    settle();
    ASSERT_TRUE(host().isLoaded(name));
    ui::Chart* chart = chartOf(name);
    EXPECT_GT(chart->qtChart()->series().size(), 0);
    EXPECT_EQ(zuv::test::PointsOutsideTheirAxes(*chart), "");
  }
  EXPECT_TRUE(services_.messages.shown().empty());
}

// On a history where body size is taken weekly and calories daily, with
// rest days without feedback, every calorie value stands under its own
// date in the three charts that set calories beside another table.
TEST_F(ChartsProgramTest, EveryCalorieStandsUnderItsOwnDate) {
  std::map<std::string, int> eaten;  // by date label
  for (int day = 0; day < 56; ++day) {
    const basic::Date date = may(1) + day;
    addCondition(date, 70 + day * 0.05, 80 - day * 0.02);
    addRow("18", {{"Date", date}, {"Tcal", 2400.0 + day}});
    if (day % 7 == 0) addRow("33", {{"Date", date}, {"Chest", 100.0}});
    if (day % 5 == 3 || day == 55) continue;  // no feedback that day
    eaten[dateLabel(date)] = 1800 + 11 * day;
    addEaten(date, eaten[dateLabel(date)]);
  }
  startProgram();
  for (const char* item : {"mnuStatsWEandCal", "mnuStatsWAandCal", "mnuStatsASNUandNUHIST"}) {
    choose(item);
  }
  EXPECT_TRUE(services_.messages.shown().empty());
  for (const char* name : {"frmStatsWEandCal", "frmStatsWAandCal", "frmStatsAsNUandHisNU"}) {
    SCOPED_TRACE(name);
    ui::Chart* chart = chartOf(name);
    int drawn = 0;
    for (int row = 1; row <= chart->rowCount(); ++row) {
      const auto found = eaten.find(chart->rowLabel(row).toStdString());
      const std::optional<double> calories = chart->data(row, 2);
      if (found == eaten.end()) {
        EXPECT_FALSE(calories) << chart->rowLabel(row).toStdString();
        continue;
      }
      ASSERT_TRUE(calories) << chart->rowLabel(row).toStdString();
      EXPECT_EQ(*calories, found->second) << chart->rowLabel(row).toStdString();
      ++drawn;
    }
    EXPECT_GT(drawn, 6);
    EXPECT_EQ(zuv::test::PointsOutsideTheirAxes(*chart), "");
  }
}

// The calorie axis beside a body size runs from two below the smallest
// calories drawn to two above the largest, truncated, in five divisions:
// weights from 60.4 to 72.8 with calories from 1850 to 2630 give a weight
// axis from 58 to 74 and a calorie axis from 1848 to 2632.
TEST_F(ChartsProgramTest, TheCalorieAxisBesideABodySizeSpansTheCaloriesByTwo) {
  const double weights[] = {60.4, 72.8, 65};
  const double waists[] = {80, 82.5, 81};
  const int eaten[] = {1850, 2630, 2200};
  for (int week = 0; week < 3; ++week) {
    const basic::Date date = may(1) + 7 * week;
    addCondition(date, weights[week], waists[week]);
    addRow("33", {{"Date", date}, {"Weight", weights[week]}, {"Waist", waists[week]}});
    addEaten(date, eaten[week]);
  }
  openMainWindow();
  for (const char* item : {"mnuStatsWEandCal", "mnuStatsWAandCal"}) choose(item);
  EXPECT_TRUE(services_.messages.shown().empty());
  for (const char* name : {"frmStatsWEandCal", "frmStatsWAandCal"}) {
    SCOPED_TRACE(name);
    ui::Chart* chart = chartOf(name);
    const ui::ValueScale calories = chart->valueScale(ui::ChartAxis::Y2);
    EXPECT_EQ(calories.minimum, 1848);
    EXPECT_EQ(calories.maximum, 2632);
    EXPECT_EQ(calories.majorDivision, 5);
    EXPECT_EQ(zuv::test::PointsOutsideTheirAxes(*chart), "");
  }
  const ui::ValueScale weight = chartOf("frmStatsWEandCal")->valueScale(ui::ChartAxis::Y);
  EXPECT_EQ(weight.minimum, 58);
  EXPECT_EQ(weight.maximum, 74);
}

// Boxes owned as the real ones are, by the window active when they open,
// and up while the event loop runs, as a box is until it is answered: a box
// whose owner goes meanwhile goes with it, unseen.
class OwnedBoxes final : public ui::MessageBoxes {
 public:
  std::vector<QString> seen;
  std::vector<QString> lost;

 protected:
  void showInform(const QString& text, const QString&, ui::BoxIcon) override {
    QPointer<QWidget> box = new QWidget(QApplication::activeWindow());
    QEventLoop answered;
    QTimer::singleShot(50, &answered, &QEventLoop::quit);
    answered.exec();
    (box ? seen : lost).push_back(text);
    delete box;
  }
  bool showYesNo(const QString&, const QString&, const ui::HelpTopic&) override { return false; }
};

// A failure of the first chart is told in a box seen by the user, and the
// program stays. The splash is gone before the main window and its first
// chart come: a box owned by the splash, as the active window while it
// closes, would go with it unseen.
TEST_F(ChartsProgramTest, AFailureAtStartIsAlwaysSeen) {
  addWeeks();
  storeRaw("3", 1, "Weight", "'heavy'");
  OwnedBoxes boxes;
  ui::Services services{boxes, services_.starter, services_.end, services_.sound, services_.printer};
  ChartsProgram program(services, settings_);
  QPointer<ui::Screen> splash;
  std::optional<bool> splashGoneFirst;
  QObject::connect(&program.host(), &ui::ScreenHost::screenLoaded, [&](const QString& name) {
    if (name == "frmStatsAbout") splash = program.host().screen(name);
    if (name == "frmStatsMain") splashGoneFirst = splash.isNull();
  });
  program.start();
  ASSERT_TRUE(zuv::test::WaitUntil([&] { return !boxes.seen.empty() || !boxes.lost.empty(); }));
  EXPECT_EQ(splashGoneFirst, std::optional<bool>(true));
  EXPECT_EQ(boxes.lost, std::vector<QString>{});
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_TRUE(boxes.seen[0].contains("\"Weight\"")) << boxes.seen[0].toStdString();
  settle();
  EXPECT_TRUE(program.host().isLoaded("frmStatsMain"));
  EXPECT_FALSE(program.host().isLoaded("frmStatsWEandWA"));
  EXPECT_FALSE(services_.end.ended());
}

}  // namespace
}  // namespace zuv::charts::test
