// The screen host with two day screens in a frame: load, unload (which
// saves), moving on, and the order of unloads when the user closes the frame.
#include "platform/ui/screen_host.h"
#include "platform/ui/program_look.h"
#include "platform/ui/unload_aware.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

using namespace zuv::ui;

namespace {

// What the screens write, as a screen's table would hold it.
struct Day {
  std::map<QString, QString> saved;
  QStringList events;
};
Day* day = nullptr;

class MainWindow : public FrameScreen {
 public:
  MainWindow() {
    auto* direction = named(new QLineEdit("Text1"), "txtDirection");
    direction->hide();
    topEdge()->addWidget(direction);
  }

 protected:
  void onLoad() override { day->events << "load frame"; }
  void onUnload() override {
    // The end handling sees its children gone before it marks "Back".
    day->events << "unload frame, children left " + QString::number(host().loadedScreens().size() - 1);
    control<QLineEdit>("txtDirection")->setText("Back");
  }
};

// An intake-like screen: shows what it finds saved, saves its box on unload
// unless the frame says "Back".
class IntakeScreen : public Screen {
 public:
  IntakeScreen() {
    named(new QLineEdit(this), "txtWeight");
    for (int i = 0; i < 3; ++i) named(new QLabel(this), "lblOut", i);
  }

 protected:
  void onLoad() override {
    day->events << "load " + screenName();
    control<QLineEdit>("txtWeight")->setText(day->saved[screenName()]);
    control<QLabel>("lblOut", 2)->setText("yellow");
  }
  void onUnload() override {
    const char* why[] = {"code", "user", "frame closing"};
    day->events << "unload " + screenName() + " (" + why[int(unloadReason())] + ")";
    if (host().frame()->control<QLineEdit>("txtDirection")->text() == "Back") return;
    day->saved[screenName()] = control<QLineEdit>("txtWeight")->text();
  }
};

// A control that saves as its screen unloads and finds the disk full.
class FailingSave : public UnloadAware {
 public:
  using UnloadAware::UnloadAware;
  void screenUnloading() override {
    day->events << "save refused";
    throw std::runtime_error("database or disk is full");
  }
};

// A day screen whose entries a control saves, and cannot.
class SavingScreen : public Screen {
 public:
  SavingScreen() { new FailingSave(this); }
};

class FailingScreen : public Screen {
 protected:
  void onLoad() override {
    if (day->saved["fail load"] == "yes") throw std::runtime_error("cannot open the table");
  }
  void onUnload() override { throw std::runtime_error("The entries could not be saved."); }
};

// A sheet taller than any work area, its last control at its foot.
class TallSheet : public Screen {
 public:
  TallSheet() {
    setWindowTitle("Training sheet");
    setFixedSize(500, 2400);
    named(new QPushButton("Nutrition", this), "cmdEnd")->setGeometry(20, 2350, 120, 30);
  }
};

// A screen that builds its controls at load and notes where it stands then.
class BuildingScreen : public Screen {
 protected:
  void onLoad() override {
    for (int i = 0; i < 3; ++i) named(new QLabel(this), "lblOut", i);
    const bool inFrame = window() == host().frame();
    const QMdiSubWindow* child = host().childWindow(this);
    const bool inChildWindow = child != nullptr && child->isAncestorOf(this);
    day->events << QString("built in %1, %2")
                       .arg(inFrame ? "the frame" : "no window")
                       .arg(inChildWindow ? "in its child window" : "outside its child window");
  }
};

class ScreenHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    day = &day_;
    host_.defineFrame("frmParent", [] { return std::make_unique<MainWindow>(); });
    host_.define<IntakeScreen>("GetMedicalData", Placement::InFrame);
    host_.define<IntakeScreen>("GetObjectiveData", Placement::InFrame);
    host_.define<TallSheet>("frmPrint", Placement::InFrame);
    host_.define<IntakeScreen>("AboutHalvek", Placement::OwnWindow);
    host_.define<FailingScreen>("Broken", Placement::OwnWindow);
    host_.define<SavingScreen>("ShowWorkout3", Placement::InFrame);
  }
  void TearDown() override { day = nullptr; }
  static void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  Day day_;
  ScriptedServices scripted_;
  ScreenHost host_{scripted_.services()};
};

}  // namespace

