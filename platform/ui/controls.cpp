// Control behaviours.
#include "platform/ui/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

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

int textRoom(const QLineEdit& box) {
  QStyleOptionFrame frame;
  frame.initFrom(&box);
  frame.rect = box.contentsRect();
  frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
  constexpr int kLineMargins = 2 * 2;
  return box.style()
             ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
             .marginsRemoved(box.textMargins())
             .width() -
         kLineMargins;
}

namespace {

// The events by which the user works in a box; whatever moves its caret
// while one of them is handled is the user's doing.
bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// Shows what the program puts into a box from its start (showFromStart).
class FromStart : public QObject {
 public:
  explicit FromStart(QLineEdit* box) : QObject(box), box_(box) {
    // Qt announces an edit of the user's (a key, a paste, a drop, an undo)
    // just before the change it makes; the program's setText it does not.
    connect(box, &QLineEdit::textEdited, this, [this](const QString& text) { edited_ = text; });
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
      const bool users = edited_ && *edited_ == text;
      edited_.reset();
      if (!users) box_->setCursorPosition(0);
      tipWholeText();
    });
    // setText with the text the box holds changes nothing but the caret,
    // which it puts at the end as for any text it sets, and leaves the box
    // without an edit to undo.
    connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
      if (!userInput_ && now > 0 && now == box_->text().size() && !box_->hasSelectedText() &&
          !box_->isUndoAvailable() && !box_->isRedoAvailable())
        box_->setCursorPosition(0);
    });
    box->installEventFilter(this);
    box->setCursorPosition(0);
    tipWholeText();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    if (isUserInput(event->type()) && !userInput_) {
      // Until the event loop comes back: the box queries itself and is
      // painted while it handles the event.
      userInput_ = true;
      QTimer::singleShot(0, this, [this] { userInput_ = false; });
    }
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::StyleChange:
      case QEvent::Show:
        tipWholeText();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The whole text as the tooltip while it is wider than the box; the box's
  // own tooltip otherwise.
  void tipWholeText() {
    const QString text = box_->text();
    // Qt keeps a pixel beside the text for the caret.
    const bool wider = box_->fontMetrics().horizontalAdvance(text) + 1 > textRoom(*box_);
    const bool tipIsOurs = !tip_.isNull() && box_->toolTip() == tip_;
    if (wider) {
      if (!tipIsOurs) ownTip_ = box_->toolTip();
      setPlainToolTip(box_, text);
      tip_ = box_->toolTip();
    } else if (tipIsOurs) {
      box_->setToolTip(ownTip_);
      tip_ = QString();
    }
  }

  QLineEdit* box_;
  std::optional<QString> edited_;  // the text of the user's edit under way
  bool userInput_ = false;         // the box is handling the user's key, click or drop
  QString tip_;                    // the tooltip this set, null while it shows the box's own
  QString ownTip_;
};

}  // namespace

void showFromStart(QLineEdit* box) { new FromStart(box); }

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
