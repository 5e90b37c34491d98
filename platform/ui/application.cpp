// The application object.
#include "platform/ui/application.h"

#include "platform/ui/screen.h"
#include "platform/ui/services.h"

#include <QtGlobal>

#include <algorithm>
#include <clocale>

namespace zuv::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Qt has just set every part of the C library's locale from the desktop's
  // language. Numbers stay in the one form the suite stores and shows, with
  // a point, whatever the desktop writes: for the suite's own conversions
  // and for any library's in the program.
  std::setlocale(LC_NUMERIC, "C");
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
  // The receiver may go while its handler runs (a window closed by it).
  const QPointer<QObject> near(receiver);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    tell(near, QString::fromUtf8(e.what()));
  } catch (...) {
    tell(near, QStringLiteral("An unexpected failure stopped the last action."));
  }
  // The event has had its handling, failed as it is.
  return true;
}

void Application::tell(QObject* near, const QString& text) {
  const auto same = [&](const Failure& f) { return f.text == text; };
  if (std::any_of(waiting_.begin(), waiting_.end(), same) || std::any_of(told_.begin(), told_.end(), same)) {
    // Told already in this round of boxes: a failure of the box itself, or
    // of a timer behind it, comes back with every box that is shown.
    qWarning("%s", qUtf8Printable(text));
    return;
  }
  waiting_.push_back({near, text});
  if (telling_) return;
  telling_ = true;
  while (!waiting_.empty()) {
    told_.push_back(waiting_.front());
    waiting_.pop_front();
    const Failure& failure = told_.back();
    try {
      messagesNear(failure.near).inform(failure.text, {}, BoxIcon::Critical);
    } catch (const std::exception& e) {
      // A box that cannot be shown cannot be told in a box either: the last
      // place left is the program's error output.
      qCritical("%s\n(The message could not be shown: %s)", qUtf8Printable(failure.text), e.what());
    }
  }
  told_.clear();
  telling_ = false;
}

MessageBoxes& Application::messagesNear(QObject* near) {
  for (QObject* o = near; o != nullptr; o = o->parent()) {
    const auto* screen = qobject_cast<const Screen*>(o);
    if (screen != nullptr && screen->isHosted()) return screen->services().messages;
  }
  if (programMessages_ != nullptr) return *programMessages_;
  return dialogs_;
}

}  // namespace zuv::ui
