// Screens and the frame screen.
#include "platform/ui/screen.h"
#include "platform/ui/frame_screen.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/screen_host.h"

namespace zuv::ui {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

ScreenHost& Screen::host() const {
  // host_ is set only by ScreenHost when it loads the screen, so host() and services() throw a
  // logic_error naming the screen if they are called before that.
  if (host_ == nullptr) {
    throw std::logic_error("Screen " + screenName().toStdString() + " is not loaded by a host");
  }
  return *host_;
}

Services& Screen::services() const { return host().services(); }

namespace {

// The technical line of the failure being handled; empty outside a catch.
std::string caughtText() {
  // Rethrowing the exception being handled lets its type be tested. Outside a catch,
  // current_exception is null and nothing is thrown. A failure not derived from std::exception
  // also yields the empty string.
  try {
    if (const std::exception_ptr caught = std::current_exception()) std::rethrow_exception(caught);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return {};
}

}  // namespace

// what() joins the sentence and the caught technical line with a blank line. failure_ keeps the
// handled exception so that toldWithout can call the advice later. If this is made outside a
// catch, failure_ is null.
UnstoredChange::UnstoredChange(const std::string& what, Advice advice, Held held)
    : std::runtime_error(what + "\n\n" + caughtText()),
      heading_(what),
      advice_(advice),
      held_(held),
      failure_(std::current_exception()) {}

QString UnstoredChange::told(std::string_view retry) const {
  switch (held_) {
    case Held::AsOpened:
      // Nothing was entered on a screen that was only opening: nothing
      // typed is at stake.
      return toldWithout("Nothing you entered is lost: this was as the screen opened.", retry);
    case Held::Shown:
      return toldWithout("What this screen shows is not stored yet: it stays shown here.", retry);
    case Held::Entered:
      // Entered breaks out to the closing return, so the switch needs no default.
      break;
  }
  return toldWithout("What you entered is kept on this screen only.", retry);
}

QString UnstoredChange::closeQuestion() const { return closeQuestion(told("close the window"), held_); }

QString UnstoredChange::closeQuestion(const QString& told, Held held) {
  // Entered speaks of what was entered; AsOpened and Shown share the wording about what the screen
  // shows.
  return told + QStringLiteral("\n\nClose it now all the same? Yes closes it, and ") +
         (held == Held::Entered
              ? QStringLiteral("what you entered is not kept; No keeps it open with what you entered.")
              : QStringLiteral("what it shows is not stored; No keeps it open with what it shows."));
}

QString UnstoredChange::toldWithout(std::string_view kept, std::string_view retry) const {
  std::string advice;
  std::string detail;
  try {
    // With no stored failure, or one not derived from std::exception, advice and detail stay
    // empty. The text is then the heading and `kept`, followed by a blank line.
    if (failure_) std::rethrow_exception(failure_);
  } catch (const std::exception& e) {
    advice = advice_(e, retry);
    detail = e.what();
  } catch (...) {
  }
  return QString::fromStdString(heading_ + " " + std::string(kept) + " " + advice + "\n\n" + detail);
}

void UnstoredChange::tell(MessageBoxes& messages, std::string_view retry) const {
  messages.inform(told(retry), {}, BoxIcon::Critical);
}

FrameScreen::FrameScreen(QWidget* parent)
    : Screen(parent), workArea_(new QMdiArea), topEdge_(new QVBoxLayout), leftEdge_(new QHBoxLayout) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  topEdge_->setSpacing(0);
  leftEdge_->setSpacing(0);
  // The top edge goes above a body of the left edge and the work area. The area takes stretch 1
  // both ways, so the edges keep only the room they need.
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
