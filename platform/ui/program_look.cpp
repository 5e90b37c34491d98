// The programs' common start and the suite's icon.
#include "platform/ui/program_look.h"

#include "platform/ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace zuv::ui {

void setUpProgramLook(const QString& displayName) {
  QApplication::setApplicationDisplayName(displayName);
  installFontMapping();
  QApplication::setWindowIcon(suiteIcon());
}

QIcon suiteIcon() {
  // A white "Z" on the navy of the sheets' logo, a red bar under it.
  static const QIcon icon = [] {
    QIcon drawn;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
      QPixmap picture(size, size);
      picture.fill(Qt::transparent);
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 0, 128));
      painter.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
      painter.setBrush(QColor(220, 0, 0));
      painter.drawRect(QRectF(size * 0.2, size * 0.8, size * 0.6, size * 0.08));
      QFont letter(mappedFamily(QStringLiteral("Times New Roman")));
      letter.setBold(true);
      letter.setPixelSize(size * 3 / 4);
      painter.setFont(letter);
      painter.setPen(Qt::white);
      painter.drawText(QRect(0, 0, size, size * 9 / 10), Qt::AlignCenter, QStringLiteral("Z"));
      painter.end();
      drawn.addPixmap(picture);
    }
    return drawn;
  }();
  return icon;
}

}  // namespace zuv::ui
