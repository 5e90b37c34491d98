// Menu window.
#include "launcher/about_halvek.h"

#include "launcher/day_state.h"
#include "launcher/gauge_values.h"
#include "launcher/launcher_window.h"
#include "launcher/strength_gauge.h"
#include "launcher/suite_programs.h"
#include "platform/system/clock.h"
#include "platform/system/settings_tools.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/settings_rows.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace zuv::launcher {

namespace {
struct ProgramButton {
  int widthTwips, heightTwips;
  QStyle::StandardPixmap picture;
  std::string_view program;    // empty: the nutrition program the user named
  std::string_view routeWord;  // written before the start, when not empty
  // Whether a program of the suite acts on the route word: the trainer
  // takes "GoTR" for its training route; nothing reads the nutrition word.
  bool wordIsRead = false;
};

const ProgramButton kButtons[6] = {
    {600, 600, QStyle::SP_FileDialogDetailedView, kReprintProgram, {}},
    {1800, 600, QStyle::SP_MediaPlay, kTrainerProgram, {}},
    {550, 550, QStyle::SP_MediaSeekForward, kTrainerProgram, trainer::kTrainingRunWord, true},
    {550, 550, QStyle::SP_DialogApplyButton, {}, trainer::kNutritionRunWord},
    {1800, 600, QStyle::SP_BrowserReload, kTrainerProgram, {}},
    {600, 600, QStyle::SP_FileDialogInfoView, kChartsProgram, {}},
};

QLabel* caption(QWidget* parent, const QString& text, QRect where) {
  auto* label = new ui::Label(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(where);
  // The caption of a button that is off is dimmed with it.
  QPalette palette = label->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
  label->setPalette(palette);
  return label;
}

// A program button that is on has a raised light face; one that is off a
// dark flat face with a dashed edge, so the difference shows at a glance and
// not only in its greyed picture.
const char* const kJumpButtonStyle =
    "QPushButton { background: #e4e4e4; border: 2px outset #ffffff; border-radius: 3px; }"
    "QPushButton:pressed { border-style: inset; }"
    "QPushButton:disabled { background: #262626; border: 1px dashed #5a5a5a; }";
}  // namespace

AboutHalvek::AboutHalvek() {
  makeFixedWindow(this, "ZUV", 10065, 7530);
  // No caption: the window shows only its border.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
  makeBlack(this);
  using ui::twipsRect;

  auto* menu = new QMenuBar(this);
  menu->setObjectName("menuBar");
  menu->setNativeMenuBar(false);
  QAction* end = menu->addAction("END");
  end->setObjectName("mnuEnd");
  QAction* about = menu->addAction("about ZUV GYM");
  about->setObjectName("mnuAbout");
  QAction* version = menu->addAction("VersionCheck");
  version->setObjectName("mnuVersion");
  // The menu bar keeps the system's colours, not the window's black.
  QPalette system = QApplication::style()->standardPalette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::ButtonText}) {
    system.setColor(role, system.color(role));  // set explicitly, so the window's black is not inherited
  }
  menu->setPalette(system);
  menu->setAutoFillBackground(true);
  menu->setGeometry(0, 0, width(), menu->sizeHint().height());
  connect(end, &QAction::triggered, this, [this] { takeWayOut(); });
  connect(about, &QAction::triggered, this, [this] { runGuarded(services(), [this] { host().load("frmAbout"); }); });
  connect(version, &QAction::triggered, this,
          [this] { runGuarded(services(), [this] { host().load("frmVersion"); }); });

  auto* title = ui::named(new ui::Label("ZUV", this), "lblTitle");
  title->setFont(ui::screenFont("Times New Roman", 72, true));
  title->setStyleSheet("color: red;");
  title->setGeometry(twipsRect(240, 420, 3600, 1400));
  auto* subtitle = ui::named(new ui::Label("GYM", this), "lblSubTitle");
  subtitle->setFont(ui::screenFont("Times New Roman", 36, true));
  subtitle->setGeometry(twipsRect(3700, 900, 2000, 900));

  pictureLabel(this, "bodymap.gif", 3000, 1800, 3900, 3900)->setObjectName("Image1");

  bench_ = new StrengthGauge({"lblBench", "Bench Press", "lblFigure2", "LineMeter2", "lblNowWeight2", 0}, this);
  bench_->move(twipsRect(60, 4560, 0, 0).topLeft());
  squat_ = new StrengthGauge({"lblSquat", "Squat", "lblFigure", "LineMeter", "lblNowWeight", 1}, this);
  squat_->move(twipsRect(7080, 4560, 0, 0).topLeft());

  // Buttons 1 to 4 in a column at the right; 0 and 5 side by side at the
  // bottom centre. Only 0 and 5 are on until the day state says otherwise.
  const QRect places[6] = {twipsRect(4080, 6000, 600, 600),  twipsRect(7860, 1380, 1800, 600),
                           twipsRect(8100, 2520, 550, 550),  twipsRect(8880, 2520, 550, 550),
                           twipsRect(7860, 3660, 1800, 600), twipsRect(5160, 6000, 600, 600)};
  for (int i = 0; i < 6; ++i) {
    auto* button = ui::named(new QPushButton(this), "cmdJump", i);
    button->setGeometry(places[i]);
    button->setIcon(style()->standardIcon(kButtons[i].picture));
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(kJumpButtonStyle);
    connect(button, &QPushButton::clicked, this, [this, i] { runGuarded(services(), [this, i] { startProgram(i); }); });
  }
  caption(this, "Re-Output", twipsRect(3780, 6630, 1200, 300))->setObjectName("lblJump(0)");
  caption(this, "Directions", twipsRect(7860, 1080, 1800, 300))->setObjectName("lblJump(1)");
  caption(this, "Action", twipsRect(7860, 2220, 1800, 300))->setObjectName("lblJump(2)");
  caption(this, "Feedback", twipsRect(7860, 3360, 1800, 300))->setObjectName("lblJump(4)");
  caption(this, "Statistics", twipsRect(4860, 6630, 1200, 300))->setObjectName("lblJump(5)");
  for (int i = 0; i < 6; ++i) {
    if (QLabel* l = findChild<QLabel*>(Screen::arrayName("lblJump", i))) {
      ui::setPlainToolTip(control<QPushButton>("cmdJump", i), l->text());
    }
  }
  for (int i = 0; i < 6; ++i) setJumpEnabled(i, i == kReOutputButton || i == kStatisticsButton);

  timer1_ = new ui::ScreenTimer(
      5, [this] { sweepUp(); }, this);
  timer1_->setObjectName("Timer1");
  timer2_ = new ui::ScreenTimer(
      5, [this] { sweepDown(); }, this);
  timer2_->setObjectName("Timer2");
  timer3_ = new ui::ScreenTimer(
      500, [this] { runGuarded(services(), [this] { showStrengthGauges(); }); }, this);
  timer3_->setObjectName("Timer3");
  menu->raise();
}

