// The picture view shows a GIF and stays quiet when there is none.
#include "platform/ui/picture_view.h"

#include <gtest/gtest.h>

#include <QFile>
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
