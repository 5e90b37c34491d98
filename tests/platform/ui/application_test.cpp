// The application object every program runs under: a handler that throws,
// whether the user's click or key ran it, a window's load or a timer, is
// told in one critical box with its sentence, the window it failed in stays,
// and the event loop goes on. A failure while such a box is open waits for
// it; a box that cannot be shown is not shown again and again.
#include "platform/ui/application.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/screen_timer.h"
#include "tests/support/desktop_language.h"
#include "tests/support/event_bound.h"
#include "tests/support/event_wait.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace zuv::ui;

namespace {

const QString kDamaged = "The only row of table \"33\" holds \"notadate\" in its field \"Date\".";

// A screen each of whose handlers fails with the sentence of a damaged value.
class FailingScreen : public Screen {
 public:
  FailingScreen() {
    auto* go = named(new QPushButton("Forward", this), "cmdNext");
    connect(go, &QPushButton::clicked, this, [this] { fail(); });
    auto* box = named(new QLineEdit(this), "txtWeight");
    box->move(0, 40);
    connect(box, &QLineEdit::textEdited, this, [this] { fail(); });
    auto* open = named(new QPushButton("Open", this), "cmdOpen");
    open->move(0, 80);
    connect(open, &QPushButton::clicked, this, [this] { host().load("Broken"); });
    named(new ScreenTimer(
              2, [this] { fail(); }, this),
          "Timer1");
  }
  int failures = 0;
  QString sentence = kDamaged;

 private:
  void fail() {
    ++failures;
    throw std::runtime_error(sentence.toStdString());
  }
};

// A screen whose load reads the damaged value.
class BrokenScreen : public Screen {
 protected:
  void onLoad() override { throw std::runtime_error(kDamaged.toStdString()); }
};

// Boxes that let the test act while one is open.
class WatchedBoxes final : public MessageBoxes {
 public:
  std::function<void()> whileOpen;
  QStringList texts;
  int open = 0;
  int mostOpen = 0;

 protected:
  void showInform(const QString& text, const QString&, BoxIcon) override {
    texts << text;
    ++open;
    mostOpen = std::max(mostOpen, open);
    if (whileOpen) whileOpen();
    --open;
  }
  bool showYesNo(const QString&, const QString&, const HelpTopic&) override { return false; }
};

class FailingHandlers : public ::testing::Test {
 protected:
  FailingHandlers() {
    host.define<FailingScreen>("Failing", Placement::OwnWindow);
    host.define<BrokenScreen>("Broken", Placement::OwnWindow);
    screen = static_cast<FailingScreen*>(host.load("Failing"));
  }
  static void settle(int ms = 20) { zuv::test::WaitPastTimersDueWithin(ms); }
  void click(const char* name) { QTest::mouseClick(screen->control<QPushButton>(name), Qt::LeftButton); }

