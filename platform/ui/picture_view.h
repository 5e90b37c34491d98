// The picture view of the exercise and stretch screens: shows a GIF (moving
// ones move) from the installation folder, scaled into the view. A missing
// or unreadable file leaves a quiet empty panel, never a message: a picture
// that is not there must not stop a workout.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

#include <future>

class QMovie;

namespace zuv::ui {

class PictureView : public QLabel {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  // A file name relative to the current folder, or an absolute path.
  void showPicture(const QString& fileName);
  // The same, with the file decoded on a thread of its own and put on the
  // view as the view is next painted: a screen asking for its picture while
  // it is still being built shows sooner, and shows the same pixels. A
  // moving picture is started at that paint.
  void showPictureAtPaint(const QString& fileName);
  void clearPicture();
  // True when the last picture asked for is shown (one decoded on a thread
  // once it has been painted).
  bool hasPicture() const { return hasPicture_; }

 protected:
  bool event(QEvent* event) override;

 private:
  struct Decoded {
    QImage still;
    bool moving = false;
  };
  void takeDecodedPicture();

  QMovie* movie_ = nullptr;
  bool hasPicture_ = false;
  QString decodingFile_;
  std::future<Decoded> decoding_;
};

}  // namespace zuv::ui
