// Screen timer.
#include "platform/ui/screen_timer.h"

namespace zuv::ui {

ScreenTimer::ScreenTimer(int intervalMs, std::function<void()> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), interval_(intervalMs) {
  connect(&timer_, &QTimer::timeout, this, &ScreenTimer::tick);
}

void ScreenTimer::setEnabled(bool enabled) {
  enabled_ = enabled;
  apply();
}

void ScreenTimer::setInterval(int intervalMs) {
  interval_ = intervalMs;
  apply();
}

void ScreenTimer::apply() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);  // restarts the count, as a changed interval did
  } else {
    timer_.stop();
  }
}

void ScreenTimer::tick() {
  if (running_) return;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  try {
    handler_();
  } catch (...) {
    // A tick has no caller to hear of its failure (a page fill over a value
    // another program damaged): the timer stops, so the user is told once.
    setEnabled(false);
    throw;
  }
}

}  // namespace zuv::ui
