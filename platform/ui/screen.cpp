// Screens and the frame screen.
#include "platform/ui/screen.h"
#include "platform/ui/frame_screen.h"
#include "platform/ui/screen_host.h"

namespace zuv::ui {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

ScreenHost& Screen::host() const {
  if (host_ == nullptr) {
    throw std::logic_error("Screen " + screenName().toStdString() + " is not loaded by a host");
  }
  return *host_;
}

Services& Screen::services() const { return host().services(); }

FrameScreen::FrameScreen(QWidget* parent)
    : Screen(parent), workArea_(new QMdiArea), topEdge_(new QVBoxLayout), leftEdge_(new QHBoxLayout) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  topEdge_->setSpacing(0);
  leftEdge_->setSpacing(0);
  outer->addLayout(topEdge_);
  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  body->addLayout(leftEdge_);
  body->addWidget(workArea_, 1);
  outer->addLayout(body, 1);
  // Child windows larger than the frame (two sheets side by side) scroll
  // inside it; the frame itself keeps the size of the screen.
  workArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  workArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace zuv::ui
