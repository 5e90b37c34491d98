// Picture label.
#include "platform/ui/picture_label.h"

#include <QEvent>
#include <QImageReader>
#include <QPixmap>

namespace zuv::ui {

PictureLabel::PictureLabel(const QString& file, QWidget* parent) : QLabel(parent) {
  // The header alone, for the size the screen is laid out by.
  const QSize size = QImageReader(file).size();
  size_ = size.isValid() ? size : QSize(0, 0);
  decoding_ = std::async(std::launch::async, [file] { return QImageReader(file).read(); });
}

// A label never polished still waits for its decoding to end.
PictureLabel::~PictureLabel() = default;

bool PictureLabel::event(QEvent* event) {
  if (event->type() == QEvent::Polish) takePicture();
  return QLabel::event(event);
}

void PictureLabel::takePicture() {
  if (!decoding_.valid()) return;
  const QImage picture = decoding_.get();
  if (picture.isNull()) return;
  setPixmap(QPixmap::fromImage(picture));
  // The size the picture has once decoded, should its header have said
  // otherwise.
  if (picture.size() != size_) {
    size_ = picture.size();
    resize(size_);
  }
}

}  // namespace zuv::ui