TEST_F(ScreenHostTest, ForwardUnloadsAndSavesBeforeTheNextScreenLoads) {
  Screen* first = host_.load("GetMedicalData");
  ASSERT_NE(host_.frame(), nullptr);
  EXPECT_TRUE(host_.frame()->isVisible());
  ASSERT_NE(host_.childWindow(first), nullptr);
  EXPECT_EQ(host_.childWindow(first)->mdiArea(), host_.frame()->workArea());
  EXPECT_TRUE(host_.childWindow(first)->isAncestorOf(first));
  EXPECT_EQ(host_.load("GetMedicalData"), first);  // loading a loaded screen gives it back
  EXPECT_EQ(first->control<QLabel>("lblOut", 2)->text(), "yellow");
  EXPECT_THROW(first->control<QLabel>("lblOut", 7), std::logic_error);

  first->control<QLineEdit>("txtWeight")->setText("72.5");
  QPointer<Screen> gone = first;
  host_.unload("GetMedicalData");
  EXPECT_EQ(day_.saved["GetMedicalData"], "72.5");
  host_.load("GetObjectiveData");
  EXPECT_EQ(host_.loadedScreens(), (QStringList{"frmParent", "GetObjectiveData"}));
  settle();
  EXPECT_TRUE(gone.isNull());

  // Loaded again, the screen is new and reads what was saved.
  Screen* again = host_.load("GetMedicalData");
  EXPECT_EQ(again->control<QLineEdit>("txtWeight")->text(), "72.5");
  EXPECT_EQ(day_.events, (QStringList{"load frame", "load GetMedicalData", "unload GetMedicalData (code)",
                                      "load GetObjectiveData", "load GetMedicalData"}));
}

TEST_F(ScreenHostTest, ClosingTheFrameUnloadsChildrenNewestFirstThenTheFrame) {
  host_.load("GetMedicalData")->findChild<QLineEdit*>("txtWeight")->setText("36.6");
  host_.load("GetObjectiveData")->findChild<QLineEdit*>("txtWeight")->setText("80");
  host_.load("AboutHalvek");  // a window of its own stays

  host_.frame()->close();
  EXPECT_EQ(day_.events.mid(4),
            (QStringList{"unload GetObjectiveData (frame closing)", "unload GetMedicalData (frame closing)",
                         "unload frame, children left 0"}));
  // The children saved: "Back" was written only after them.
  EXPECT_EQ(day_.saved["GetMedicalData"], "36.6");
  EXPECT_EQ(day_.saved["GetObjectiveData"], "80");
  EXPECT_EQ(host_.loadedScreens(), QStringList{"AboutHalvek"});
}

TEST_F(ScreenHostTest, EveryWindowCarriesACaption) {
  Screen* own = host_.load("AboutHalvek");
  Screen* sheet = host_.load("frmPrint");
  Screen* child = host_.load("GetMedicalData");
  // A screen without a caption of its own carries the program's name.
  for (QWidget* window : {static_cast<QWidget*>(own), static_cast<QWidget*>(host_.frame()),
                          static_cast<QWidget*>(host_.childWindow(child))}) {
    EXPECT_EQ(window->windowTitle(), programTitle());
  }
  EXPECT_FALSE(programTitle().isEmpty());
  EXPECT_EQ(host_.childWindow(sheet)->windowTitle(), "Training sheet");
  sheet->setWindowTitle("Training sheet for Ken");
  EXPECT_EQ(host_.childWindow(sheet)->windowTitle(), "Training sheet for Ken");
}

TEST_F(ScreenHostTest, ClosingAWindowUnloadsItsScreen) {
  Screen* child = host_.load("GetMedicalData");
  Screen* own = host_.load("AboutHalvek");
  EXPECT_TRUE(own->isWindow());
  own->close();
  EXPECT_EQ(host_.childWindow(own), nullptr);
  host_.childWindow(child)->close();
  EXPECT_EQ(day_.events.mid(3), (QStringList{"unload AboutHalvek (user)", "unload GetMedicalData (user)"}));
  EXPECT_EQ(host_.loadedScreens(), QStringList{"frmParent"});
}

// A frame whose screens move on by their own buttons only.
class KeepingMainWindow : public MainWindow {
 public:
  bool keepsAScreen() const override { return true; }
};

