// Reading a rendered screen's texts as a user would: from the pixels.
#include "tests/support/readable_texts.h"

#include "platform/ui/inform_box.h"
#include "platform/ui/yes_no_box.h"
#include "tests/support/shown_text.h"
#include "tests/support/whole_numbers.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zuv::test {

namespace {

constexpr double kLeastContrast = 4.5;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

// A text as the user reads it: mnemonics' ampersands and markup gone.
QString ShownText(const QString& text, bool rich)
{
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QChar('&'));
    shown.replace(QChar('\x01'), QChar('&'));
    return shown;
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QChar('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What a control shows: its text, where the text is drawn, the room it has
// and whether the text may wrap.
struct ShownCaption {
    QString text;
    QRect textArea;
    QRect room;
    bool wraps = false;
    bool rich = false;
};

std::optional<ShownCaption> CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->pixmap().isNull() || label->text().trimmed().isEmpty())
            return std::nullopt;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        ShownCaption caption{ShownText(label->text(), rich), {}, {}, label->wordWrap(), rich};
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        caption.room = room;
        caption.textArea =
            caption.wraps || rich
                ? room
                : label->style()->itemTextRect(label->fontMetrics(), room, int(label->alignment()), true, caption.text);
        return caption;
    }
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        // Only a line that shows a sentence, or a value that is locked; a
        // line ending in blanks scrolls them through as a gap, by design.
        if ((!line->isReadOnly() && line->isEnabled()) || line->text().trimmed().isEmpty() ||
            line->text().endsWith(QChar(' ')))
            return std::nullopt;
        const QMargins margins = line->textMargins();
        const QRect room = line->contentsRect().marginsRemoved(margins).adjusted(2, 0, -2, 0);
        const QString text = line->text();
        return ShownCaption{
            text, line->style()->itemTextRect(line->fontMetrics(), room, int(line->alignment()), true, text) & room,
            room, false, false};
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        ShownCaption caption{ShownText(box->title(), false), label, label, false, false};
        caption.room.setRight(box->rect().right());
        return caption;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text().trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(button))
            return std::nullopt;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QString text = ShownText(button->text(), false);
        const QRect textArea =
            contents == QStyle::SE_PushButtonContents
                ? button->style()->itemTextRect(button->fontMetrics(), room, Qt::AlignCenter, true, text)
                : button->style()->itemTextRect(button->fontMetrics(), room, Qt::AlignLeft | Qt::AlignVCenter, true,
                                                text);
        return ShownCaption{text, textArea & room, room, false, false};
    }
    return std::nullopt;
}

// The part of a control's rectangle the screen shows: cut by every parent.
QRect ShownPart(QWidget* control, QWidget& screen, const QRect& area)
{
    QRect shown = area.translated(control->mapTo(&screen, QPoint(0, 0)));
    for (QWidget* up = control->parentWidget(); up != nullptr && up != &screen; up = up->parentWidget())
        shown &= QRect(up->mapTo(&screen, QPoint(0, 0)), up->size());
    return shown & screen.rect();
}

// Whether one control is painted above another: of the two branches that
// hold them under their nearest common parent, the later one is drawn last.
bool IsDrawnAbove(QWidget* upper, QWidget* lower)
{
    for (QWidget* a = upper; a->parentWidget() != nullptr; a = a->parentWidget()) {
        for (QWidget* b = lower; b->parentWidget() != nullptr; b = b->parentWidget()) {
            if (a->parentWidget() == b->parentWidget()) {
                const QObjectList& siblings = a->parentWidget()->children();
                return siblings.indexOf(a) > siblings.indexOf(b);
            }
        }
    }
    return false;
}

// Whether a control drawn above the given one hides the area whole: a
// caption or chart behind a picture that shares its place shows none of its
// texts.
bool HiddenByAControlAbove(QWidget* control, QWidget& screen, const QRect& area)
{
    for (QWidget* above : screen.findChildren<QWidget*>()) {
        if (!above->isWindow() && above->isVisibleTo(&screen) && IsDrawnAbove(above, control) &&
            ShownPart(above, screen, above->rect()).contains(area))
            return true;
    }
    return false;
}

