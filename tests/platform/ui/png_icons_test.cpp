// The icons read by the PNG reader: the toolbar's extension button and a
// child window's buttons come up without any image-format plugin, and look
// as the style's own.
#include "platform/ui/png_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

#include <memory>

using namespace zuv::ui;

namespace {

// Whether an image-format plugin is loaded into this process.
bool anImagePluginIsLoaded() {
  // Each shared object mapped into this process is listed in this Linux file, and image-format
  // plugins load from an imageformats directory.
  QFile maps(QStringLiteral("/proc/self/maps"));
  // If the list cannot be read, no plugin is assumed and the test runs instead of skipping.
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

}  // namespace

TEST(PngIconStyle, AToolbarAndAChildWindowComeUpWithoutAnyImagePlugin) {
  // A plugin stays mapped once loaded, so the check is meaningful only if nothing earlier in the
  // process decoded a picture.
  if (anImagePluginIsLoaded()) GTEST_SKIP() << "an earlier test of this process read a picture";
  QStyle* before = QApplication::style();
  // Only the name is kept, and the style is restored by name at the end, which builds a new
  // instance.
  const QString beforeName = before->name();
  QApplication::setStyle(new PngIconStyle);
  {
    QToolBar toolbar;
    toolbar.addAction(QStringLiteral("Print"));
    QMdiArea area;
    area.addSubWindow(new QLabel(QStringLiteral("sheet")))->show();
    area.show();
    // Showing and painting are queued, so the events must run before the icons are actually asked
    // for.
    QCoreApplication::processEvents();
    EXPECT_FALSE(anImagePluginIsLoaded());
  }
  QApplication::setStyle(beforeName);
}

TEST(PngIconStyle, ItsIconsAreTheStylesOwnPictures) {
  // A fresh instance of the current style gives the reference pictures.
  const std::unique_ptr<QStyle> own(QStyleFactory::create(QApplication::style()->name()));
  PngIconStyle style;
  struct Case {
    QStyle::StandardPixmap which;
    Qt::LayoutDirection direction;
    int size;
  };
  // The horizontal extension button is checked in both directions, and every icon at more than one
  // size.
  const Case cases[] = {{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, 8},
                        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, 16},
                        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft, 16},
                        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight, 10},
                        {QStyle::SP_TitleBarMaxButton, Qt::LeftToRight, 16},
                        {QStyle::SP_TitleBarMaxButton, Qt::LeftToRight, 32},
                        {QStyle::SP_TitleBarMenuButton, Qt::LeftToRight, 16},
                        {QStyle::SP_TitleBarMenuButton, Qt::LeftToRight, 64}};
  for (const Case& c : cases) {
    QStyleOption option;
    option.direction = c.direction;
    const QImage expected = own->standardIcon(c.which, &option).pixmap(c.size).toImage();
    const QImage drawn = style.standardIcon(c.which, &option).pixmap(c.size).toImage();
    // This stops a null reference from matching a null drawn icon and passing.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(drawn, expected) << int(c.which) << " at " << c.size;
  }
}

TEST(PngIconStyle, AMissingOrBrokenPictureGivesNoIcon) {
  EXPECT_TRUE(readPng(QStringLiteral(":/no/such/picture.png")).isNull());
  EXPECT_TRUE(pngIcon({QStringLiteral(":/no/such/picture.png")}).isNull());
}
