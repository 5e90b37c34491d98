// The picture view shows a GIF and stays quiet when there is none.
#include "platform/ui/picture_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {
// The smallest GIF: one white pixel.
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF,
                              0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
                              0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
}  // namespace

TEST(PictureView, ShowsAGifAndAQuietPlaceholderOtherwise) {
  QTemporaryDir dir;
  write(dir.filePath("12.gif"), QByteArray(reinterpret_cast<const char*>(kGif), sizeof kGif));
  write(dir.filePath("13.gif"), "not a picture");

  zuv::ui::PictureView view;
  view.showPicture(dir.filePath("12.gif"));
  EXPECT_TRUE(view.hasPicture());
  EXPECT_FALSE(view.pixmap().isNull());

  view.showPicture(dir.filePath("99.gif"));  // missing
  EXPECT_FALSE(view.hasPicture());
  EXPECT_TRUE(view.pixmap().isNull());
  EXPECT_TRUE(view.text().isEmpty());

  view.showPicture(dir.filePath("13.gif"));  // damaged
  EXPECT_FALSE(view.hasPicture());
}

// A picture decoded on a thread is on the view from the paint after it was
// asked for, pixel for pixel the one shown at once; a missing or damaged
// file leaves the placeholder just the same.
TEST(PictureView, APictureDecodedAsideIsTheSameOnceThePaintHasCome) {
  QTemporaryDir dir;
  write(dir.filePath("12.gif"), QByteArray(reinterpret_cast<const char*>(kGif), sizeof kGif));
  write(dir.filePath("13.gif"), "not a picture");

  for (const char* name : {"12.gif", "99.gif", "13.gif"}) {
    SCOPED_TRACE(name);
    zuv::ui::PictureView atOnce;
    atOnce.resize(40, 30);
    atOnce.showPicture(dir.filePath(name));
    zuv::ui::PictureView aside;
    aside.resize(40, 30);
    aside.showPictureAtPaint(dir.filePath(name));
    const QImage painted = aside.grab().toImage();
    EXPECT_EQ(aside.hasPicture(), atOnce.hasPicture());
    EXPECT_EQ(aside.pixmap().toImage(), atOnce.pixmap().toImage());
    EXPECT_EQ(painted, atOnce.grab().toImage());
  }
}
