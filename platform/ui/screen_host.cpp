// Screen host.
#include "platform/ui/screen_host.h"

#include "platform/ui/program_look.h"
#include "platform/ui/unload_aware.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace zuv::ui {

namespace {

// The scroll area of a child window. It asks for room for the whole screen,
// so the child window opens at the screen's size where the work area has
// it; only what does not fit scrolls.
class ScreenScroller final : public QScrollArea {
 public:
  ScreenScroller() {
    setObjectName(QStringLiteral("screenScroller"));
    setFrameShape(QFrame::NoFrame);
    // A screen laid out by a layout fills its window; one of a fixed size
    // keeps it.
    setWidgetResizable(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The keys belong to the screen's controls, never to the scroll area.
    setFocusPolicy(Qt::NoFocus);
  }

  QSize sizeHint() const override {
    const QWidget* screen = widget();
    if (screen == nullptr) return QScrollArea::sizeHint();
    const QSize wanted = screen->minimumSize() == screen->maximumSize()
                             ? screen->minimumSize()
                             : screen->sizeHint().expandedTo(screen->minimumSize()).expandedTo(screen->size());
    const int frame = 2 * frameWidth();
    return wanted + QSize(frame, frame);
  }
};

// A window always says whose it is: a screen without a caption of its own
// carries the program's name, never the toolkit's.
void giveCaption(Screen& screen) {
  if (screen.windowTitle().isEmpty()) screen.setWindowTitle(programTitle());
}

// Whether a window shows a close box of its own: one without a frame, or
// with its title bar buttons chosen and the close box not among them, shows
// none.
bool showsCloseBox(const QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  if (flags.testFlag(Qt::FramelessWindowHint)) return false;
  return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

// The screen a control is on: its nearest screen up the widget tree. A
// frame holds its child screens' controls too, which are theirs, not its.
const Screen* screenOf(const QWidget* control) {
  for (const QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (const auto* screen = qobject_cast<const Screen*>(up)) return screen;
  }
  return nullptr;
}

}  // namespace

ScreenHost::ScreenHost(Services services, QObject* parent) : QObject(parent), services_(services) {}

ScreenHost::~ScreenHost() {
  // Screens still loaded when the host goes are destroyed without their
  // unload handlers: the program is ending.
  if (FrameScreen* holder = frame()) holder->workArea()->removeEventFilter(this);
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
    it->screen->removeEventFilter(this);
    if (it->subWindow != nullptr) {
      it->subWindow->removeEventFilter(this);
      delete it->subWindow;
    } else {
      delete it->screen;
    }
  }
}

void ScreenHost::define(const QString& name, Placement placement, Factory factory) {
  definitions_[name] = {placement, std::move(factory)};
}

void ScreenHost::defineFrame(const QString& name, FrameFactory factory) {
  frameName_ = name;
  frameFactory_ = std::move(factory);
}

Screen* ScreenHost::load(const QString& name) {
  if (Screen* already = screen(name)) return already;
  if (name == frameName_ && frameFactory_) return ensureFrame();
  const auto def = definitions_.find(name);
  if (def == definitions_.end()) {
    throw std::logic_error("No screen is defined with the name " + name.toStdString());
  }
  const bool inFrame = def->second.placement == Placement::InFrame;
  FrameScreen* frame = inFrame ? ensureFrame() : nullptr;
  if (frame != nullptr) frame->childLoading(name);

  std::unique_ptr<Screen> made = def->second.factory();
  QMdiSubWindow* sub = nullptr;
  if (inFrame) {
    // Into its scroll area before its load builds its controls: each control
    // then takes the palette, font and style rules it inherits once, instead
    // of every control of a built screen taking them all again as the screen
    // moves in. The scroll area is in the child window already, so the
    // screen's own look of its child window (its border) finds that window.
    auto* scroller = new ScreenScroller;
    sub = frame->workArea()->addSubWindow(scroller);
    scroller->setWidget(made.get());
  }
  try {
    runLoad(*made, name, inFrame, sub);
  } catch (...) {
    delete made.release();  // out of the child window before the window goes
    delete sub;
    throw;
  }
  Screen* screen = made.release();
  if (inFrame) {
    // The control the screen gave the focus at load keeps its claim through
    // the scroll area, so it has the focus once the child window is up.
    if (QWidget* chosen = screen->focusWidget()) chosen->setFocus();
    sub->setWindowTitle(screen->windowTitle());
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(this);
    screen->installEventFilter(this);
    sub->move(0, 0);
    sub->show();
    fitChildWindow(loaded_.back());
  } else {
    screen->installEventFilter(this);
    screen->show();
  }
  emit screenLoaded(name);
  return screen;
}

void ScreenHost::runLoad(Screen& screen, const QString& name, bool inFrame, QMdiSubWindow* subWindow) {
  screen.setObjectName(name);
  screen.host_ = this;
  giveCaption(screen);
  loaded_.push_back({&screen, subWindow, inFrame});
  try {
    screen.onLoad();
  } catch (...) {
    loaded_.pop_back();
    throw;
  }
}

FrameScreen* ScreenHost::ensureFrame() {
  if (!frameFactory_) throw std::logic_error("A screen needs a frame, and none is defined");
  if (auto* existing = frame()) return existing;
  std::unique_ptr<FrameScreen> made = frameFactory_();
  runLoad(*made, frameName_, false, nullptr);
  FrameScreen* frame = made.release();
  frame->installEventFilter(this);
  frame->workArea()->installEventFilter(this);
  frame->show();
  emit screenLoaded(frameName_);
  return frame;
}

void ScreenHost::unload(const QString& name) {
  if (Screen* s = screen(name)) unload(s);
}

void ScreenHost::unload(Screen* screen) {
  const auto index = indexOf(screen);
  if (index < 0) return;
  if (screen == frame()) unloadChildren(UnloadReason::Code);
  unloadEntry(static_cast<std::size_t>(indexOf(screen)), UnloadReason::Code);
}

void ScreenHost::unloadChildren(UnloadReason reason) {
  // Every child is unloaded even when one handler fails; the first failure
  // is passed on afterwards.
  std::exception_ptr failure;
  for (std::size_t i = loaded_.size(); i-- > 0;) {
    if (i >= loaded_.size() || !loaded_[i].inFrame) continue;
    try {
      unloadEntry(i, reason);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void ScreenHost::unloadEntry(std::size_t index, UnloadReason reason) {
  const Loaded entry = loaded_[index];
  // Out of the list while the handler runs, so a handler that asks the host
  // about loaded screens no longer finds itself, and the window's destruction
  // cannot unload it twice.
  loaded_.erase(loaded_.begin() + static_cast<std::ptrdiff_t>(index));
  entry.screen->unloadReason_ = reason;
  try {
    // Only the screen's own controls: a child screen that is gone (or whose
    // save failed and was told) is not saved again with its frame.
    for (UnloadAware* control : entry.screen->findChildren<UnloadAware*>()) {
      if (screenOf(control) == entry.screen) control->screenUnloading();
    }
    entry.screen->onUnload();
  } catch (...) {
    // What the screen could not store is still on it: it stays, where the
    // user can make room and leave it again. Only a closing frame takes
    // its screens with it all the same.
    if (reason != UnloadReason::FrameClosing) {
      loaded_.insert(loaded_.begin() + static_cast<std::ptrdiff_t>(std::min(index, loaded_.size())), entry);
      // A screen that hid itself on its way out would stay as a blank
      // window, its entries and its ways on out of reach.
      entry.screen->show();
      throw;
    }
    destroyWindow(entry, reason);
    throw;
  }
  destroyWindow(entry, reason);
}

void ScreenHost::destroyEntry(std::size_t index, UnloadReason reason) {
  const Loaded entry = loaded_[index];
  loaded_.erase(loaded_.begin() + static_cast<std::ptrdiff_t>(index));
  destroyWindow(entry, reason);
}

void ScreenHost::destroyWindow(const Loaded& entry, UnloadReason reason) {
  entry.screen->removeEventFilter(this);
  if (entry.subWindow != nullptr) entry.subWindow->removeEventFilter(this);
  QWidget* window = entry.subWindow != nullptr ? static_cast<QWidget*>(entry.subWindow) : entry.screen;
  // A window the user closed is hidden by its own close, which also lets
  // the application end with its last window.
  if (reason != UnloadReason::UserClose) window->hide();
  // Later, not now: the unload is often asked for from one of the screen's
  // own button handlers, which is still running.
  window->deleteLater();
  emit screenUnloaded(entry.screen->screenName());
}

bool ScreenHost::leave(Screen& screen, std::string_view way) {
  try {
    unload(&screen);
  } catch (const UnstoredChange& e) {
    e.tell(services_.messages, way);
    return false;
  }
  return true;
}

bool ScreenHost::isLoaded(const QString& name) const { return screen(name) != nullptr; }

Screen* ScreenHost::screen(const QString& name) const {
  for (const Loaded& l : loaded_) {
    if (l.screen->screenName() == name) return l.screen;
  }
  return nullptr;
}

FrameScreen* ScreenHost::frame() const {
  if (frameName_.isEmpty()) return nullptr;
  return qobject_cast<FrameScreen*>(screen(frameName_));
}

QStringList ScreenHost::loadedScreens() const {
  QStringList names;
  for (const Loaded& l : loaded_) names << l.screen->screenName();
  return names;
}

std::ptrdiff_t ScreenHost::indexOf(const QObject* screenOrWindow) const {
  for (std::size_t i = 0; i < loaded_.size(); ++i) {
    if (loaded_[i].screen == screenOrWindow || loaded_[i].subWindow == screenOrWindow) {
      return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

QMdiSubWindow* ScreenHost::childWindow(const Screen* screen) const {
  const auto index = indexOf(screen);
  return index < 0 ? nullptr : loaded_[static_cast<std::size_t>(index)].subWindow;
}

void ScreenHost::fitChildWindow(const Loaded& entry) const {
  // As large as the screen asks, as far as the work area reaches.
  QMdiSubWindow* sub = entry.subWindow;
  const FrameScreen* holder = frame();
  if (sub == nullptr || holder == nullptr) return;
  fitChildWindow(*sub, holder->workArea()->viewport()->size() - QSize(std::max(0, sub->x()), std::max(0, sub->y())));
}

void ScreenHost::fitChildWindow(QMdiSubWindow& window, QSize room) {
  QSize wanted = window.sizeHint();
  // A screen that scrolls one way needs the room of that scroll bar the
  // other way, or it would scroll both ways.
  const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
  if (wanted.height() > room.height()) wanted.rwidth() += bar;
  if (wanted.width() > room.width()) wanted.rheight() += bar;
  const QSize fitted = wanted.boundedTo(room).expandedTo(window.minimumSizeHint());
  if (fitted.isValid() && fitted != window.size()) window.resize(fitted);
}

void ScreenHost::tileChildWindows() {
  const FrameScreen* holder = frame();
  if (holder == nullptr) return;
  std::vector<QMdiSubWindow*> shown;
  for (const Loaded& l : loaded_) {
    if (l.subWindow != nullptr && !l.subWindow->isHidden()) shown.push_back(l.subWindow);
  }
  if (shown.empty()) return;
  const QSize room = holder->workArea()->viewport()->size();
  const int share = room.height() / static_cast<int>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->showNormal();
    shown[i]->move(0, static_cast<int>(i) * share);
    fitChildWindow(*shown[i], QSize(room.width(), share));
  }
}

bool ScreenHost::eventFilter(QObject* watched, QEvent* event) {
  const FrameScreen* holder = frame();
  if (event->type() == QEvent::Resize && holder != nullptr && watched == holder->workArea()) {
    for (const Loaded& l : loaded_) fitChildWindow(l);
    return QObject::eventFilter(watched, event);
  }
  const auto index = indexOf(watched);
  if (index < 0) return QObject::eventFilter(watched, event);
  const Loaded& entry = loaded_[static_cast<std::size_t>(index)];
  if (entry.subWindow != nullptr && watched == entry.screen) {
    // A screen in a child window: its window follows its caption and a new
    // size it gives itself.
    if (event->type() == QEvent::WindowTitleChange) entry.subWindow->setWindowTitle(entry.screen->windowTitle());
    if (event->type() == QEvent::Resize && entry.screen->minimumSize() == entry.screen->maximumSize()) {
      fitChildWindow(entry);
    }
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
  // The screen may ask the user, and other events run meanwhile: it is held
  // by its pointer, not by its place in the list.
  Screen* const closing = entry.screen;
  if (!showsCloseBox(*static_cast<QWidget*>(watched))) {
    // Not a close the window offers: it leaves by its own way out, or stays.
    event->ignore();
    closing->takeWayOut();
    return true;
  }
  if (isLastScreenOfAKeepingFrame(entry) || !closing->agreesToUserClose()) {
    event->ignore();
    return true;
  }
  // The user closed a window: its screens unload through the host, then the
  // close goes on and the window is destroyed later.
  if (FrameScreen* closingFrame = frame(); closing == closingFrame) {
    try {
      unloadChildren(UnloadReason::FrameClosing);
    } catch (const std::exception& e) {
      // Nobody called us to hear about it: the user must, as a save that
      // failed is never silent.
      services_.messages.inform(closingFrame->toldOnChildFailure(e), {}, BoxIcon::Critical);
      closingFrame->childFailedToUnload_ = true;
    }
  }
  try {
    const auto now = indexOf(watched);
    if (now >= 0) unloadEntry(static_cast<std::size_t>(now), UnloadReason::UserClose);
  } catch (const std::exception& e) {
    // Never a dead end: a disk that stays full must not hold the window
    // open for good, so the user chooses.
    if (!closesWithoutItsSave(e)) {
      event->ignore();
      return true;
    }
    if (const auto now = indexOf(watched); now >= 0)
      destroyEntry(static_cast<std::size_t>(now), UnloadReason::UserClose);
  }
  event->accept();
  return false;
}

bool ScreenHost::closesWithoutItsSave(const std::exception& failure) {
  const auto* unstored = dynamic_cast<const UnstoredChange*>(&failure);
  return services_.messages.askYesNo(
      unstored != nullptr
          ? unstored->closeQuestion()
          : UnstoredChange::closeQuestion(QString::fromUtf8(failure.what()), UnstoredChange::Held::Entered));
}

bool ScreenHost::isLastScreenOfAKeepingFrame(const Loaded& entry) const {
  const FrameScreen* holder = frame();
  if (!entry.inFrame || holder == nullptr || !holder->keepsAScreen()) return false;
  return std::count_if(loaded_.begin(), loaded_.end(), [](const Loaded& l) { return l.inFrame; }) == 1;
}

}  // namespace zuv::ui
