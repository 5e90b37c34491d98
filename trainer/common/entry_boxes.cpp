// Entry-box behaviours on line edits.
#include "trainer/common/entry_boxes.h"

#include "platform/ui/screen.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace zuv::common {

namespace {

// The character code a key press would insert, or nothing for a key that
// inserts none.
std::optional<char16_t> typedKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace)
        return kBackspace;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return kEnter;
    if (event.matches(QKeySequence::Paste))
        return kPaste;
    const QString text = event.text();
    if (text.size() != 1)
        return std::nullopt;
    const char16_t key = text.front().unicode();
    // Control characters other than the ones above come from shortcuts
    // (copy, select all); the filters drop them from numeric boxes.
    if (key < 32 && (event.modifiers() & Qt::ControlModifier) == 0)
        return std::nullopt;
    return key;
}

// The note under a box that refused a key, shown for a few seconds or until
// the box loses the focus: long enough to be read while typing on. The box's
// screen holds it, so it scrolls and goes with the screen; a box on no
// screen has it in its window.
namespace key_hint {

constexpr int kShownMilliseconds = 4000;
const QString kName = QStringLiteral("lblKeyHint");

QWidget* holderOf(QLineEdit* box)
{
    for (QWidget* up = box->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<ui::Screen*>(up) != nullptr)
            return up;
    }
    return box->window();
}

QLabel* make(QWidget* holder)
{
    auto* hint = new QLabel(holder);
    hint->setObjectName(kName);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid black; padding: 2px 4px; }"));
    QFont small = hint->font();
    small.setPointSizeF(9);
    small.setBold(false);
    small.setItalic(false);
    hint->setFont(small);
    auto* timer = new QTimer(hint);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, hint, &QWidget::hide);
    return hint;
}

void show(QLineEdit* box, const QString& text)
{
    QWidget* holder = holderOf(box);
    auto* hint = holder->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly);
    if (hint == nullptr)
        hint = make(holder);
    hint->setText(text);
    hint->adjustSize();
    // Under the box, or over it where the screen ends below it.
    QPoint at = box->mapTo(holder, QPoint(0, box->height() + 2));
    if (at.y() + hint->height() > holder->height())
        at.setY(box->mapTo(holder, QPoint(0, 0)).y() - hint->height() - 2);
    at.setX(std::clamp(at.x(), 0, std::max(0, holder->width() - hint->width())));
    hint->move(at);
    hint->raise();
    hint->show();
    hint->findChild<QTimer*>()->start(kShownMilliseconds);
}

void hideFor(QLineEdit* box)
{
    if (auto* hint = holderOf(box)->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly))
        hint->hide();
}

} // namespace key_hint

class DigitKeyFilter : public QObject {
public:
    DigitKeyFilter(QLineEdit* box, KeyFilterVariant variant, QWidget* next)
        : QObject(box), box_(box), variant_(variant), next_(next)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusOut)
            key_hint::hideFor(box_);
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        const auto key = typedKey(*static_cast<QKeyEvent*>(event));
        if (!key)
            return false;
        const std::u16string before = box_->text().toStdU16String();
        const KeyOutcome outcome = FilterDigitKey(variant_, before, *key);
        const std::string_view hint = RefusedKeyHint(variant_, before, *key);
        if (!hint.empty())
            key_hint::show(box_, QString::fromUtf8(hint.data(), qsizetype(hint.size())));
        // A box that cannot take the focus (hidden with its frame, or
        // disabled) keeps it where it is.
        if (outcome.moveFocus && next_ && next_->isVisibleTo(next_->window()) && next_->isEnabled())
            next_->setFocus(Qt::OtherFocusReason);
        return outcome.dropped();
    }

private:
    QLineEdit* box_;
    KeyFilterVariant variant_;
    QPointer<QWidget> next_;
};

// Which boxes select their text on focus.
enum class SelectWhen { Always, ReadsZero };

bool readsZero(const QLineEdit* box)
{
    bool number = false;
    return box->text().trimmed().toDouble(&number) == 0 && number;
}

class SelectAllFilter : public QObject {
public:
    SelectAllFilter(QLineEdit* box, std::function<void()> first, SelectWhen when)
        : QObject(box), box_(box), first_(std::move(first)), when_(when)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::FocusIn)
            return false;
        if (first_)
            first_();
        if (when_ == SelectWhen::ReadsZero && !readsZero(box_))
            return false;
        box_->setSelection(0, int(box_->text().size()));
        // A click places the caret after the focus has come; select again
        // once the click is done, so a click selects the text as Tab does.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QPointer<QLineEdit> box = box_;
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit* box_;
    std::function<void()> first_;
    SelectWhen when_;
};

} // namespace

void InstallDigitKeyFilter(QLineEdit* box, KeyFilterVariant variant, QWidget* next)
{
    box->installEventFilter(new DigitKeyFilter(box, variant, next));
    if (IsNumericVariant(variant)) {
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
    }
}

void SelectAllOnFocus(QLineEdit* box, std::function<void()> first)
{
    box->installEventFilter(new SelectAllFilter(box, std::move(first), SelectWhen::Always));
}

void SelectZeroOnFocus(QLineEdit* box)
{
    box->installEventFilter(new SelectAllFilter(box, {}, SelectWhen::ReadsZero));
}

} // namespace zuv::common
