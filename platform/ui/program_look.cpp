// The suite's application set-up.
#include "platform/ui/program_look.h"

#include "platform/ui/fonts.h"
#include "platform/ui/png_icons.h"

#include <QApplication>
#include <QDir>

namespace zuv::ui {

namespace {
// The old programs' default: MS Sans Serif at 8.25 points.
constexpr double kDefaultPoints = 8.25;

QString& storedTitle() {
  static QString stored;
  return stored;
}
}  // namespace

void setUpProgram(const QString& name, const QString& title) {
  QApplication::setApplicationName(name);
  // Not the application's display name: Qt would append that to the title
  // bar of every window whose caption does not end with it, so a tool's
  // "Palm's setting" window would read "Palm's setting — ZUV Palm's
  // setting". Each window carries its own caption, whole.
  storedTitle() = title;
  QApplication::setWindowIcon(suiteIcon());
  installFontMapping();
  // The old programs' own default font, not the desktop's: a desktop
  // whose default face is wider (a monospace face on a machine that has
  // few fonts) would cut the captions and box texts that have no font of
  // their own.
  QApplication::setFont(screenFont(QStringLiteral("MS Sans Serif"), kDefaultPoints));
}

QString programTitle() { return storedTitle().isEmpty() ? QApplication::applicationName() : storedTitle(); }

QIcon suiteIcon() {
  const QString file = QDir(QApplication::applicationDirPath()).filePath(QString::fromUtf8(kSuiteIconFile));
  return QFile::exists(file) ? pngIcon({file}) : QIcon();
}

}  // namespace zuv::ui
