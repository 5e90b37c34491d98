// The frame window of a program whose screens are its child windows (the main
// program's main window). It is a screen itself, with named controls the
// child screens read and write; the child windows live in its work area.
#pragma once

#include "platform/ui/screen.h"

#include <QBoxLayout>
#include <QMdiArea>

#include <exception>

namespace zuv::ui {

class FrameScreen : public Screen {
  Q_OBJECT

 public:
  explicit FrameScreen(QWidget* parent = nullptr);

  QMdiArea* workArea() const { return workArea_; }

  // Called by the host as a child window is about to load, before the
  // child's own load runs: what the last child left on the frame's
  // controls can be put back to its blank state here.
  virtual void childLoading(const QString& name) { Q_UNUSED(name); }

  // A frame whose screens move on only by their own buttons is never left
  // without a screen: the host refuses the user's close of its last child
  // window (however it is asked for), as nothing would be left to go on from.
  virtual bool keepsAScreen() const { return false; }

  // Whether the unload of a child screen failed (and was told) as the user
  // closed this frame: what that screen was to save is not all saved, and
  // the frame's own last word must not say it is.
  bool childFailedToUnload() const { return childFailedToUnload_; }

  // What the user is told when a child screen could not store what it holds
  // as the user closed this frame, which closes all the same: by default the
  // failure's own text. A frame that knows what its close keeps says so, and
  // the cause first.
  virtual QString toldOnChildFailure(const std::exception& failure) const { return QString::fromUtf8(failure.what()); }

 protected:
  // Places for the frame's own controls: along the top edge, and docked at
  // the left of the work area.
  QVBoxLayout* topEdge() const { return topEdge_; }
  QHBoxLayout* leftEdge() const { return leftEdge_; }

 private:
  friend class ScreenHost;

  QMdiArea* workArea_;
  QVBoxLayout* topEdge_;
  QHBoxLayout* leftEdge_;
  bool childFailedToUnload_ = false;
};

}  // namespace zuv::ui
