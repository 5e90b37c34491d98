// Entry-box behaviours on line edits.
#include "trainer/common/entry_boxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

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
        return u'\x16';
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

class DigitKeyFilter : public QObject {
public:
    DigitKeyFilter(QLineEdit* box, KeyFilterVariant variant, QWidget* next)
        : QObject(box), box_(box), variant_(variant), next_(next)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        const auto key = typedKey(*static_cast<QKeyEvent*>(event));
        if (!key)
            return false;
        const std::u16string before = box_->text().toStdU16String();
        const KeyOutcome outcome = FilterDigitKey(variant_, before, *key);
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

class SelectAllFilter : public QObject {
public:
    SelectAllFilter(QLineEdit* box, std::function<void()> first) : QObject(box), box_(box), first_(std::move(first)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::FocusIn)
            return false;
        if (first_)
            first_();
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
    box->installEventFilter(new SelectAllFilter(box, std::move(first)));
}

} // namespace zuv::common