  ScriptedServices scripted;
  WatchedBoxes boxes;
  ScreenHost host{Services{boxes, scripted.starter, scripted.end, scripted.sound, scripted.printer}};
  FailingScreen* screen = nullptr;
};

enum class Way { Click, Key, Load, Timer };

class EveryWay : public FailingHandlers, public ::testing::WithParamInterface<Way> {
 protected:
  void act() {
    switch (GetParam()) {
      case Way::Click:
        click("cmdNext");
        break;
      case Way::Key:
        QTest::keyClick(screen->control<QLineEdit>("txtWeight"), Qt::Key_7);
        break;
      case Way::Load:
        click("cmdOpen");
        break;
      case Way::Timer: {
        // Waits for the box rather than a set time: a loaded machine may
        // run the timer late.
        const auto told = boxes.texts.size();
        screen->control<ScreenTimer>("Timer1")->setEnabled(true);
        zuv::test::WaitUntil([&] { return boxes.texts.size() != told; });
        break;
      }
    }
  }
};

TEST_P(EveryWay, IsToldInACriticalBoxAndTheProgramGoesOn) {
  act();
  ASSERT_EQ(boxes.texts, QStringList{kDamaged});
  EXPECT_EQ(host.loadedScreens(), QStringList{"Failing"});
  EXPECT_TRUE(screen->isVisible());
  EXPECT_FALSE(scripted.end.ended());
  // The loop went on: the next action runs, and fails as before.
  act();
  EXPECT_EQ(boxes.texts, QStringList({kDamaged, kDamaged}));
}

std::string wayName(const ::testing::TestParamInfo<Way>& info) {
  switch (info.param) {
    case Way::Click:
      return "Click";
    case Way::Key:
      return "Key";
    case Way::Load:
      return "Load";
    case Way::Timer:
      return "Timer";
  }
  return {};
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryWay, ::testing::Values(Way::Click, Way::Key, Way::Load, Way::Timer), wayName);

TEST_F(FailingHandlers, AFailingTimerStopsAfterItsFirstBox) {
  screen->control<ScreenTimer>("Timer1")->setEnabled(true);
  zuv::test::WaitUntil([&] { return screen->failures != 0; });
  // Time for the ticks that would follow, had it not stopped.
  settle(60);
  EXPECT_EQ(screen->failures, 1);
  EXPECT_EQ(boxes.texts, QStringList{kDamaged});
  EXPECT_FALSE(screen->control<ScreenTimer>("Timer1")->isEnabled());
}

TEST_F(FailingHandlers, FailuresWhileABoxIsOpenWaitForItAndAreToldOnce) {
  const QString other = "The only row of table \"27\" holds \"plenty\" in its field \"QX\".";
  boxes.whileOpen = [&] {
    // Behind every open box two more events fail, with another sentence:
    // told once after the first box, and not again behind its own box.
    screen->sentence = other;
    click("cmdNext");
    click("cmdNext");
  };
  click("cmdNext");
  EXPECT_EQ(screen->failures, 5);
  EXPECT_EQ(boxes.mostOpen, 1);
  EXPECT_EQ(boxes.texts, QStringList({kDamaged, other}));
}

TEST_F(FailingHandlers, ABoxThatFailsIsNotShownAgain) {
  boxes.whileOpen = [] { throw std::logic_error("no box can be shown"); };
  click("cmdNext");
  EXPECT_EQ(boxes.texts, QStringList{kDamaged});
  // The loop goes on.
  boxes.whileOpen = nullptr;
  click("cmdNext");
  EXPECT_EQ(boxes.texts, QStringList({kDamaged, kDamaged}));
}

TEST(FailingHandlerAwayFromScreens, IsToldInTheProgramsBoxes) {
  auto* app = static_cast<Application*>(QApplication::instance());
  ScriptedMessageBoxes programs;
  MessageBoxes* before = app->setProgramMessages(&programs);
  QObject plain;
  QTimer::singleShot(0, &plain, [] { throw std::runtime_error("Nothing could be read."); });
  QApplication::processEvents();
  app->setProgramMessages(before);
  ASSERT_EQ(programs.shown().size(), 1u);
  EXPECT_EQ(programs.shown()[0].text, "Nothing could be read.");
  EXPECT_EQ(programs.shown()[0].icon, BoxIcon::Critical);
}

}  // namespace

// Every program of the suite, on a desktop whose language writes a decimal
// comma, leaves the C library's numbers in the point form: a library that
// reads or writes a number in it reads and writes what the suite stores.
class ProgramOnADesktop : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramOnADesktop, ReadsAndWritesTheCLibrarysNumbersWithAPoint) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LOCPATH", QString::fromStdString(zuv::test::LocaleFolder(GetParam()).string()));
  environment.insert("LC_ALL", QString::fromStdString(GetParam()));
  environment.insert("LANG", QString::fromStdString(GetParam()));
  probe.setProcessEnvironment(environment);
  probe.start(ZUV_APPLICATION_PROBE, {});
  ASSERT_TRUE(probe.waitForFinished(zuv::test::kEventBoundMs)) << probe.errorString().toStdString();
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  EXPECT_EQ(probe.readAllStandardOutput().toStdString(), "50.5 0.25\n");
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramOnADesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);
