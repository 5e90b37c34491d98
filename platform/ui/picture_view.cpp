// Picture view.
#include "platform/ui/picture_view.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>

namespace zuv::ui {

PictureView::PictureView(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setScaledContents(true);
  setAutoFillBackground(true);
  // Starts with the placeholder ground and hasPicture_ false.
  clearPicture();
}

void PictureView::clearPicture() {
  // A decoding still under way is waited for and dropped.
  if (decoding_.valid()) decoding_.get();
  decodingFile_.clear();
  if (movie_ != nullptr) {
    movie_->stop();
    movie_->deleteLater();
    movie_ = nullptr;
  }
  QLabel::clear();
  // The placeholder: the window colour, nothing else.
  setBackgroundRole(QPalette::Window);
  hasPicture_ = false;
}

void PictureView::showPicture(const QString& fileName) {
  clearPicture();
  if (!QFileInfo(fileName).isFile()) return;
  auto* movie = new QMovie(fileName, QByteArray(), this);
  // An unreadable file, or one whose first frame gives no pixmap, is deleted at once and leaves
  // the cleared view without any message.
  if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentPixmap().isNull()) {
    delete movie;
    return;
  }
  movie_ = movie;
  // Only a picture with more than one frame plays as a movie; a single frame is shown as a still
  // pixmap, though movie_ is kept either way.
  if (movie->frameCount() > 1) {
    setMovie(movie);
    movie->start();
  } else {
    setPixmap(movie->currentPixmap());
  }
  hasPicture_ = true;
}

void PictureView::showPictureAtPaint(const QString& fileName) {
  clearPicture();
  decodingFile_ = fileName;
  decoding_ = std::async(std::launch::async, [fileName] {
    // A moving picture needs its movie, which lives with the view.
    if (QImageReader(fileName).imageCount() > 1) return Decoded{QImage(), true};
    return Decoded{QImageReader(fileName).read(), false};
  });
  update();
}

bool PictureView::event(QEvent* event) {
  // The first paint after showPictureAtPaint takes the result, and that paint may wait for the
  // thread to finish.
  if (event->type() == QEvent::Paint && decoding_.valid()) takeDecodedPicture();
  return QLabel::event(event);
}

void PictureView::takeDecodedPicture() {
  const Decoded decoded = decoding_.get();
  // Copied first because showPicture calls clearPicture, which empties decodingFile_; get() has
  // already emptied the future, so clearPicture does not wait again.
  const QString file = decodingFile_;
  decodingFile_.clear();
  if (decoded.moving) {
    showPicture(file);
  } else if (!decoded.still.isNull()) {
    setPixmap(QPixmap::fromImage(decoded.still));
    hasPicture_ = true;
  }
}

}  // namespace zuv::ui