AboutHalvek::~AboutHalvek() = default;

void AboutHalvek::takeWayOut() { services().end.end(); }

void AboutHalvek::onLoad() {
  centreOnScreen(this);
  database_ = openPersistentDatabase();
  nutritionProgram_ = namedNutritionProgram();
  // Read before anything is written, so records that cannot be read leave
  // the file as it was.
  const DayButtons buttons = readDayButtons(*database_, sys::today());
  // Every way into the menu passes here, so a training route word never
  // reaches a later normal start of the main program.
  trainer::StoreRouteWord(*database_, "");
  updateMenuButtons(buttons);
  // The second-copy test and the sweep follow once the window is up.
  QMetaObject::invokeMethod(
      this, [this] { runGuarded(services(), [this] { refuseSecondCopy(); }); }, Qt::QueuedConnection);
}

void AboutHalvek::onUnload() {
  timer1_->setEnabled(false);
  timer2_->setEnabled(false);
  timer3_->setEnabled(false);
  database_.reset();
}

void AboutHalvek::updateMenuButtons(const DayButtons& buttons) {
  for (int i : buttons.enable) setJumpEnabled(i, true);
  for (int i : buttons.disable) setJumpEnabled(i, false);
  // A button that is off says why, and when it opens again.
  for (MenuButton button : {kDirectionsButton, kTrainingButton, kNutritionButton, kFeedbackButton}) {
    ui::setPlainToolTip(control<QPushButton>("cmdJump", button), QString::fromStdString(jumpTip(button, buttons.step)));
  }
  // Without a program named the nutrition button's way to name one comes first.
  if (nutritionProgram_.empty())
    ui::setPlainToolTip(control<QPushButton>("cmdJump", kNutritionButton), howToNameNutritionProgram());
  if (buttons.completedToday) services().messages.inform("Both direction and feedback have been completed today.");
}

