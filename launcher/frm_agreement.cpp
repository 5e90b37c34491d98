// Disclaimer and start decision.
#include "launcher/frm_agreement.h"

#include "launcher/launcher_window.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/settings_rows.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zuv::launcher {

namespace {
const char* const kDisclaimer =
    "Before starting weight training of any kind, you should consult your doctor.\n"
    "  The maker of this software accepts no liability, expressed or implied, for your safety "
    "while lifting weights or training in any manner, with or without the aid of this software "
    "(ZUV).\n"
    "ZUV software is not meant to instruct you in proper and safe weight lifting techniques.\n"
    "If you do not know how to lift weights, please refer to any of the numerous credible "
    "books, videos and guides on proper form and technique.\n"
    "You may also seek the help of a qualified, certified responsible trainer.\n"
    "Regardless of your level of experience, if you ever feel faint, dizzy or short of breath "
    "while lifting weights, STOP IMMEDIATELY!\n";
}  // namespace

frmAgreement::frmAgreement() {
  makeFixedWindow(this, "AGREEMENT", 6120, 5685);
  makeBlack(this);

  // The disclaimer is read-only and frameless, white on black like the window.
  auto* text = ui::named(new QPlainTextEdit(kDisclaimer, this), "Text1");
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFont(ui::screenFont("MS Sans Serif", 8.25));
  QPalette palette = text->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  text->setPalette(palette);
  text->setGeometry(ui::twipsRect(120, 120, 5880, 3300));

  pictureLabel(this, "title.gif", 120, 3600, 3000, 900)->setObjectName("Image1");

  auto* agree = ui::named(new QPushButton("Yes, I agree", this), "Command1");
  agree->setGeometry(ui::twipsRect(3960, 4200, 1935, 435));
  auto* exit = ui::named(new QPushButton("Exit", this), "Command2");
  exit->setGeometry(ui::twipsRect(3960, 4800, 1935, 435));

  connect(agree, &QPushButton::clicked, this, [this] { runGuarded(services(), [this] { this->agree(); }); });
  connect(exit, &QPushButton::clicked, this, [this] { takeWayOut(); });
}

void frmAgreement::takeWayOut() { services().end.end(); }

void frmAgreement::onLoad() {
  centreOnScreen(this);
  // The database is opened only for this check and closes when onLoad returns.
  db::Database database = openPersistentDatabase();
  // A new user sees the disclaimer and goes on through its two buttons.
  if (trainer::IsNewUser(database)) return;
  // A known user never sees the disclaimer: it is never put on the screen,
  // and the menu takes its place once this load is over.
  setAttribute(Qt::WA_DontShowOnScreen);
  // The host is taken now because the queued call runs after this load has finished.
  ui::ScreenHost* host = &this->host();
  // Queued so the unload and the menu's load do not happen inside this screen's own load; the
  // unload comes first, so the disclaimer is gone before the menu opens.
  QMetaObject::invokeMethod(
      this,
      [this, host] {
        runGuarded(services(), [this, host] {
          host->unload(this);
          host->load("AboutHalvek");
        });
      },
      Qt::QueuedConnection);
}

// The beep marks the agreement; unloading before loading keeps a single screen at a time, and a
// new user goes on to frmMeasure rather than the menu.
void frmAgreement::agree() {
  QApplication::beep();
  ui::ScreenHost& host = this->host();
  host.unload(this);
  host.load("frmMeasure");
}

}  // namespace zuv::launcher
