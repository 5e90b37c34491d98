// Pictures and icons read by the toolkit's own PNG reader.
#include "platform/ui/png_icons.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QStyleOption>

namespace zuv::ui {

namespace {

// Where Qt's common style keeps the pictures of its icons.
const QString kStyleImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
const QString kLogo = QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png");

QStringList styleImages(const QString& name, std::initializer_list<int> sizes) {
  QStringList files;
  for (int size : sizes) files << kStyleImages + QStringLiteral("%1-%2.png").arg(name).arg(size);
  return files;
}

}  // namespace

QPixmap readPng(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon pngIcon(const QStringList& files) {
  QIcon icon;
  for (const QString& file : files) {
    const QPixmap picture = readPng(file);
    if (picture.isNull()) return {};
    icon.addPixmap(picture);
  }
  return icon;
}

QIcon PngIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  const bool rightToLeft =
      (option != nullptr ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
  QIcon icon;
  switch (which) {
    case SP_ToolBarHorizontalExtensionButton:
      icon = pngIcon(styleImages(rightToLeft ? QStringLiteral("toolbar-ext-h-rtl") : QStringLiteral("toolbar-ext-h"),
                                 {8, 16, 32}));
      break;
    case SP_ToolBarVerticalExtensionButton:
      icon = pngIcon(styleImages(QStringLiteral("toolbar-ext-v"), {5, 10, 20}));
      break;
    case SP_TitleBarMaxButton:
      icon = pngIcon(styleImages(QStringLiteral("titlebar-max"), {16, 32, 48}));
      break;
    case SP_TitleBarMenuButton:
      // The small one is drawn from built-in data, the large one a picture.
      icon = pngIcon({kLogo});
      if (!icon.isNull()) icon.addPixmap(baseStyle()->standardPixmap(which, option, widget));
      break;
    default:
      break;
  }
  // A Qt whose style keeps its pictures elsewhere draws its own.
  return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}

}  // namespace zuv::ui
