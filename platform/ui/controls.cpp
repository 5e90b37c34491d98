// Control behaviours.
#include "platform/ui/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace zuv::ui {

void chooseOption(QRadioButton* option) {
  option->setChecked(true);
  emit option->clicked(true);
}

void Label::setText(const QString& text) {
  if (text == QLabel::text()) return;
  QLabel::setText(text);
  emit changed();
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