// Whether a control paints a surface of its own (an entry box, a button, a
// picture, a filled area) rather than leaving its parent's ground to show.
bool PaintsASurface(QWidget* control)
{
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
        qobject_cast<QAbstractScrollArea*>(control) || control->autoFillBackground() ||
        control->testAttribute(Qt::WA_StyledBackground))
        return true;
    auto* label = qobject_cast<QLabel*>(control);
    return label != nullptr && !label->pixmap().isNull();
}

// Where a one-line plain caption's ink lies in its control: the glyphs'
// tight bounds on the line the control draws. Empty for a caption that
// wraps, is rich or runs over several lines.
QRect InkArea(QWidget* control, const ShownCaption& caption)
{
    if (caption.wraps || caption.rich || caption.text.contains(QChar('\n')))
        return {};
    const QFontMetrics metrics = control->fontMetrics();
    return metrics.tightBoundingRect(caption.text)
        .translated(caption.textArea.left(), caption.textArea.top() + metrics.ascent());
}

// Whether a caption's ink stands on a ground drawn above the other
// control: the caption's own filled ground or that of a frame holding it
// (the screens' frames paint the screen's ground under their contents).
bool OnAGroundAbove(QWidget* control, QWidget* other, QWidget& screen)
{
    for (QWidget* w = control; w != nullptr && w != &screen && !w->isAncestorOf(other); w = w->parentWidget()) {
        const bool ground = PaintsASurface(w) || qobject_cast<QGroupBox*>(w) != nullptr;
        if (ground && IsDrawnAbove(w, other))
            return true;
    }
    return false;
}

// The control whose surface a caption's ink lies partly on and partly off:
// drawn above, it hides the letters it covers; drawn below, the letters on
// it stand on another ground than the rest (white on a white entry box).
// A caption whose ground (its own or its frame's) is drawn above a surface
// keeps its ink on that ground. A surface under the whole ink is the
// caption's ground and is judged by its contrast.
QWidget* SurfacePartlyUnderInk(QWidget* control, QWidget& screen, const QRect& ink)
{
    for (QWidget* other : screen.findChildren<QWidget*>()) {
        if (other == control || other->isWindow() || !other->isVisibleTo(&screen) || !PaintsASurface(other) ||
            other->isAncestorOf(control) || control->isAncestorOf(other) || InAChildWindow(other, screen))
            continue;
        const QRect surface = ShownPart(other, screen, other->rect());
        if (!surface.intersects(ink) || surface.contains(ink) || OnAGroundAbove(control, other, screen))
            continue;
        return other;
    }
    return nullptr;
}

// A control without a name of its own is named after the nearest named
// control it is part of (the navigator's caption is its label's).
QString NameOf(QWidget* control, QWidget& screen)
{
    QString parts;
    for (QWidget* w = control; w != nullptr && w != &screen; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            return w == control ? w->objectName() : w->objectName() + QStringLiteral("'s ") + parts;
        if (parts.isEmpty())
            parts = QString::fromUtf8(control->metaObject()->className());
    }
    return QString::fromUtf8(control->metaObject()->className());
}

