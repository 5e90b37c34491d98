// A control that has work to do when its screen unloads, before the screen's
// own unload handler runs (a data control writes its bound controls back, so
// the handler finds the entries in the table).
#pragma once

#include <QWidget>

namespace zuv::ui {

class UnloadAware : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  virtual void screenUnloading() = 0;
};

}  // namespace zuv::ui
