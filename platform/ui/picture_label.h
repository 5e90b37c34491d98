// A label that shows a picture file at the picture's own size. Decoding a
// large picture is a good part of building a screen, so the file is decoded
// on a thread of its own while the screen goes on being built; the picture
// is on the label before the label is first polished, that is before it is
// shown, grabbed or measured. A missing or unreadable file leaves the label
// empty.
#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

#include <future>

namespace zuv::ui {

class PictureLabel : public QLabel {
 public:
  PictureLabel(const QString& file, QWidget* parent);
  ~PictureLabel() override;

  // The picture's size as the file gives it, known at once; empty for a
  // missing or unreadable file.
  QSize pictureSize() const { return size_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void takePicture();

  QSize size_;
  std::future<QImage> decoding_;
};

}  // namespace zuv::ui
