// Control behaviours.
#include "platform/ui/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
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

namespace {
// Fits the label's type as it is about to be painted, the one moment every
// way of setting a label's text passes through (QLabel::setText is not
// virtual and tells nobody); a grab for printing paints as well.
class TypeFitter final : public QObject {
 public:
  explicit TypeFitter(QLabel* label) : QObject(label), label_(label), design_(label->font()) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_) {
      if (event->type() == QEvent::FontChange && !fitting_) design_ = label_->font();
      if (event->type() == QEvent::Paint) fit();
    }
    return false;
  }

 private:
  // The widest piece that must stand on one line: a line, or for a
  // wrapping label a word.
  qreal widest(const QFont& font) const {
    const QFontMetricsF metrics(font);
    const QString text = label_->text();
    const QStringList pieces =
        label_->wordWrap() ? text.split(QRegularExpression(QStringLiteral("\\s+"))) : text.split(QChar('\n'));
    qreal widest = 0;
    for (const QString& piece : pieces) widest = std::max(widest, metrics.horizontalAdvance(piece));
    return widest;
  }

  void fit() {
    const int room = label_->contentsRect().width() - 2 * label_->margin();
    QFont font = design_;
    const bool points = font.pointSizeF() > 0;
    for (qreal size = points ? font.pointSizeF() : font.pixelSize(); size > 1 && widest(font) > room;) {
      size -= points ? 0.25 : 1;
      if (points)
        font.setPointSizeF(size);
      else
        font.setPixelSize(int(size));
    }
    if (font == label_->font()) return;
    fitting_ = true;
    label_->setFont(font);
    fitting_ = false;
  }

  QLabel* label_;
  QFont design_;
  bool fitting_ = false;
};
}  // namespace

void fitTypeToText(QLabel* label) { label->installEventFilter(new TypeFitter(label)); }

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
