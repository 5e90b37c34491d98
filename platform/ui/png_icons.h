// Pictures and icons read by the toolkit's own PNG reader. A picture read by
// file name alone makes Qt load every image-format plugin to ask whether one
// of them reads it, a cost a program pays before its first window when its
// window icon or a control's icon is the first picture it reads. The suite's
// icon and the toolkit's own icons are PNG pictures, so naming the format
// reads them without any plugin.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QStringList>

namespace zuv::ui {

// The PNG picture of the file; a null pixmap when it cannot be read.
QPixmap readPng(const QString& file);

// An icon of the PNG pictures, one per size; a null icon when one of them
// cannot be read.
QIcon pngIcon(const QStringList& files);

// The application style with the icons that Qt's own styles read from PNG
// pictures read by the PNG reader instead: a toolbar's extension button, a
// child window's maximise button and the menu button of a window without an
// icon of its own. The same pictures, so the same look.
class PngIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zuv::ui
