// Picture view.
#include "platform/ui/picture_view.h"

#include <QFileInfo>
#include <QMovie>

namespace zuv::ui {

PictureView::PictureView(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setScaledContents(true);
  setAutoFillBackground(true);
  clearPicture();
}

void PictureView::clearPicture() {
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
  if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentPixmap().isNull()) {
    delete movie;
    return;
  }
  movie_ = movie;
  if (movie->frameCount() > 1) {
    setMovie(movie);
    movie->start();
  } else {
    setPixmap(movie->currentPixmap());
  }
  hasPicture_ = true;
}

}  // namespace zuv::ui
