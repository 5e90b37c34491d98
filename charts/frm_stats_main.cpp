// Main window.
#include "charts/frm_stats_main.h"

#include "charts/chart_window.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

#include <exception>

namespace zuv::charts {

namespace {
struct GraphItem {
  const char* item;     // the menu item's name
  const char* caption;  // also the chart window's caption
  const char* window;   // empty for a separator line
};

constexpr GraphItem kGraphItems[] = {
    {"mnuWandW", "Weight and Waist", "frmStatsWEandWA"},
    {"mnuStatsWeAndCh", "Weight and Chest", "frmStatsWEandCH"},
    {"mnuStatsWandFat", "Weight and Fat-ratio", "frmStatsWEandFat"},
    {"mnuStatsWEandBiceps", "Weight and Biceps", "frmStatsWEandBi"},
    {"mnuWEandThigh", "Weight and Thigh", "frmStatsWEandThigh"},
    {"mnuStatsWEandCal", "Weight and Calorie(actual)", "frmStatsWEandCal"},
    {"mnuBar1", "-", ""},
    {"mnuWAandChest", "Waist and Chest", "frmStatsWAandCH"},
    {"mnuStatsWAandFat", "Waist and Fat-ratio", "frmStatsWAandFat"},
    {"mnuStatsWAandBiceps", "Waist and Biceps", "frmStatsWAandBi"},
    {"mnuStatsWAandThigh", "Waist and Thigh", "frmStatsWAandThigh"},
    {"mnuStatsWAandCal", "Waist and Calorie (actual)", "frmStatsWAandCal"},
    {"mnuBar2", "-", ""},
    {"mnuStatsASNUandNUHIST", "Directed calorie and actual calorie (total)", "frmStatsAsNUandHisNU"},
    {"mnuStatsPCFHist", "Actual apportion of nutrition (%)", "frmStatsPCFHist"},
    {"mnyBar3", "-", ""},
    {"mnuStatsMuscleHit", "Accumulated training time by muscle part (monthly)", "frmStatsMuscle"},
    {"mnuStatsPainHist", "Times of muscular pain occurred (monthly)", "frmStatsPain"},
};
}  // namespace

frmStatsMain::frmStatsMain(sys::SettingsStore& settings) : settings_(settings) {
  setWindowTitle(kMainTitle);
  resize(ui::twipsToPixels(8985), ui::twipsToPixels(6660));
  workArea()->setBackground(palette().color(QPalette::Dark));

  auto* menu = ui::named(new QMenuBar(this), "menuBar");
  menu->setNativeMenuBar(false);
  QAction* end = ui::named(menu->addAction("End(&X)"), "mnuFileExit");
  connect(end, &QAction::triggered, this, [this] { endWithLauncher(services()); });
  QMenu* graph = ui::named(menu->addMenu("Graph"), "mnuGraph");
  for (const GraphItem& g : kGraphItems) {
    if (*g.window == '\0') {
      ui::named(graph->addSeparator(), g.item);
      continue;
    }
    QAction* item = ui::named(graph->addAction(g.caption), g.item);
    const QString window = g.window;
    connect(item, &QAction::triggered, this, [this, window] { openChart(window); });
  }
  topEdge()->addWidget(menu);
  static_cast<QBoxLayout*>(layout())->addWidget(ui::named(new QStatusBar(this), "sbStatusBar"));
}

void frmStatsMain::onLoad() {
  setWindowState(Qt::WindowMaximized);
  host().load("frmStatsWEandWA");
}

void frmStatsMain::openChart(const QString& window) {
  // A window already open stays as it is, drawn and where it stands.
  if (host().isLoaded(window)) return;
  try {
    host().load(window);
  } catch (const std::exception& e) {
    services().messages.inform(cannotDrawMessage(e), {}, ui::BoxIcon::Critical);
    return;
  }
  if (ui::Screen* opened = host().screen(window)) placeAfterTheOthers(host().childWindow(opened));
}

void frmStatsMain::placeAfterTheOthers(QMdiSubWindow* window) {
  // Each new chart stands a title bar further down and right than the one
  // opened before it, so that no window hides another whole: its menu item
  // leaves an open window where it is, and a click on the part that shows
  // brings it forward. Back to the corner where it would leave the area.
  if (window == nullptr) return;
  const QList<QMdiSubWindow*> open = workArea()->subWindowList(QMdiArea::CreationOrder);
  const qsizetype at = open.indexOf(window);
  if (at < 1) return;
  const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  QPoint place = open[at - 1]->pos() + QPoint(step, step);
  const QRect area = workArea()->viewport()->rect();
  if (!area.contains(QRect(place, window->size()))) place = QPoint(0, 0);
  window->move(place);
}

void frmStatsMain::onUnload() {
  if (unloadReason() == ui::UnloadReason::UserClose && !isMinimized()) savePosition();
}

void frmStatsMain::savePosition() {
  const QRect at = geometry();
  auto write = [this](const char* key, int pixels) {
    settings_.write("Settings", key, QString::number(pixels * ui::kTwipsPerPixel));
  };
  write("MainLeft", at.left());
  write("MainTop", at.top());
  write("MainWidth", at.width());
  write("MainHeight", at.height());
  settings_.flush();
}

}  // namespace zuv::charts