bool Scrolls(QWidget* control, QWidget& screen)
{
    for (QWidget* up = control->parentWidget(); up != nullptr && up != &screen; up = up->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

// Whether the text needs more than its room: wider (where it does not
// wrap) or taller.
std::optional<QString> Overflow(QWidget* control, const ShownCaption& caption, const QRect& room)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (caption.rich || caption.wraps) {
        QTextDocument document;
        document.setDefaultFont(control->font());
        document.setDocumentMargin(0);
        if (caption.rich)
            document.setHtml(qobject_cast<QLabel*>(control)->text());
        else
            document.setPlainText(caption.text);
        if (caption.wraps)
            document.setTextWidth(room.width());
        const QSizeF needed = document.size();
        if (!caption.wraps && needed.width() > room.width() + 1)
            return QStringLiteral("needs %1 px across, has %2").arg(int(needed.width())).arg(room.width());
        if (caption.wraps) {
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, caption.text);
            if (wrapped.height() > room.height() + metrics.descent())
                return QStringLiteral("needs %1 px down, has %2").arg(wrapped.height()).arg(room.height());
        }
        return std::nullopt;
    }
    const int needed = WidestLine(metrics, caption.text);
    if (needed > room.width())
        return QStringLiteral("needs %1 px across, has %2").arg(needed).arg(room.width());
    const int lines = int(caption.text.count(QChar('\n'))) + 1;
    const int height = metrics.height() * lines;
    if (height > room.height() + metrics.descent())
        return QStringLiteral("needs %1 px down, has %2").arg(height).arg(room.height());
    return std::nullopt;
}

// The texts a chart draws (its legend's names, its axes' labels) are
// judged as a control's caption is, on the pixels, and besides: each must
// lie whole inside the chart, clear of every other text, and stand tall
// enough to be read (digits and capitals of the suite's smallest type
// reach 7 pixels).
constexpr int kLeastInkHeight = 7;
constexpr double kInkContrast = 3;

// The height of the ink standing out from the ground in an area.
int InkHeight(const QImage& image, const QRect& area, const QColor& ground)
{
    const QRect inside = area & image.rect();
    int top = -1;
    int bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ContrastRatio(QColor(image.pixel(x, y)), ground) >= kInkContrast) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

void JudgeChartTexts(QChartView* view, QWidget& screen, const QImage& image, qreal scale, const QString& screenName,
                     QStringList& faults)
{
    struct Text {
        QString shown;
        QRect box; // the text itself, in the screen
    };
    std::vector<Text> texts;
    const QRect viewport = ShownPart(view->viewport(), screen, view->viewport()->rect());
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible())
            continue;
        QString shown = text->toPlainText();
        shown.remove(QChar(0x200B)); // the marks that keep blank labels apart
        if (shown.trimmed().isEmpty())
            continue;
        const qreal margin = text->document()->documentMargin();
        const QRectF inScene = text->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
        const QRect box =
            view->mapFromScene(inScene).boundingRect().translated(view->viewport()->mapTo(&screen, QPoint(0, 0)));
        if (HiddenByAControlAbove(view, screen, box))
            continue;
        const QString who = QStringLiteral("%1: %2's text \"%3\"").arg(screenName, NameOf(view, screen), shown);
        QStringList wrong;
        if (shown.endsWith(QStringLiteral("...")) || shown.endsWith(QChar(0x2026)) || !viewport.contains(box)) {
            wrong << QStringLiteral("is cut");
        } else {
            const QRectF pixels(QPointF(box.topLeft()) * scale, QSizeF(box.size()) * scale);
            const InkOnGround read = ReadInk(image, pixels.toRect());
            if (read.ratio() < kLeastContrast)
                wrong << QStringLiteral("ink %1 on %2 (contrast %3)")
                             .arg(read.ink.name(), read.ground.name())
                             .arg(read.ratio(), 0, 'f', 2);
            const int height = int(InkHeight(image, pixels.toRect(), read.ground) / scale);
            if (height < kLeastInkHeight)
                wrong << QStringLiteral("is too small (%1 px tall)").arg(height);
        }
        for (const Text& other : texts) {
            if (other.box.intersects(box))
                wrong << QStringLiteral("overlaps \"%1\"").arg(other.shown);
        }
        texts.push_back({shown, box});
        if (!wrong.isEmpty())
            faults << who + QStringLiteral(": ") + wrong.join(QStringLiteral("; "));
    }
}