TEST_F(ScreenHostTest, AFrameThatKeepsAScreenRefusesToLoseItsLastChild) {
  ScreenHost host(scripted_.services());
  host.defineFrame("frmParent", [] { return std::make_unique<KeepingMainWindow>(); });
  host.define<IntakeScreen>("GetMedicalData", Placement::InFrame);
  host.define<IntakeScreen>("GetObjectiveData", Placement::InFrame);
  Screen* first = host.load("GetMedicalData");
  Screen* second = host.load("GetObjectiveData");

  // Of two, one may go; the last one stays.
  EXPECT_TRUE(host.childWindow(second)->close());
  EXPECT_EQ(host.loadedScreens(), (QStringList{"frmParent", "GetMedicalData"}));
  EXPECT_FALSE(host.childWindow(first)->close());
  EXPECT_EQ(host.loadedScreens(), (QStringList{"frmParent", "GetMedicalData"}));
  EXPECT_FALSE(day_.events.contains("unload GetMedicalData (user)"));

  // The frame itself still closes, with its screens.
  host.frame()->close();
  settle();
  EXPECT_TRUE(host.loadedScreens().isEmpty());
}

// A frame and a window of its own that agree to the user's close only when
// the day says so, as a frame that asks the user first does.
bool agreeing = false;
class AskingMainWindow : public MainWindow {
 public:
  bool agreesToUserClose() override { return agreeing; }
};
class AskingScreen : public IntakeScreen {
 public:
  bool agreesToUserClose() override { return agreeing; }
};

TEST_F(ScreenHostTest, AWindowWhoseScreenDoesNotAgreeStaysWithEveryScreenInIt) {
  ScreenHost host(scripted_.services());
  host.defineFrame("frmParent", [] { return std::make_unique<AskingMainWindow>(); });
  host.define<IntakeScreen>("GetMedicalData", Placement::InFrame);
  host.define<AskingScreen>("frmEnd", Placement::OwnWindow);
  host.load("GetMedicalData")->findChild<QLineEdit*>("txtWeight")->setText("36.6");
  Screen* end = host.load("frmEnd");

  agreeing = false;
  EXPECT_FALSE(host.frame()->close());
  EXPECT_FALSE(end->close());
  settle();
  EXPECT_EQ(host.loadedScreens(), (QStringList{"frmParent", "GetMedicalData", "frmEnd"}));
  EXPECT_EQ(day_.saved["GetMedicalData"], "") << "no screen unloaded";

  agreeing = true;
  EXPECT_TRUE(end->close());
  EXPECT_TRUE(host.frame()->close());
  settle();
  EXPECT_TRUE(host.loadedScreens().isEmpty());
  EXPECT_EQ(day_.saved["GetMedicalData"], "36.6");
}

// Windows made without a close box, as for screens the user leaves by
// their own buttons only: one whose way out unloads it, one without a frame
// and with no way out a close may take.
class WindowWithAWayOut : public IntakeScreen {
 public:
  WindowWithAWayOut() { setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }
  void takeWayOut() override {
    day->events << "way out of " + screenName();
    host().unload(this);
  }
};
class FramelessWindow : public IntakeScreen {
 public:
  FramelessWindow() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }
};

// The window manager gives every window a close box and Alt+F4: on a window
// that shows none, the close takes the screen's own way out, or leaves the
// window as it was; nothing unloads it behind that way out's back.
TEST_F(ScreenHostTest, AWindowWithoutACloseBoxClosesOnlyByItsOwnWayOut) {
  host_.define<WindowWithAWayOut>("frmAgreement", Placement::OwnWindow);
  host_.define<FramelessWindow>("frmStatsAbout", Placement::OwnWindow);
  const QPointer<QMdiSubWindow> child = host_.childWindow(host_.load("GetMedicalData"));
  host_.load("GetObjectiveData");
  child->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QPointer<Screen> splash = host_.load("frmStatsAbout");
  Screen* agreement = host_.load("frmAgreement");
  const int loads = static_cast<int>(day_.events.size());

  EXPECT_FALSE(splash->close());
  EXPECT_FALSE(child->close()) << "not the last child, and still no close box";
  settle();
  EXPECT_EQ(day_.events.size(), loads) << "nothing unloaded";
  ASSERT_TRUE(splash && child);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(child->isVisible());

  agreement->close();
  settle();
  EXPECT_EQ(day_.events.mid(loads), (QStringList{"way out of frmAgreement", "unload frmAgreement (code)"}));
  EXPECT_EQ(host_.loadedScreens(), (QStringList{"frmParent", "GetMedicalData", "GetObjectiveData", "frmStatsAbout"}));
}

