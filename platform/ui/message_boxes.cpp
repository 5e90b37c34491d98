// Real and scripted message boxes.
#include "platform/ui/message_boxes.h"

#include "platform/ui/controls.h"
#include "platform/ui/inform_box.h"
#include "platform/ui/program_look.h"
#include "platform/ui/yes_no_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>
#include <stdexcept>

namespace zuv::ui {

namespace {

// The characters of a line past which a question wraps.
constexpr int kWrappedQuestionChars = 60;
QString titleOr(const QString& title) { return title.isEmpty() ? programTitle() : title; }

// The width a box needs for its whole title beside the title bar's icon and
// buttons, so a short message does not make a box that elides its title.
int titleWidth(const QString& title) {
  constexpr int kTitleBarButtons = 160;
  return QFontMetrics(QApplication::font()).horizontalAdvance(title) + kTitleBarButtons;
}

// The focus a shown box takes from the control that has it, for as long as
// the box is up.
class FocusTakenByBox {
 public:
  FocusTakenByBox() : control_(QApplication::focusWidget()) { send(QEvent::FocusOut); }
  ~FocusTakenByBox() { send(QEvent::FocusIn); }
  FocusTakenByBox(const FocusTakenByBox&) = delete;
  FocusTakenByBox& operator=(const FocusTakenByBox&) = delete;

 private:
  void send(QEvent::Type type) {
    if (control_.isNull()) return;
    QFocusEvent event(type, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(control_, &event);
  }
  QPointer<QWidget> control_;
};

QMessageBox::Icon qtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case BoxIcon::Critical:
      return QMessageBox::Critical;
    case BoxIcon::Question:
      return QMessageBox::Question;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

void DialogMessageBoxes::showInform(const QString& text, const QString& title, BoxIcon icon) {
  InformBox box(text, titleOr(title), icon, QApplication::activeWindow());
  box.exec();
}

bool DialogMessageBoxes::showYesNo(const QString& text, const QString& title, const HelpTopic& help) {
  YesNoBox box(text, titleOr(title), help, QApplication::activeWindow());
  box.exec();
  return box.answeredYes();
}

InformBox::InformBox(const QString& text, const QString& title, BoxIcon icon, QWidget* parent)
    : QMessageBox(qtIcon(icon), title, text, QMessageBox::Ok, parent) {
  // The text is shown as it stands: it may hold a typed name, a file name
  // or the system's words, which Qt would take for markup if they looked
  // like it.
  setTextFormat(Qt::PlainText);
  // The message box keeps its own width rules; a spacer across its grid
  // widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    grid->addItem(new QSpacerItem(titleWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                  0, 1, grid->columnCount());
  }
}

YesNoBox::YesNoBox(const QString& text, const QString& title, const HelpTopic& help, QWidget* parent)
    : QDialog(parent), topic_(help) {
  setWindowTitle(title);
  setMinimumWidth(titleWidth(title));
  auto* layout = new QGridLayout(this);
  // Fixed at the size its contents ask for, as the OK box is: a window
  // manager then gives a box that cannot be resized no resize handle, which
  // would show as a cut strip below the buttons.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* icon = new Label;
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
  auto* label = new Label(text);
  label->setObjectName("text");
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long question wraps, as the OK box's text does, rather than widen
  // the box past the screen; a short one keeps its lines whole.
  label->setWordWrap(true);
  const QFontMetrics metrics = label->fontMetrics();
  const int longestLine = metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, text).width();
  label->setMinimumWidth(std::min(longestLine, kWrappedQuestionChars * metrics.averageCharWidth()));
  auto* buttons = new QDialogButtonBox;
  yes_ = buttons->addButton(QDialogButtonBox::Yes);
  no_ = buttons->addButton(QDialogButtonBox::No);
  yes_->setAutoDefault(false);
  no_->setDefault(true);
  if (help.isSet()) {
    help_ = buttons->addButton(QDialogButtonBox::Help);
    help_->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &YesNoBox::showHelp);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(label, 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);
  no_->setFocus();
}

void YesNoBox::showHelp() {
  // The help files are not shipped: the question's own explanation is
  // shown, and the question stays open.
  const QString text = topic_.explanation.isEmpty()
                           ? tr("Yes goes on as the question says; No leaves things as they are.")
                           : topic_.explanation;
  InformBox(text, windowTitle(), BoxIcon::Information, this).exec();
}

void ScriptedMessageBoxes::showInform(const QString& text, const QString& title, BoxIcon icon) {
  const FocusTakenByBox up;
  shown_.push_back({Shown::Kind::Inform, text, title, icon, {}, false});
}

bool ScriptedMessageBoxes::showYesNo(const QString& text, const QString& title, const HelpTopic& help) {
  const FocusTakenByBox up;
  if (answers_.empty()) {
    throw std::logic_error("A question was asked that the test did not answer: " + text.toStdString());
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  shown_.push_back({Shown::Kind::YesNo, text, title, BoxIcon::Question, help, yes});
  return yes;
}

std::vector<QString> ScriptedMessageBoxes::texts() const {
  std::vector<QString> all;
  for (const Shown& s : shown_) all.push_back(s.text);
  return all;
}

}  // namespace zuv::ui
