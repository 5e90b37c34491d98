// The suite's application set-up.
#include "platform/ui/program_look.h"

#include "platform/ui/fonts.h"

#include <QApplication>
#include <QDir>

namespace zuv::ui {

void setUpProgram(const QString& name, const QString& displayName) {
  QApplication::setApplicationName(name);
  QApplication::setApplicationDisplayName(displayName);
  QApplication::setWindowIcon(suiteIcon());
  installFontMapping();
}

QIcon suiteIcon() {
  const QString file = QDir(QApplication::applicationDirPath()).filePath(QString::fromUtf8(kSuiteIconFile));
  return QFile::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace zuv::ui
