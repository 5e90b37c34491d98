// Control behaviours.
#include "platform/ui/controls.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocument>

#include <memory>

namespace zuv::ui {

void chooseOption(QRadioButton* option) {
  option->setChecked(true);
  emit option->clicked(true);
}

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

Label::Label(const QString& text, QWidget* parent) : Label(parent) { QLabel::setText(text); }

void Label::setText(const QString& text) {
  if (text == QLabel::text()) return;
  QLabel::setText(text);
  emit changed();
}

void setPlainToolTip(QWidget* control, const QString& text) {
  // Qt has no plain tooltip: a text Qt would take for markup goes as markup
  // that shows it as it stands; any other is plain already.
  control->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
}

void tipWholeText(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) { setPlainToolTip(box, text); });
}

bool isWindowFocusChange(const QFocusEvent& event) {
  return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

namespace {
// The guard is shared by the connection's copies of the slot.
std::function<void()> guarded(std::function<void()> handler) {
  auto running = std::make_shared<bool>(false);
  return [running, handler = std::move(handler)] {
    if (*running) return;
    *running = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{*running};
    handler();
  };
}
}  // namespace

void onChange(QLineEdit* box, std::function<void()> handler) {
  QObject::connect(box, &QLineEdit::textChanged, box, [h = guarded(std::move(handler))] { h(); });
}

void onChange(Label* label, std::function<void()> handler) {
  QObject::connect(label, &Label::changed, label, [h = guarded(std::move(handler))] { h(); });
}

void onChange(QComboBox* box, std::function<void()> handler) {
  QObject::connect(box, &QComboBox::currentTextChanged, box, [h = guarded(std::move(handler))] { h(); });
}

}  // namespace zuv::ui
