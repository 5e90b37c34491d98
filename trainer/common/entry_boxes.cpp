// Entry-box behaviours on line edits.
#include "trainer/common/entry_boxes.h"

#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace zuv::common {

namespace {

// The box's property that holds its length (LimitTyping).
constexpr const char* kTypingLimit = "typingLimit";

// The character code a key press would insert, or nothing for a key that
// inserts none or more than one (the latter are text put in at once).
// Enter and Backspace are keys the filters see although they insert nothing.
std::optional<char16_t> typedKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace)
        return kBackspace;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return kEnter;
    const QString text = event.text();
    if (text.size() != 1)
        return std::nullopt;
    const char16_t key = text.front().unicode();
    // A shortcut (select all, copy, cut, undo) types nothing: a keyboard
    // sends it as a control character or as its letter with Ctrl held, and
    // the box carries it out as a plain line edit does.
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key < 32 || key == 127 || held == Qt::ControlModifier || held == Qt::MetaModifier)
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
    auto* hint = new ui::Label(holder);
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

QLabel* show(QLineEdit* box, const QString& text)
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
    return hint;
}

void hideFor(QLineEdit* box)
{
    if (auto* hint = holderOf(box)->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly))
        hint->hide();
}

} // namespace key_hint

// Every way text reaches a box goes through the box's filter: typed keys,
// keys that type several characters at once (an emoji), an input method's
// commits, pastes (the shortcut, the context menu, the middle button) and
// drops.
class DigitKeyFilter : public QObject {
public:
    DigitKeyFilter(QLineEdit* box, KeyFilterVariant variant, QWidget* next)
        : QObject(box), box_(box), variant_(variant), typing_(variant), next_(next)
    {
        // Text the screen or an edit puts in ends a run of refused keys.
        QObject::connect(box, &QLineEdit::textChanged, this, [this] { typing_.endRun(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::FocusOut:
            typing_.endRun();
            key_hint::hideFor(box_);
            return false;
        case QEvent::MouseButtonPress:
            typing_.endRun();
            break;
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        if (box_->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::InputMethod:
            return inputMethod(*static_cast<QInputMethodEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return dragOver(*static_cast<QDragMoveEvent*>(event));
        case QEvent::Drop:
            return drop(*static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            contextMenu(*static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection on X11.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                box_->deselect();
                take(QGuiApplication::clipboard()->text(QClipboard::Selection), TextArrival::Pasted);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPress(const QKeyEvent& event)
    {
        // A run of refused keys lasts while its note is up. A key that edits
        // without typing (a shortcut, Backspace, an arrow) ends it and puts
        // the note away: the user has moved on from what it said.
        const auto key = typedKey(event);
        if (!key || *key == kBackspace) {
            typing_.endRun();
            key_hint::hideFor(box_);
        } else if (note_ == nullptr || !note_->isVisible()) {
            typing_.endRun();
        }
        if (!box_->isReadOnly()) {
            if (event.matches(QKeySequence::Paste)) {
                take(QGuiApplication::clipboard()->text(), TextArrival::Pasted);
                return true;
            }
            if (event.text().size() > 1) {
                take(event.text(), TextArrival::Typed);
                return true;
            }
        }
        if (!key)
            return false;
        const std::u16string before = box_->text().toStdU16String();
        const int room = limit() - int(box_->text().size() - box_->selectedText().size());
        const BoxTyping::Verdict verdict = typing_.type(before, room, *key);
        const KeyOutcome& outcome = verdict.outcome;
        if (!verdict.hint.empty())
            showHint(verdict.hint);
        // A box that cannot take the focus (hidden with its frame, or
        // disabled) keeps it where it is.
        if (outcome.moveFocus && next_ && next_->isVisibleTo(next_->window()) && next_->isEnabled())
            next_->setFocus(Qt::OtherFocusReason);
        if (outcome.dropped())
            return true;
        if (outcome.key == *key || box_->isReadOnly())
            return false;
        box_->insert(QString(QChar(outcome.key))); // a comma taken as the point
        return true;
    }

    // The characters the box takes from the user: its length, or as many
    // as a line edit holds where it was given none.
    int limit() const
    {
        const QVariant length = box_->property(kTypingLimit);
        return length.isValid() ? length.toInt() : box_->maxLength();
    }

    // What the rule makes of what is put in beside the text kept. Taking
    // only the part that fits the box's length would change the number
    // without a word: the rule refuses it instead.
    TextOutcome outcomeOf(const QString& text, const QString& kept, TextArrival arrival) const
    {
        return FilterInsertedText(variant_, kept.toStdU16String(), text.toStdU16String(), limit() - int(kept.size()),
                                  arrival);
    }

    // The text the rule leaves of what is put in, or nothing when it
    // refuses it (and says why).
    std::optional<QString> filtered(const QString& text, const QString& kept, TextArrival arrival)
    {
        const TextOutcome outcome = outcomeOf(text, kept, arrival);
        if (!outcome.hint.empty()) {
            showHint(outcome.hint);
            return std::nullopt;
        }
        return QString::fromStdU16String(outcome.text);
    }

    // The box's text without its selection, which what is put in replaces.
    QString textKept() const
    {
        QString kept = box_->text();
        if (box_->hasSelectedText())
            kept.remove(box_->selectionStart(), box_->selectedText().size());
        return kept;
    }

    // The box's text that stays beside a dropped text: none of a number's,
    // all of a name's.
    QString textKeptByDrop() const { return IsNumericVariant(variant_) ? QString() : box_->text(); }

    // Puts text in at the caret in place of the selection, as a paste does.
    void take(const QString& text, TextArrival arrival)
    {
        if (const auto taken = filtered(text, textKept(), arrival); taken && !taken->isEmpty())
            box_->insert(*taken);
    }

    bool inputMethod(const QInputMethodEvent& event)
    {
        if (event.commitString().isEmpty())
            return false;
        const QString taken = filtered(event.commitString(), textKept(), TextArrival::Typed).value_or(QString());
        if (taken == event.commitString())
            return false;
        QInputMethodEvent instead(event.preeditString(), event.attributes());
        instead.setCommitString(taken, event.replacementStart(), event.replacementLength());
        QCoreApplication::sendEvent(box_, &instead);
        return true;
    }

    // A drag is decided as it enters the box and while it moves over it, not
    // only at the drop: text the box refuses is not accepted at all, so the
    // pointer shows it will not be dropped and its source is never told it
    // was moved (a text editor deletes what it is told it moved); the note
    // says why as the text comes in. A number's verdict rests on the dragged
    // text alone, as the box's whole text is replaced: a text taken once is
    // taken again when X11 lets it enter once more after its drop, and any
    // text refused is refused aloud, whatever came before it.
    bool dragOver(QDragMoveEvent& event)
    {
        if (!event.mimeData()->hasText())
            return false;
        const TextOutcome outcome = outcomeOf(event.mimeData()->text(), textKeptByDrop(), TextArrival::Dropped);
        if (!outcome.hint.empty()) {
            if (event.type() == QEvent::DragEnter)
                showHint(outcome.hint);
            event.ignore();
            return true;
        }
        if (outcome.text.empty()) {
            event.ignore(); // an empty text brings nothing to drop
            return true;
        }
        acceptAsCopy(event);
        return true;
    }

    // A dropped number is a number of its own: what the filter leaves of it
    // replaces the box's whole text, wherever the pointer is, as a paste
    // over the whole text does. Put in at the pointer it would join the
    // digits there into a third number (72,5 dropped before 96 reading
    // 72.596); so would the box's own digits moved about within it, which
    // are dropped as any text is. A name takes a dropped word where the
    // pointer puts it, as any text box does.
    bool drop(QDropEvent& event)
    {
        if (!event.mimeData()->hasText())
            return false;
        const auto taken = filtered(event.mimeData()->text(), textKeptByDrop(), TextArrival::Dropped);
        if (!taken || taken->isEmpty()) {
            event.ignore();
            return true;
        }
        if (IsNumericVariant(variant_))
            box_->selectAll();
        else
            box_->setCursorPosition(box_->cursorPositionAt(event.position().toPoint()));
        box_->insert(*taken); // an edit, so the screen weighs the new text
        acceptAsCopy(event);
        return true;
    }

    // A dropped text is taken as a copy wherever its source allows one, so
    // the source keeps it.
    static void acceptAsCopy(QDropEvent& event)
    {
        if (event.possibleActions().testFlag(Qt::CopyAction)) {
            event.setDropAction(Qt::CopyAction);
            event.accept();
        } else {
            event.acceptProposedAction();
        }
    }

    // The box's own menu, its Paste through the filter.
    void contextMenu(const QContextMenuEvent& event)
    {
        QMenu* menu = box_->createStandardContextMenu();
        for (QAction* paste : menu->actions()) {
            // The box's own words, so found in any language.
            if (!paste->text().startsWith(QLineEdit::tr("&Paste")))
                continue;
            QObject::disconnect(paste, &QAction::triggered, box_, nullptr);
            QObject::connect(paste, &QAction::triggered, this,
                             [this] { take(QGuiApplication::clipboard()->text(), TextArrival::Pasted); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event.globalPos());
    }

    void showHint(std::string_view hint)
    {
        note_ = key_hint::show(box_, QString::fromUtf8(hint.data(), qsizetype(hint.size())));
    }

    QLineEdit* box_;
    KeyFilterVariant variant_;
    BoxTyping typing_;
    QPointer<QWidget> next_;
    QPointer<QLabel> note_; // the last note this box showed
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
        if (watched != box_)
            return false;
        if (event->type() == QEvent::FocusOut)
            leftForWindow_ = ui::isWindowFocusChange(*static_cast<QFocusEvent*>(event));
        if (event->type() != QEvent::FocusIn)
            return false;
        // The focus coming back from another window (the box a change
        // handler shows while the user types, say) finds the box as the user
        // left it: selecting its text there would let the next key replace
        // the digits typed before the box came.
        if (std::exchange(leftForWindow_, false) && ui::isWindowFocusChange(*static_cast<QFocusEvent*>(event)))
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
    bool leftForWindow_ = false;
};

} // namespace

void InstallDigitKeyFilter(QLineEdit* box, KeyFilterVariant variant, QWidget* next)
{
    box->installEventFilter(new DigitKeyFilter(box, variant, next));
}

void LimitTyping(QLineEdit* box, int characters)
{
    box->setProperty(kTypingLimit, characters);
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
