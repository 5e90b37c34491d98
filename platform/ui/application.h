// The application object every program of the suite runs under. A handler
// of the user's click or key, of a window's load or of a timer that fails
// does not end the program: what it threw reaches the user in a critical
// box, through the message boxes of the screen the event was for (the
// program's own where no screen is near), and the event loop goes on. The
// screen the handler belonged to stays as the failure left it, so the user
// can go on or leave it as any window is left. Numbers are read and written
// with a point on every desktop: the C library's number conversions stay in
// the C form whatever language the desktop writes.
#pragma once

#include "platform/ui/message_boxes.h"

#include <QApplication>
#include <QPointer>

#include <deque>
#include <utility>
#include <vector>

namespace zuv::ui {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;

  // Where a failure is told that no screen is near; nullptr for the real
  // boxes. The boxes must outlive their use here. Returns the ones before.
  MessageBoxes* setProgramMessages(MessageBoxes* messages) { return std::exchange(programMessages_, messages); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  struct Failure {
    QPointer<QObject> near;
    QString text;
  };

  void tell(QObject* near, const QString& text);
  MessageBoxes& messagesNear(QObject* near);

  DialogMessageBoxes dialogs_;
  MessageBoxes* programMessages_ = nullptr;
  // One failure box at a time: failures while one is open (a timer of
  // another window, the box's own events) wait for it to close, and each
  // text is told once in a round of boxes, so a failure that repeats with
  // every box cannot show boxes without end.
  std::deque<Failure> waiting_;
  std::vector<Failure> told_;
  bool telling_ = false;
};

}  // namespace zuv::ui