// The items of a menu bar: each on the bar, none kept behind the bar's
// extension button for want of room, and each in ink that reads on the bar.
QStringList MenuBarFaults(QMenuBar* bar, QWidget& screen, const QImage& image, qreal scale, const QString& screenName)
{
    QStringList faults;
    for (QAction* item : bar->actions()) {
        if (!item->isVisible() || item->isSeparator() || item->text().trimmed().isEmpty())
            continue;
        const QString who = QStringLiteral("%1: %2 \"%3\"")
                                .arg(screenName, NameOf(bar, screen), ShownText(item->text(), false).simplified());
        const QRect area = bar->actionGeometry(item);
        if (area.isEmpty() || !bar->rect().contains(area)) {
            faults << who + QStringLiteral(": is not shown (no room on the bar)");
            continue;
        }
        const QRect shown = ShownPart(bar, screen, area);
        const InkOnGround read =
            ReadInk(image, QRectF(QPointF(shown.topLeft()) * scale, QSizeF(shown.size()) * scale).toRect());
        if (item->isEnabled() && read.ratio() < kLeastContrast)
            faults << who + QStringLiteral(": ink %1 on %2 (contrast %3)")
                                .arg(read.ink.name(), read.ground.name())
                                .arg(read.ratio(), 0, 'f', 2);
    }
    return faults;
}

// One line per box whose text is not read as it stands: a box shows its
// whole text, or one wider than the box from its start with the whole text
// as its tip. Qt leaves the end of a text the program puts in in view, and
// a stored 32767 in a box for three digits would read 767.
QStringList BoxesShowingTextsCut(QWidget& screen, const QString& screenName)
{
    QStringList faults;
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        const QString text = box->displayText();
        if (!box->isVisibleTo(&screen) || InAChildWindow(box, screen) || ReadsWhole(*box))
            continue;
        QStringList wrong;
        if (!ShowsItsStart(*box))
            wrong << QStringLiteral("shows it from \"%1\"")
                         .arg(text.mid(box->cursorPositionAt(QPoint(0, box->height() / 2))));
        if (ShownToolTip(*box) != text)
            wrong << QStringLiteral("its tip is \"%1\"").arg(ShownToolTip(*box));
        if (!wrong.isEmpty())
            faults << QStringLiteral("%1: %2 \"%3\" is wider than the box and ")
                              .arg(screenName, NameOf(box, screen), text) +
                          wrong.join(QStringLiteral(", "));
    }
    return faults;
}

} // namespace

bool InAChildWindow(QWidget* control, QWidget& screen)
{
    for (QWidget* up = control->parentWidget(); up != nullptr && up != &screen; up = up->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(up))
            return true;
    }
    return false;
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

InkOnGround ReadInk(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb ground = 0xff000000u;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    InkOnGround read{QColor(ground), QColor(ground)};
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), read.ground);
        if (ratio > best) {
            best = ratio;
            read.ink = QColor(it.key());
        }
    }
    return read;
}

void ShowAtDeskSize(QWidget& window)
{
    window.resize(1280, 1024);
    QCoreApplication::processEvents();
}

