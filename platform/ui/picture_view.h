// The picture view of the exercise and stretch screens: shows a GIF (moving
// ones move) from the installation folder, scaled into the view. A missing
// or unreadable file leaves a quiet empty panel, never a message: a picture
// that is not there must not stop a workout.
#pragma once

#include <QLabel>
#include <QString>

class QMovie;

namespace zuv::ui {

class PictureView : public QLabel {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  // A file name relative to the current folder, or an absolute path.
  void showPicture(const QString& fileName);
  void clearPicture();
  // True when the last picture asked for is shown.
  bool hasPicture() const { return hasPicture_; }

 private:
  QMovie* movie_ = nullptr;
  bool hasPicture_ = false;
};

}  // namespace zuv::ui
