// Splash window.
#include "charts/frm_stats_about.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace zuv::charts {

// The timer calls openMainWindow after kShowMs (1500 ms). It is enabled only in onLoad and
// disabled in onUnload and at its first tick, so it opens the main window once.
frmStatsAbout::frmStatsAbout()
    : timer1_(new ui::ScreenTimer(
          kShowMs, [this] { openMainWindow(); }, this)) {
  timer1_->setObjectName("Timer1");
  // A fixed frame without a title bar or task-bar button.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
  // Application-modal, so other windows take no input while the splash shows.
  setWindowModality(Qt::ApplicationModal);
  setFont(ui::screenFont("Times New Roman", 9));
  setFixedSize(ui::twipsToPixels(3915), ui::twipsToPixels(2205));
  auto* border = new QFrame(this);
  border->setFrameStyle(QFrame::Panel | QFrame::Raised);
  border->setLineWidth(2);
  // The raised border covers the whole window. It must come after setFixedSize, so that rect()
  // already has the final size.
  border->setGeometry(rect());

  auto* icon = ui::named(new ui::Label(this), "picIcon");
  icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  // All positions are given in twips from the window's top-left corner and converted to pixels.
  icon->setGeometry(ui::twipsRect(240, 240, 480, 480));
  auto* title = ui::named(new ui::Label("Statistics", this), "lblTitle");
  title->setFont(ui::screenFont("Times New Roman", 14.25, true));
  title->setGeometry(ui::twipsRect(960, 180, 2400, 420));
  auto* forZuv = ui::named(new ui::Label("for ZUV", this), "lblVersion");
  forZuv->setFont(ui::screenFont("Times New Roman", 12, false, true));
  forZuv->setGeometry(ui::twipsRect(2040, 600, 1500, 360));
  auto* description = ui::named(
      new ui::Label("This software shows statistics of accumulated data through the ZUV.", this), "lblDescription");
  description->setWordWrap(true);
  description->setGeometry(ui::twipsRect(240, 1020, 3435, 480));
  auto* line = ui::named(new QFrame(this), "Line1");
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet("color: #808080;");
  line->setGeometry(ui::twipsRect(120, 1560, 3675, 30));
  auto* credits = ui::named(new ui::Label("ZUV statistics", this), "lblDisclaimer");
  credits->setAlignment(Qt::AlignRight);
  credits->setGeometry(ui::twipsRect(1200, 1680, 2475, 300));
}

void frmStatsAbout::onLoad() {
  if (const QScreen* screen = QApplication::primaryScreen()) {
    // Centred on the primary screen's available area; with no primary screen the window stays
    // where it was placed.
    move(screen->availableGeometry().center() - rect().center());
  }
  timer1_->setEnabled(true);
}

void frmStatsAbout::onUnload() { timer1_->setEnabled(false); }

void frmStatsAbout::openMainWindow() {
  // Disabled first, so a second tick before the unload cannot connect and load the main window
  // twice.
  timer1_->setEnabled(false);
  ui::ScreenHost& h = host();
  // The main window comes once the splash is gone. A box that its first
  // chart shows is owned by the active window; were that still the closing
  // splash, the box would go with it, unseen.
  connect(
      this, &QObject::destroyed, &h, [&h] { h.load("frmStatsMain"); }, Qt::QueuedConnection);
  h.unload(this);
}

}  // namespace zuv::charts