TEST_F(ScreenHostTest, FailingHandlersLeaveTheHostConsistent) {
  EXPECT_THROW(host_.load("Nowhere"), std::logic_error);
  day_.saved["fail load"] = "yes";
  EXPECT_THROW(host_.load("Broken"), std::runtime_error);
  EXPECT_FALSE(host_.isLoaded("Broken"));

  // A save that fails keeps its screen, with what it could not store, and
  // shown, also where it hid itself on its way out.
  day_.saved["fail load"] = "no";
  Screen* broken = host_.load("Broken");
  broken->hide();
  EXPECT_THROW(host_.unload("Broken"), std::runtime_error);
  EXPECT_EQ(host_.screen("Broken"), broken);
  EXPECT_TRUE(broken->isVisible());

  // Closed by the user, nobody is there to catch: the user is told, and
  // chooses whether it closes without what it could not store.
  scripted_.messages.answerNo();
  broken->close();
  settle();
  EXPECT_EQ(host_.screen("Broken"), broken);
  scripted_.messages.answerYes();
  broken->close();
  EXPECT_FALSE(host_.isLoaded("Broken"));
  ASSERT_EQ(scripted_.messages.texts().size(), 2u);
  for (const QString& told : scripted_.messages.texts()) {
    EXPECT_TRUE(told.startsWith("The entries could not be saved.\n\nClose it now all the same?")) << told.toStdString();
  }
}

// A child screen whose save fails as the user closes the frame is told
// once: the frame's own end still runs, and knows a child's save failed, so
// its last word does not say the entries are kept.
TEST_F(ScreenHostTest, AChildsFailedSaveAsTheFrameClosesIsToldOnceAndTheFrameStillEnds) {
  host_.load("ShowWorkout3");
  host_.load("AboutHalvek");  // a window of its own stays
  ASSERT_FALSE(host_.frame()->childFailedToUnload());
  QPointer<FrameScreen> frame = host_.frame();

  frame->close();
  EXPECT_EQ(day_.events.mid(2), (QStringList{"save refused", "unload frame, children left 0"}));
  EXPECT_EQ(scripted_.messages.texts(), std::vector<QString>{"database or disk is full"});
  ASSERT_FALSE(frame.isNull());
  EXPECT_TRUE(frame->childFailedToUnload());
  EXPECT_EQ(host_.loadedScreens(), QStringList{"AboutHalvek"});
}

// A screen's load builds its controls inside its child window already, so
// each control takes the look it inherits once, not again as the built
// screen moves in; a load that fails leaves no empty child window behind.
TEST_F(ScreenHostTest, AScreenInTheFrameBuildsItsControlsInsideItsChildWindow) {
  host_.define<BuildingScreen>("frmPrint2", Placement::InFrame);
  host_.define<FailingScreen>("frmPrint4", Placement::InFrame);
  Screen* screen = host_.load("frmPrint2");
  EXPECT_EQ(day_.events.last(), "built in the frame, in its child window");
  EXPECT_TRUE(host_.childWindow(screen)->isVisible());

  day_.saved["fail load"] = "yes";
  EXPECT_THROW(host_.load("frmPrint4"), std::runtime_error);
  settle();
  EXPECT_FALSE(host_.isLoaded("frmPrint4"));
  EXPECT_EQ(host_.frame()->workArea()->subWindowList().size(), 1);
}

TEST_F(ScreenHostTest, AScreenTallerThanTheWorkAreaScrollsToItsLastControlAndPrintsWhole) {
  Screen* sheet = host_.load("frmPrint");
  host_.frame()->resize(900, 700);
  QApplication::processEvents();
  QMdiSubWindow* window = host_.childWindow(sheet);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Training sheet");
  const QWidget* area = host_.frame()->workArea()->viewport();
  EXPECT_LE(window->geometry().bottom(), area->height()) << "the child window stays within the work area";
  EXPECT_EQ(sheet->size(), QSize(500, 2400)) << "the screen keeps its size";

  auto* scroller = qobject_cast<QScrollArea*>(window->widget());
  ASSERT_NE(scroller, nullptr);
  QScrollBar* bar = scroller->verticalScrollBar();
  EXPECT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  const QWidget* last = sheet->control<QWidget>("cmdEnd");
  const QRect shown(last->mapTo(scroller->viewport(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << "the scroll bar reaches the last control";

  // The print is of the whole sheet, not of the part in view.
  QTemporaryDir dir;
  PdfScreenPrinter printer(dir.filePath("sheet.pdf"));
  ASSERT_EQ(printer.print(*sheet), PrintResult::Printed);
  QFile pdf(dir.filePath("sheet.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(pdf.readAll());
  EXPECT_TRUE(text.contains(QRegularExpression("/Height\\s+2400\\b"))) << "the page holds the sheet's full height";
}
