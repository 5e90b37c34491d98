// Long work that holds the event loop (a direction run, a handheld
// transfer): the busy pointer while it runs, the normal pointer over a box
// it asks, and pauses that let the windows paint instead of freezing them.
#pragma once

#include <chrono>

namespace zuv::ui {

// The busy pointer for as long as it lives; a window-less host has none.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer() { restore(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

  // Back to the normal pointer before the scope ends (a closing box).
  void restore();

 private:
  bool shown_;
};

// The normal pointer over a busy one for as long as it lives: a box asked in
// the middle of busy work is answered with the pointer the user knows.
class NormalPointer {
 public:
  NormalPointer();
  ~NormalPointer();
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool shown_;
};

// Pauses spent on the event loop without user input, so the windows paint
// and the timers tick meanwhile. Pauses shorter than the event loop's
// millisecond are gathered until they make one, and the time the painting
// takes counts as paused: the pauses add up to what was asked, not more.
class PaintingPause {
 public:
  void operator()(std::chrono::microseconds length);

 private:
  std::chrono::microseconds owed_{0};
};

}  // namespace zuv::ui
