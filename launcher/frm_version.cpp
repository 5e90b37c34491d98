// Version screen.
#include "launcher/frm_version.h"

#include "launcher/launcher_window.h"
#include "launcher/program_versions.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <filesystem>

namespace zuv::launcher {

frmVersion::frmVersion() {
  makeFixedWindow(this, "It shows version # information of each components of ZUV GYM", 8040, 5595);
  // While the version screen is open, the launcher's other windows take no input.
  setWindowModality(Qt::ApplicationModal);
  using ui::twipsRect;

  auto* heading = ui::named(new ui::Label("Components to modify ZUV'S Setting", this), "Label3");
  heading->setFont(ui::screenFont("Arial", 9, true));
  heading->setGeometry(twipsRect(4140, 120, 3780, 360));

  // One pixmap is made once and shared by every row's icon label.
  const QPixmap picture = style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(24, 24);
  int leftRow = 0, rightRow = 0;
  for (const VersionRow& row : kVersionRows) {
    // The settings tools stand in the right column.
    const bool right = row.index >= 4 && row.index != 9;
    const int left = right ? 4140 : 120;
    // Each column counts its own rows: left rows stand 780 twips apart, right rows 600. The second
    // left row is at 540+780=1320; the third right row is at 540+1200=1740.
    const int top = right ? 540 + rightRow++ * 600 : 540 + leftRow++ * 780;
    auto* icon = new ui::Label(this);
    icon->setPixmap(picture);
    icon->setGeometry(twipsRect(left, top, 420, 420));
    auto* caption =
        ui::named(new ui::Label(QString::fromUtf8(row.caption.data(), row.caption.size()), this), "Label1", row.index);
    caption->setWordWrap(true);
    caption->setGeometry(twipsRect(left + 480, top, 2000, 480));
    // "1.0.1" is only a design text; onLoad overwrites it for every row.
    auto* version = ui::named(new ui::Label("1.0.1", this), "lblVersion", row.index);
    version->setFont(ui::screenFont("Times New Roman", 15.75, true));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setGeometry(twipsRect(left + 2520, top, 1260, 480));
  }

  auto* note = ui::named(new ui::Label("Please access our web-page's [Support] to know if you are using the latest "
                                       "version of each ZUV's system components.",
                                       this),
                         "Label2");
  note->setWordWrap(true);
  note->setGeometry(twipsRect(120, 4020, 6000, 720));
  auto* close = ui::named(new QPushButton("close", this), "cmdEnd");
  close->setGeometry(twipsRect(6300, 4920, 1500, 450));
  connect(close, &QPushButton::clicked, this, [this] { takeWayOut(); });
}

void frmVersion::takeWayOut() {
  // The unload runs under runGuarded, so a failure while closing is reported and ends the
  // launcher.
  runGuarded(services(), [this] { host().unload(this); });
}

void frmVersion::onLoad() {
  centreOnScreen(this);
  std::error_code ec;
  // The error_code form does not throw; ec records a current folder that could not be read.
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  for (const VersionRow& row : kVersionRows) {
    // When the folder is unknown, each row that names a program file gets the no-version text.
    // Rows without a program, and every row when the folder is known, go through rowVersionText.
    const std::string text = ec && !row.program.empty() ? versionText(std::nullopt) : rowVersionText(row, folder);
    control<QLabel>("lblVersion", row.index)->setText(QString::fromStdString(text));
  }
}

}  // namespace zuv::launcher
