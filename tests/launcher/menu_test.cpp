// The menu window: the route word, the program buttons for the state of the
// day, the program starts, the refusal of a route word beside a running
// day, the second-copy refusal and the gauges.
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/event_wait.h"

#include "launcher/day_state.h"
#include "launcher/strength_gauge.h"
#include "platform/system/single_instance.h"
#include "tests/support/database_content.h"
#include "tests/support/program_lock.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace zuv::launcher::test {
namespace {

class Menu : public LauncherFixture {
 protected:
  Menu() { setFirstRow("27", "Name", "Ken"); }
  void openMenu() {
    host_.load("AboutHalvek");
    settle();
  }
  std::vector<bool> enabledButtons() {
    std::vector<bool> enabled;
    for (int i = 0; i < 6; ++i) enabled.push_back(button("AboutHalvek", "cmdJump", i)->isEnabled());
    return enabled;
  }
  StrengthGauge* gauge(const char* needle) { return screen("AboutHalvek")->control<StrengthGauge>(needle); }
  QString label(const QString& name, int index = -1) {
    ui::Screen* menu = screen("AboutHalvek");
    return (index < 0 ? menu->control<QLabel>(name) : menu->control<QLabel>(name, index))->text();
  }
};

TEST_F(Menu, AButtonThatIsOffLooksOffWithItsCaption) {
  openMenu();
  for (int i = 0; i < 6; ++i) {
    QLabel* caption = screen("AboutHalvek")->findChild<QLabel*>(ui::Screen::arrayName("lblJump", i));
    if (caption == nullptr) continue;  // the nutrition button has no caption
    SCOPED_TRACE(caption->text().toStdString());
    EXPECT_EQ(caption->isEnabled(), button("AboutHalvek", "cmdJump", i)->isEnabled());
  }
  // The face tells on from off at a glance, not only the picture on it.
  auto face = [this](int index) {
    QPushButton* b = button("AboutHalvek", "cmdJump", index);
    return b->grab().toImage().pixelColor(5, b->height() / 2).lightness();
  };
  ASSERT_TRUE(button("AboutHalvek", "cmdJump", 1)->isEnabled());
  ASSERT_FALSE(button("AboutHalvek", "cmdJump", 2)->isEnabled());
  EXPECT_GT(face(1), 180);
  EXPECT_LT(face(2), 80);
}

TEST_F(Menu, EveryWindowOfItsOwnCarriesACaption) {
  openMenu();
  for (const char* name : {"AboutHalvek", "frmAbout"}) {
    SCOPED_TRACE(name);
    ui::Screen* window = host_.load(name);
    settle();
    ASSERT_TRUE(window->isWindow());
    EXPECT_FALSE(window->windowTitle().isEmpty());
    EXPECT_NE(window->windowTitle(), "Qt");
    EXPECT_NE(window->windowTitle(), QCoreApplication::applicationName());
  }
}

TEST_F(Menu, OpeningClearsTheRouteWordAndOffersOnlyDirectionsAtFirst) {
  setFirstRow("27", "Data", "GoTR");
  openMenu();
  EXPECT_EQ(firstRow("27", "Data"), basic::Variant(""));
  EXPECT_EQ(enabledButtons(), (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_TRUE(services_.messages.shown().empty());
}

TEST_F(Menu, ACompletedDayIsSaidBeforeTheWindowAndLeavesReOutputAndStatistics) {
  addRow("18", {{"Date", kToday}});
  addRow("19", {{"Date", kToday}, {"Npercent", int16_t{1}}});
  openMenu();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{"Both direction and feedback have been completed today."});
  EXPECT_EQ(enabledButtons(), (std::vector<bool>{true, false, false, false, false, true}));
  EXPECT_TRUE(button("AboutHalvek", "cmdJump", kDirectionsButton)->toolTip().contains("opens again tomorrow"));
}

// A program button of the day that is off tells why on its tip, as its
// caption alone cannot; one that is on says what it does.
TEST_F(Menu, EachButtonOfTheDaySaysWhyItIsOff) {
  nameNutritionProgram("/opt/nutrition/calculator");
  struct Case {
    const char* what;
    std::optional<basic::Date> direction;
    std::optional<basic::Date> feedback;
    std::vector<bool> enabled;      // Directions, Action, nutrition, Feedback
    std::vector<const char*> says;  // the same buttons' tips
  } cases[] = {
      {"no direction yet",
       std::nullopt,
       std::nullopt,
       {true, false, false, false},
       {"make today's direction", "no direction yet", "no direction yet", "no direction yet"}},
      {"yesterday's direction, its feedback entered",
       kToday - 1,
       kToday - 1,
       {true, false, false, false},
       {"make today's direction", "feedback is entered", "feedback is entered", "feedback is entered"}},
      {"yesterday's direction without feedback",
       kToday - 1,
       std::nullopt,
       {false, true, true, true},
       {"enter it under Feedback", "train by the last direction", "start your nutrition program",
        "enter what you did"}},
      {"today's direction and feedback done",
       kToday,
       kToday,
       {false, false, false, false},
       {"opens again tomorrow", "opens again with tomorrow's direction", "opens again with tomorrow's direction",
        "opens again with tomorrow's direction"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::Database db = database();
    db.execute("DELETE FROM \"18\"");
    db.execute("DELETE FROM \"19\"");
    if (c.direction) addRow("18", {{"Date", *c.direction}});
    if (c.feedback) addRow("19", {{"Date", *c.feedback}, {"Npercent", int16_t{1}}});
    openMenu();
    for (int i = 0; i < 4; ++i) {
      QPushButton* jump = button("AboutHalvek", "cmdJump", kDirectionsButton + i);
      EXPECT_EQ(jump->isEnabled(), c.enabled[std::size_t(i)]) << i;
      EXPECT_TRUE(jump->toolTip().contains(c.says[std::size_t(i)])) << jump->toolTip().toStdString();
    }
    host_.unload("AboutHalvek");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // its second-copy lock goes with it
  }
}

TEST_F(Menu, EachButtonStartsItsProgramAndEndsTheLauncher) {
  addRow("18", {{"Date", kToday - 1}});
  nameNutritionProgram("/opt/nutrition/calculator");
  struct Case {
    int index;
    const char* program;
    const char* routeWord;
    std::filesystem::path folder;  // the installation folder when empty
  } cases[] = {{0, "lastsheets.exe", "", {}},
               {2, "trainer.exe", "GoTR", {}},
               {3, "calculator", "GoNU", "/opt/nutrition"},
               {4, "trainer.exe", "", {}},
               {5, "charts.exe", "", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ui::ScriptedServices services;
    ui::ScreenHost host(services.services());
    defineLauncherScreens(host);
    host.load("AboutHalvek");
    ASSERT_TRUE(host.screen("AboutHalvek")->control<QPushButton>("cmdJump", c.index)->isEnabled());
    host.screen("AboutHalvek")->control<QPushButton>("cmdJump", c.index)->click();
    ASSERT_EQ(services.starter.starts().size(), 1u);
    EXPECT_EQ(services.starter.starts()[0].fileName, c.program);
    EXPECT_EQ(services.starter.starts()[0].folder, c.folder.empty() ? folder_.path() : c.folder);
    EXPECT_TRUE(services.starter.starts()[0].arguments.empty());
    EXPECT_TRUE(services.end.ended());
    EXPECT_EQ(firstRow("27", "Data"), basic::Variant(c.routeWord));
  }
}

TEST_F(Menu, TheNutritionButtonIsOffUntilTheUserNamesAProgram) {
  addRow("18", {{"Date", kToday - 1}});
  openMenu();
  QPushButton* nutrition = button("AboutHalvek", "cmdJump", 3);
  EXPECT_FALSE(nutrition->isEnabled());
  EXPECT_TRUE(button("AboutHalvek", "cmdJump", 2)->isEnabled()) << "the day allows it";
  const QString file = work_.path() + "/config/ZUV/launcher.ini";
  EXPECT_TRUE(nutrition->toolTip().contains(file)) << nutrition->toolTip().toStdString();
  EXPECT_TRUE(nutrition->toolTip().contains("[Nutrition]\nProgram=")) << nutrition->toolTip().toStdString();

  host_.unload("AboutHalvek");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // its second-copy lock goes with it
  nameNutritionProgram("calculator");                                   // not a full path: on, but refused when pressed
  openMenu();
  nutrition = button("AboutHalvek", "cmdJump", 3);
  ASSERT_TRUE(nutrition->isEnabled());
  EXPECT_EQ(nutrition->toolTip(), "Nutrition: start your nutrition program");
  nutrition->click();
  EXPECT_TRUE(startedPrograms().empty());
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{"\"calculator\" is not the full path of a program."});
  EXPECT_EQ(firstRow("27", "Data"), basic::Variant(""));
  EXPECT_FALSE(services_.end.ended());
}

TEST_F(Menu, DirectionsStartsTheTrainer) {
  openMenu();
  button("AboutHalvek", "cmdJump", 1)->click();
  EXPECT_EQ(startedPrograms(), std::vector<std::string>{"trainer.exe"});
  EXPECT_TRUE(services_.end.ended());
}

TEST_F(Menu, EndEndsAtOnceWithoutStartingAnything) {
  openMenu();
  screen("AboutHalvek")->findChild<QAction*>("mnuEnd")->trigger();
  EXPECT_TRUE(services_.end.ended());
  EXPECT_TRUE(startedPrograms().empty());
}

// The menu and its two boxes show no close box; closed by the window
// manager all the same, each does what its own way out does: the boxes go
// back to the menu, the menu ends the launcher as END does.
TEST_F(Menu, ClosedByTheWindowManagerEachWindowTakesItsOwnWayOut) {
  openMenu();
  for (const char* box : {"frmVersion", "frmAbout"}) {
    SCOPED_TRACE(box);
    host_.load(box)->close();
    settle();
    EXPECT_EQ(host_.loadedScreens(), QStringList{"AboutHalvek"});
    EXPECT_FALSE(services_.end.ended());
  }
  screen("AboutHalvek")->close();
  EXPECT_TRUE(services_.end.ended());
  EXPECT_TRUE(startedPrograms().empty());
}

// The menu bar holds three commands and nothing opens from it: the settings
// tools start from the desktop's program menu, each through its own entry.
TEST_F(Menu, TheMenuBarHoldsEndAboutAndVersionCheckOnly) {
  openMenu();
  auto* bar = screen("AboutHalvek")->findChild<QMenuBar*>("menuBar");
  ASSERT_NE(bar, nullptr);
  QStringList captions, names;
  for (QAction* command : bar->actions()) {
    captions << command->text();
    names << command->objectName();
    EXPECT_EQ(command->menu(), nullptr) << command->text().toStdString();
  }
  EXPECT_EQ(captions, QStringList({"END", "about ZUV GYM", "VersionCheck"}));
  EXPECT_EQ(names, QStringList({"mnuEnd", "mnuAbout", "mnuVersion"}));
}

TEST_F(Menu, AProgramThatCannotStartIsReportedAndTheMenuStays) {
  addRow("18", {{"Date", kToday - 1}});
  services_.starter.makeAbsent("trainer.exe");
  openMenu();
  button("AboutHalvek", "cmdJump", 2)->click();
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  EXPECT_TRUE(services_.messages.texts()[0].contains("trainer.exe")) << services_.messages.texts()[0].toStdString();
  EXPECT_FALSE(services_.end.ended());
  EXPECT_EQ(firstRow("27", "Data"), basic::Variant("")) << "no training route is left for a later start";
  button("AboutHalvek", "cmdJump", 5)->click();
  EXPECT_EQ(startedPrograms(), std::vector<std::string>{"charts.exe"});
}

// The day's end writes its working copy over temp.mdb, and a second main
// program would not start: a route word stored beside a running day is
// never read, or read by a later start it was not meant for. The training
// button, whose word the trainer needs, is refused; the nutrition button
// starts the user's program, whose word nothing in the suite reads, and
// stores nothing.
TEST_F(Menu, WhileADayRunsNoRouteWordIsStoredAndOnlyTheTrainingRouteIsRefused) {
  addRow("18", {{"Date", kToday - 1}});
  nameNutritionProgram("/opt/nutrition/calculator");
  QProcess trainer;
  trainer.setWorkingDirectory(QString::fromStdString(folder_.path().string()));
  trainer.start(QStringLiteral(ZUV_TRAINER_PROGRAM), {});
  ASSERT_TRUE(zuv::test::WaitUntilLockHeldBy(trainer, folder_.file("trainer.lock")));
  openMenu();
  const std::string before = zuv::test::DatabaseContent(folder_.file("temp.mdb"));

  button("AboutHalvek", "cmdJump", 2)->click();
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  EXPECT_TRUE(services_.messages.texts()[0].startsWith("ZUV is running. [Action] stores its choice in temp.mdb"))
      << services_.messages.texts()[0].toStdString();
  EXPECT_TRUE(startedPrograms().empty());
  EXPECT_FALSE(services_.end.ended());
  EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);

  services_.messages = {};
  button("AboutHalvek", "cmdJump", 3)->click();
  EXPECT_TRUE(services_.messages.texts().empty());
  EXPECT_EQ(startedPrograms(), std::vector<std::string>{"calculator"});
  EXPECT_TRUE(services_.end.ended());
  EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);

  trainer.kill();
  ASSERT_TRUE(trainer.waitForFinished(zuv::test::kEventBoundMs));
  services_.starter = {};
  services_.end = {};
  button("AboutHalvek", "cmdJump", 2)->click();
  EXPECT_EQ(startedPrograms(), std::vector<std::string>{"trainer.exe"});
  EXPECT_EQ(firstRow("27", "Data"), basic::Variant("GoTR"));
}

TEST_F(Menu, ASecondCopyIsRefused) {
  sys::SingleInstance first("launcher");
  ASSERT_FALSE(first.isSecondCopy());
  openMenu();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{"ZUV is already open."});
  EXPECT_EQ(services_.messages.shown()[0].icon, ui::BoxIcon::Exclamation);
  EXPECT_TRUE(services_.end.ended());
}

TEST_F(Menu, TheGaugesSweepAndThenShowTheLatestResults) {
  addRow("17", {{"Bench Press(standard)", "60/Straight"}, {"Squat", "90/Straight"}});
  openMenu();
  EXPECT_EQ(label("lblNowWeight2"), "0");
  ASSERT_TRUE(zuv::test::WaitUntil([&] { return label("lblNowWeight") != "0"; }));
  EXPECT_EQ(label("lblNowWeight2"), "60");
  EXPECT_EQ(label("lblMeasure", 0), "KG");
  EXPECT_EQ(gauge("LineMeter2")->tick(), 10);
  EXPECT_EQ(label("lblNowWeight"), "90");
  EXPECT_EQ(gauge("LineMeter")->tick(), 16);
}

TEST_F(Menu, GaugesInPounds) {
  addRow("17", {{"Bench Press(standard)", "90/Straight"}, {"Squat", "0"}});
  setFirstRow("15", "WMeasure", "lb(pound)");
  openMenu();
  ASSERT_TRUE(zuv::test::WaitUntil([&] { return label("lblNowWeight2") != "0"; }));
  EXPECT_EQ(label("lblNowWeight2"), "200");
  EXPECT_EQ(label("lblMeasure", 1), "LB");
  EXPECT_EQ(gauge("LineMeter2")->tick(), 35);
  EXPECT_EQ(label("lblNowWeight"), "0");
}

// A weight typed into the feedback with a figure too many is booked as it
// was typed: the gauge shows it, its needle at the end of the scale.
TEST_F(Menu, AResultBeyondTheScaleIsShown) {
  addRow("17", {{"Bench Press(standard)", "20000/Straight"}, {"Squat", "0"}});
  setFirstRow("15", "WMeasure", "lb(pound)");
  openMenu();
  ASSERT_TRUE(zuv::test::WaitUntil([&] { return label("lblNowWeight2") != "0"; }));
  EXPECT_TRUE(services_.messages.texts().empty());
  EXPECT_EQ(label("lblNowWeight2"), "44600");
  EXPECT_EQ(gauge("LineMeter2")->tick(), 40);
}

// A latest result another program damaged: the menu says which row and
// column hold it and what to do, the gauges keep their design state, and
// the menu goes on.
struct DamagedResult {
  const char* name;
  const char* bench;
  bool pounds;
};

class DamagedGaugeValues : public Menu, public ::testing::WithParamInterface<DamagedResult> {};

TEST_P(DamagedGaugeValues, AreNamedAndNotShown) {
  const DamagedResult& c = GetParam();
  addRow("17", {{"Bench Press(standard)", c.bench}, {"Squat", "90/Straight"}});
  if (c.pounds) setFirstRow("15", "WMeasure", "lb(pound)");
  openMenu();
  ASSERT_TRUE(zuv::test::WaitUntil([&] { return !services_.messages.texts().empty(); }));
  const std::string message = services_.messages.texts()[0].toStdString();
  EXPECT_EQ(services_.messages.shown()[0].icon, ui::BoxIcon::Exclamation);
  EXPECT_NE(message.find("The last row of table \"17\" holds \"" + std::string(c.bench) +
                         "\" in its field \"Bench Press(standard)\""),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("Please correct it"), std::string::npos) << message;
  EXPECT_EQ(label("lblNowWeight2"), "0");
  EXPECT_EQ(label("lblNowWeight"), "0");
  EXPECT_FALSE(services_.end.ended());
  EXPECT_TRUE(button("AboutHalvek", "cmdJump", 1)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedGaugeValues,
                         ::testing::Values(DamagedResult{"AWord", "lots", false},
                                           DamagedResult{"AWordWithASetMethod", "heavy/Straight", false},
                                           DamagedResult{"TooLargeForTheGauge", "1e308/Straight", true},
                                           DamagedResult{"BeyondAnyLoad", "10000001/Straight", false},
                                           DamagedResult{"BeyondAnyNumber", "1e999/Straight", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::launcher::test
