// The busy pointer and the painting pause.
#include "platform/ui/busy_work.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace zuv::ui {

namespace {

// True only when the application object is a QGuiApplication, which can show cursors.
bool hasWindows() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

BusyPointer::BusyPointer() : shown_(hasWindows()) {
  if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void BusyPointer::restore() {
  // Override cursors stack, so this pops the one pushed; clearing shown_ keeps a second call or
  // the destructor from popping again.
  if (shown_) QGuiApplication::restoreOverrideCursor();
  shown_ = false;
}

// Only pushes an arrow when some override cursor is already set.
NormalPointer::NormalPointer() : shown_(hasWindows() && QGuiApplication::overrideCursor() != nullptr) {
  if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

NormalPointer::~NormalPointer() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

void PaintingPause::operator()(std::chrono::microseconds length) {
  using namespace std::chrono;
  owed_ += length;
  // Less than a millisecond stays owed for the next call.
  if (owed_ < milliseconds(1)) return;
  const auto start = steady_clock::now();
  QEventLoop loop;
  QTimer::singleShot(duration_cast<milliseconds>(owed_), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The time actually spent is subtracted, so an overshoot shortens the next pause.
  owed_ -= duration_cast<microseconds>(steady_clock::now() - start);
}

}  // namespace zuv::ui