void AboutHalvek::setJumpEnabled(int index, bool enabled) {
  // The nutrition program is the user's own: without one there is nothing to start.
  if (index == kNutritionButton && nutritionProgram_.empty()) enabled = false;
  control<QPushButton>("cmdJump", index)->setEnabled(enabled);
  if (QLabel* label = findChild<QLabel*>(Screen::arrayName("lblJump", index))) label->setEnabled(enabled);
}

void AboutHalvek::refuseSecondCopy() {
  instance_ = std::make_unique<sys::SingleInstance>("launcher");
  if (instance_->isSecondCopy()) {
    services().messages.inform("ZUV is already open.", {}, ui::BoxIcon::Exclamation);
    services().end.end();
    return;
  }
  timer1_->setEnabled(true);
}

std::optional<QString> AboutHalvek::runningDay() {
  try {
    if (!sys::isMainProgramRunning(std::filesystem::current_path())) return std::nullopt;
    return QStringLiteral("ZUV is running.");
  } catch (const std::exception& e) {
    return QStringLiteral("Whether ZUV is running cannot be told (%1).").arg(QString::fromUtf8(e.what()));
  }
}

void AboutHalvek::startProgram(int index) {
  const ProgramButton& button = kButtons[index];
  bool wordStored = false;
  if (!button.routeWord.empty()) {
    // As the settings tools do: temp.mdb is not written while a day runs,
    // as the day's end writes it over.
    if (const std::optional<QString> day = runningDay()) {
      // A word the next program needs cannot wait for the day's end: its
      // start is refused. The nutrition program needs none and starts.
      if (button.wordIsRead) {
        services().messages.inform(
            *day + QStringLiteral(" [Action] stores its choice in temp.mdb, which ZUV's day writes over when it "
                                  "ends, so nothing is stored or started now. Please finish the day in ZUV (or "
                                  "close it), then press [Action] again."),
            {}, ui::BoxIcon::Exclamation);
        return;
      }
    } else {
      trainer::StoreRouteWord(*database_, button.routeWord);
      wordStored = true;
    }
  }
  // Closed before the next program starts, so it finds everything stored.
  database_.reset();
  const sys::StartOutcome outcome = button.program.empty() ? services().starter.startByPath(nutritionProgram_)
                                                           : services().starter.start(button.program);
  database_ = openPersistentDatabase();
  if (!outcome) {
    // The menu stays; the route word is taken back, as the program that
    // should have read it never ran.
    if (wordStored) trainer::StoreRouteWord(*database_, "");
    services().messages.inform(QString::fromStdString(outcome.message), {}, ui::BoxIcon::Exclamation);
    return;
  }
  services().end.end();
}

void AboutHalvek::sweepUp() {
  bench_->showTick(gaugeStep_);
  squat_->showTick(gaugeStep_);
  if (++gaugeStep_ == kLastTick) {
    timer1_->setEnabled(false);
    timer2_->setEnabled(true);
  }
}

void AboutHalvek::sweepDown() {
  bench_->showTick(gaugeStep_);
  squat_->showTick(gaugeStep_);
  if (--gaugeStep_ == -1) {
    timer2_->setEnabled(false);
    timer3_->setEnabled(true);
  }
}

void AboutHalvek::showStrengthGauges() {
  timer3_->setEnabled(false);
  std::optional<GaugeReadings> readings;
  try {
    readings = readGaugeReadings(*database_);
  } catch (const db::DbError& e) {
    // The menu goes on without the gauges: every program can still be started.
    services().messages.inform(
        QStringLiteral("The strength gauges cannot show your latest results.\n\n") + QString::fromStdString(e.what()),
        {}, ui::BoxIcon::Exclamation);
    return;
  }
  if (!readings) return;
  const QString unit = readings->pounds ? "LB" : "KG";
  bench_->showValue(QString::fromStdString(gaugeValueText(readings->bench)), unit);
  bench_->showTick(gaugeTick(readings->bench));
  squat_->showValue(QString::fromStdString(gaugeValueText(readings->squat)), unit);
  squat_->showTick(gaugeTick(readings->squat));
}

}  // namespace zuv::launcher
