// About box.
#include "launcher/frm_about.h"

#include "launcher/launcher_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/program_look.h"
#include "platform/ui/screen_host.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zuv::launcher {

frmAbout::frmAbout() {
  // ApplicationModal keeps the menu behind it from being used until OK closes the box.
  makeFixedWindow(this, "About ZUV GYM", 5445, 3150);
  setWindowModality(Qt::ApplicationModal);
  using ui::twipsRect;

  auto* picture = new ui::Label(this);
  picture->setObjectName("picIcon");
  picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
  picture->setGeometry(twipsRect(240, 240, 720, 720));

  auto* title = ui::named(new ui::Label("ZUV GYM", this), "lblTitle");
  title->setFont(ui::screenFont("Times New Roman", 26.25, true));
  title->setGeometry(twipsRect(1200, 240, 4000, 720));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(twipsRect(120, 1800, 5200, 30));

  auto* ok = ui::named(new QPushButton("OK", this), "cmdOK");
  ok->setGeometry(twipsRect(3840, 2040, 1260, 375));
  ok->setDefault(true);
  auto* sysInfo = ui::named(new QPushButton("System(&S)...", this), "cmdSysInfo");
  sysInfo->setGeometry(twipsRect(3840, 2520, 1260, 375));
  connect(ok, &QPushButton::clicked, this, [this] { takeWayOut(); });
  connect(sysInfo, &QPushButton::clicked, this, [this] { startSysInfo(); });
}

void frmAbout::takeWayOut() {
  // OK unloads only this box through the host, leaving the menu that loaded it.
  runGuarded(services(), [this] { host().unload(this); });
}

void frmAbout::onLoad() {
  centreOnScreen(this);
  // The title is set again at each load, so the constructor's text is only the design text.
  control<QLabel>("lblTitle")->setText(ui::programTitle());
}

// Return, Enter and Escape go through OK's click, so they take exactly the button's path; every
// other key goes to the base screen.
void frmAbout::keyPressEvent(QKeyEvent* event) {
  // OK is both the default and the cancel button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    control<QPushButton>("cmdOK")->click();
    return;
  }
  ui::Screen::keyPressEvent(event);
}

// Nothing is started: the button only shows the message box.
void frmAbout::startSysInfo() { services().messages.inform(QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません")); }

}  // namespace zuv::launcher
