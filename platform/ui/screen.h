// A screen: one window of a program, with a load handler (fill the controls,
// open what it works on), an unload handler (where most screens save their
// entries) and named controls. A control's objectName is its name; a control
// of an array is named with its index, "lblGo(3)". Screens never call each
// other: they ask their host to load or unload a screen by name.
#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zuv::ui {

class MessageBoxes;
class ScreenHost;
struct Services;

// Why a screen is being unloaded, for the few unload handlers that care.
enum class UnloadReason {
  Code,          // a screen or the program asked for it
  UserClose,     // the user closed the screen's window
  FrameClosing,  // the user closed the frame window that holds it
};

// What an unload handler throws when what its screen was to store could not
// be stored. The host then keeps the screen loaded with what was typed, and
// the way the user took off it (a button, END, the close box) tells the user
// and goes nowhere. It is made where the failure is caught, and keeps that
// failure for its cause and its technical line.
class UnstoredChange : public std::runtime_error {
 public:
  // The cause of a failure in plain words and what to do about it, ending
  // with trying `retry` again ("click [END]"): the program knows which
  // file the screen writes and what can be done about it.
  using Advice = std::string (*)(const std::exception& failure, std::string_view retry);

  // What the screen holds that could not be stored: what the user entered;
  // what the screen was to store as it opened, before anything was entered
  // (told as it opens, or by a way on that stores again, unchanged, what
  // the screen read as it opened); or what it shows, not stored yet, told
  // later, with nothing entered since it opened.
  enum class Held { Entered, AsOpened, Shown };

  // `what` is the sentence that says what could not be stored.
  UnstoredChange(const std::string& what, Advice advice, Held held = Held::Entered);

  // The whole message for a screen that stays: what could not be stored,
  // what of it the screen keeps, the cause and what to do, and the technical
  // line last.
  QString told(std::string_view retry) const;
  // Tells that message in a critical box.
  void tell(MessageBoxes& messages, std::string_view retry) const;
  // The message for a screen the user closes: whether to close it all the
  // same, and what then becomes of what it holds.
  QString closeQuestion() const;
  // The same question after `told`, for any failure of a screen's store.
  static QString closeQuestion(const QString& told, Held held);
  // The message for a screen that does not stay, as the frame that holds it
  // closes: `kept` says what becomes of what it could not store, in place
  // of what the screen keeps.
  QString toldWithout(std::string_view kept, std::string_view retry) const;

 private:
  std::string heading_;
  Advice advice_;
  Held held_;
  std::exception_ptr failure_;
};

class Screen : public QWidget {
  Q_OBJECT

 public:
  explicit Screen(QWidget* parent = nullptr);

  // The name the host knows the screen by.
  QString screenName() const { return objectName(); }

  // The host that loaded the screen; a logic_error before it is loaded.
  ScreenHost& host() const;
  bool isHosted() const { return host_ != nullptr; }
  Services& services() const;

  // The named control, or a logic_error naming what is missing (a misspelt
  // control name is a programming error that must show at once).
  template <class T>
  T* control(const QString& name) const {
    T* found = findChild<T*>(name);
    if (found == nullptr) {
      throw std::logic_error("Screen " + screenName().toStdString() + " has no control " + name.toStdString());
    }
    return found;
  }
  template <class T>
  T* control(const QString& name, int index) const {
    return control<T>(arrayName(name, index));
  }
  static QString arrayName(const QString& name, int index) { return name + '(' + QString::number(index) + ')'; }

  // Valid inside onUnload.
  UnloadReason unloadReason() const { return unloadReason_; }

  // Asked when the user closes the screen's window (its close box, the
  // window manager's close key), before anything unloads. False refuses the
  // close and the window stays as it was; a screen whose close would lose
  // something may ask the user here first.
  virtual bool agreesToUserClose() { return true; }

  // A window that shows no close box (made without one, or without a
  // frame) is still given one by the window manager, with Alt+F4. Such a
  // close does what the window's own way out does: the host calls this
  // instead of unloading the screen, and the close itself goes no further.
  // By default a window has no way out a close may take (none, or only a
  // way on), and such a close leaves it as it was.
  virtual void takeWayOut() {}

 protected:
  virtual void onLoad() {}
  virtual void onUnload() {}

 private:
  friend class ScreenHost;
  ScreenHost* host_ = nullptr;
  UnloadReason unloadReason_ = UnloadReason::Code;
};

// Gives a control its name, and for arrays its index: name(label, "lblGo", 3).
template <class T>
T* named(T* control, const QString& name) {
  control->setObjectName(name);
  return control;
}
template <class T>
T* named(T* control, const QString& name, int index) {
  control->setObjectName(Screen::arrayName(name, index));
  return control;
}

}  // namespace zuv::ui