std::string UnreadableTexts(QWidget& screen, const QString& screenName)
{
    // What the event loop does before the screen is first painted: Qt lays
    // out a chart just shown then, so a grab before it would judge a chart
    // whose axis labels are not placed yet, a picture no user sees.
    const QPointer<QWidget> shown(&screen);
    QCoreApplication::processEvents();
    if (!shown)
        return screenName.toStdString() + ": closed itself before it could be read\n";
    const qreal scale = screen.devicePixelRatioF();
    QImage image = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList faults;
    for (QWidget* control : screen.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&screen) || InAChildWindow(control, screen))
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            faults << MenuBarFaults(bar, screen, image, scale, screenName);
            continue;
        }
        const std::optional<ShownCaption> caption = CaptionOf(control);
        if (!caption)
            continue;
        const QString who =
            QStringLiteral("%1: %2 \"%3\"").arg(screenName, NameOf(control, screen), caption->text.simplified());
        QStringList wrong;
        const QRect textArea = ShownPart(control, screen, caption->textArea);
        if (!textArea.isEmpty() && HiddenByAControlAbove(control, screen, textArea))
            continue;
        if (textArea.isEmpty()) {
            wrong << QStringLiteral("is not shown");
        } else {
            const QRectF pixels(QPointF(textArea.topLeft()) * scale, QSizeF(textArea.size()) * scale);
            const InkOnGround read = ReadInk(image, pixels.toRect());
            // A control that is off may be greyed; it must still fit. A
            // locked value is read all the same.
            const bool judged = control->isEnabled() || qobject_cast<QLineEdit*>(control) != nullptr;
            if (judged && read.ratio() < kLeastContrast)
                wrong << QStringLiteral("ink %1 on %2 (contrast %3)")
                             .arg(read.ink.name(), read.ground.name())
                             .arg(read.ratio(), 0, 'f', 2);
            if (!Scrolls(control, screen)) {
                if (const auto overflow = Overflow(control, *caption, ShownPart(control, screen, caption->room)))
                    wrong << QStringLiteral("is cut (%1)").arg(*overflow);
            }
            const QRect ink = ShownPart(control, screen, InkArea(control, *caption));
            if (!ink.isEmpty()) {
                if (QWidget* surface = SurfacePartlyUnderInk(control, screen, ink))
                    wrong << QStringLiteral("runs into %1").arg(NameOf(surface, screen));
            }
        }
        if (!wrong.isEmpty())
            faults << who + QStringLiteral(": ") + wrong.join(QStringLiteral("; "));
    }
    for (QChartView* chart : screen.findChildren<QChartView*>()) {
        if (chart->isVisibleTo(&screen) && !InAChildWindow(chart, screen))
            JudgeChartTexts(chart, screen, image, scale, screenName, faults);
    }
    faults << LabelsCuttingNumbers(screen, screenName);
    // Qt's own maximum length cuts every text put into a box, the program's
    // as well as the user's: a stored 150 in a box of two would read 15.
    // The boxes keep their lengths for typing alone, shown or not.
    constexpr int kUncut = 32767;
    for (QLineEdit* line : screen.findChildren<QLineEdit*>()) {
        if (line->maxLength() < kUncut && !InAChildWindow(line, screen))
            faults << QStringLiteral("%1: %2 cuts every text put in to %3 characters")
                          .arg(screenName, NameOf(line, screen))
                          .arg(line->maxLength());
    }
    faults << BoxesShowingTextsCut(screen, screenName);
    return faults.isEmpty() ? std::string() : faults.join(QChar('\n')).toStdString() + "\n";
}

std::string UnreadableTextsInWindow(QWidget& screen, QWidget& window, const QString& screenName)
{
    const QPointer<QWidget> frame(&window);
    std::string faults = UnreadableTexts(screen, screenName);
    if (!frame)
        return faults + "frmParent: closed itself before it could be read\n";
    ShowAtDeskSize(window);
    if (!frame)
        return faults + "frmParent: closed itself before it could be read\n";
    return faults + UnreadableTexts(window, QStringLiteral("frmParent with ") + screenName);
}

std::string UnreadableTextsOfBoxesOver(QWidget& screen, const QString& screenName, const QString& message)
{
    const QString title = QStringLiteral("ZUV");
    ui::InformBox inform(message, title, ui::BoxIcon::Exclamation, &screen);
    ui::YesNoBox question(message, title, {QStringLiteral("DEMO.HLP"), 1000, QStringLiteral("Yes goes on.")}, &screen);
    std::string faults;
    for (QWidget* box : {static_cast<QWidget*>(&inform), static_cast<QWidget*>(&question)}) {
        box->show();
        QCoreApplication::processEvents();
        faults += UnreadableTexts(*box, QStringLiteral("%1's %2").arg(screenName, box->metaObject()->className()));
        box->hide();
    }
    return faults;
}

} // namespace zuv::test
