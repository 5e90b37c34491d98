// The picture label: its size is known as soon as it is made, and the
// picture, decoded beside the building of its screen, is on it once it is
// polished (shown, grabbed or measured), as the file reads.
#include "platform/ui/picture_label.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

namespace {

TEST(PictureLabel, HasItsPictureSizeAtOnceAndThePictureOncePolished) {
  QTemporaryDir dir;
  QImage written(7, 5, QImage::Format_RGB32);
  written.fill(QColor(Qt::red));
  written.setPixelColor(3, 2, QColor(Qt::blue));
  ASSERT_TRUE(written.save(dir.filePath("picture.png")));

  QWidget screen;
  zuv::ui::PictureLabel label(dir.filePath("picture.png"), &screen);
  EXPECT_EQ(label.pictureSize(), QSize(7, 5));
  label.ensurePolished();
  const QImage shown = label.pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(7, 5));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(3, 2), QColor(Qt::blue));
}

TEST(PictureLabel, AMissingOrUnreadableFileLeavesItEmpty) {
  QTemporaryDir dir;
  QFile unreadable(dir.filePath("broken.gif"));
  ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
  unreadable.write("not a picture");
  unreadable.close();
  for (const QString& file : {dir.filePath("missing.gif"), dir.filePath("broken.gif")}) {
    zuv::ui::PictureLabel label(file, nullptr);
    EXPECT_EQ(label.pictureSize(), QSize(0, 0)) << file.toStdString();
    label.ensurePolished();
    EXPECT_TRUE(label.pixmap().isNull()) << file.toStdString();
  }
}

}  // namespace
