// The screen host: loads screens by name (create, run the load handler,
// show), unloads them (run the unload handler, then destroy), and knows which
// are loaded. A screen is placed either as a child window of the program's
// frame window (the main program's day screens) or as a window of its own
// (start and end screens, the stand-alone tools). The frame is loaded with
// its first child; closing it unloads its children, newest first, and then
// the frame itself. A frame that keeps a screen never loses its last child
// window to the user's close, and a screen that does not agree to the user's
// close keeps its window. A window that shows no close box, closed all the
// same by the window manager, takes its screen's own way out or stays. A
// child window holds its screen in a scroll area: a screen larger than the
// frame's work area scrolls there, and the child window keeps within the
// work area.
#pragma once

#include "platform/ui/frame_screen.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QMdiSubWindow;

namespace zuv::ui {

enum class Placement { InFrame, OwnWindow };

class ScreenHost : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<Screen>()>;
  using FrameFactory = std::function<std::unique_ptr<FrameScreen>()>;

  explicit ScreenHost(Services services, QObject* parent = nullptr);
  ~ScreenHost() override;

  void define(const QString& name, Placement placement, Factory factory);
  template <class T>
  void define(const QString& name, Placement placement) {
    define(name, placement, [] { return std::make_unique<T>(); });
  }
  void defineFrame(const QString& name, FrameFactory factory);

  // Loads the screen, or returns it when it is loaded already. An unknown
  // name is a logic_error; an exception from the load handler leaves the
  // screen unloaded and reaches the caller.
  Screen* load(const QString& name);
  // Runs the unload handler and destroys the screen; nothing when it is not
  // loaded. Unloading the frame unloads its children first. A handler that
  // throws keeps its screen loaded and shown, as it was (also one that hid
  // itself on its way out), and its failure reaches the caller: what the
  // screen could not store is still on it.
  void unload(const QString& name);
  void unload(Screen* screen);
  // Unloads a screen the user leaves by `way` ("click [END]"), and tells the
  // user where the screen could not store what it holds: it then stays, and
  // the answer is false. Any other failure reaches the caller.
  bool leave(Screen& screen, std::string_view way);

  bool isLoaded(const QString& name) const;
  Screen* screen(const QString& name) const;
  // The frame, when it is loaded.
  FrameScreen* frame() const;
  // Loaded screens in the order they were loaded (the frame among them).
  QStringList loadedScreens() const;
  // The child window that holds a screen in the frame; nullptr for a screen
  // with a window of its own or one not loaded.
  QMdiSubWindow* childWindow(const Screen* screen) const;
  // Lays the frame's shown child windows one above the other from the top
  // left of its work area, each in its share of the height: a window keeps
  // the size its screen asks for as far as its share reaches, and what the
  // share does not show scrolls.
  void tileChildWindows();

  Services& services() { return services_; }

 signals:
  void screenLoaded(const QString& name);
  void screenUnloaded(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Definition {
    Placement placement;
    Factory factory;
  };
  struct Loaded {
    Screen* screen;
    QMdiSubWindow* subWindow;  // the child window that holds it, in the frame
    bool inFrame;
  };

  FrameScreen* ensureFrame();
  // Names a made screen, lists it as loaded (in the child window that
  // holds it, if any) and runs its load; a load that throws leaves it off
  // the list (the caller still owns it).
  void runLoad(Screen& screen, const QString& name, bool inFrame, QMdiSubWindow* subWindow);
  // A failed handler keeps its screen loaded, unless its frame is closing.
  void unloadEntry(std::size_t index, UnloadReason reason);
  // Takes the screen off the list and destroys its window, no handler run.
  void destroyEntry(std::size_t index, UnloadReason reason);
  // Destroys the window of a screen already off the list.
  void destroyWindow(const Loaded& entry, UnloadReason reason);
  // The user's close of a screen whose save failed: the user says whether
  // it closes without what it holds.
  bool closesWithoutItsSave(const std::exception& failure);
  void unloadChildren(UnloadReason reason);
  // The one child window left in a frame that keeps a screen.
  bool isLastScreenOfAKeepingFrame(const Loaded& entry) const;
  std::ptrdiff_t indexOf(const QObject* screenOrWindow) const;
  void fitChildWindow(const Loaded& entry) const;
  // As large as the window's screen asks, as far as `room` reaches.
  static void fitChildWindow(QMdiSubWindow& window, QSize room);

  Services services_;
  std::map<QString, Definition> definitions_;
  QString frameName_;
  FrameFactory frameFactory_;
  std::vector<Loaded> loaded_;
};

}  // namespace zuv::ui
