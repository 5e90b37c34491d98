// A screen's timer. It ticks on the event loop, also while a modal box or
// dialog is open (the instruction line keeps scrolling behind it), but never
// runs its handler again while the handler itself is still running (one that
// opened a box): that tick is dropped. A handler that fails stops its timer;
// the failure goes on to the application, which shows it through the
// services of the screen the timer belongs to.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace zuv::ui {

class ScreenTimer : public QObject {
  Q_OBJECT

 public:
  // Disabled until enabled; an interval of 0 never ticks, as before.
  ScreenTimer(int intervalMs, std::function<void()> handler, QObject* parent = nullptr);

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setInterval(int intervalMs);
  int interval() const { return interval_; }

 private:
  void tick();
  void apply();

  QTimer timer_{this};  // its owner's child: its failures find the screen
  std::function<void()> handler_;
  int interval_;
  bool enabled_ = false;
  bool running_ = false;
};

}  // namespace zuv::ui
