// Judging the numbers a screen's labels show.
#include "tests/support/whole_numbers.h"

#include "tests/support/readable_texts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace zuv::test {

namespace {

const QRegularExpression kNumber(QStringLiteral("\\d+(?:[.,]\\d+)*"));

QStringList NumbersIn(const QString& text)
{
    QStringList numbers;
    for (auto it = kNumber.globalMatch(text); it.hasNext();)
        numbers << it.next().captured();
    return numbers;
}

// The width the label gives its text, cut by every parent that holds it
// (a frame that ends shows no more of the label).
int Room(QLabel* label, QWidget& screen)
{
    QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
    room.translate(label->mapTo(&screen, QPoint(0, 0)));
    for (QWidget* up = label->parentWidget(); up != nullptr && up != &screen; up = up->parentWidget())
        room &= QRect(up->mapTo(&screen, QPoint(0, 0)), up->size());
    return room.width();
}

// What a one-line label needs across, or a wrapping label for its widest
// word: a number is never broken over two lines.
int Needed(const QLabel* label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList pieces = label->wordWrap() ? label->text().split(QRegularExpression(QStringLiteral("\\s+")))
                                                 : label->text().split(QChar('\n'));
    int needed = 0;
    for (const QString& piece : pieces) {
        if (kNumber.match(piece).hasMatch())
            needed = std::max(needed, metrics.horizontalAdvance(piece));
    }
    return needed;
}

} // namespace

QStringList LabelsCuttingNumbers(QWidget& screen, const QString& screenName)
{
    QStringList faults;
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&screen) || InAChildWindow(label, screen) || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText)
            continue;
        const QString text = label->text();
        const QStringList numbers = NumbersIn(text);
        if (numbers.isEmpty())
            continue;
        const QString who = QStringLiteral("%1: %2 \"%3\"").arg(screenName, label->objectName(), text.simplified());
        const QString trimmed = text.trimmed();
        if (trimmed.endsWith(QChar(0x2026)) || trimmed.endsWith(QStringLiteral("..."))) {
            // A fitted text ends so where it lost its end; its tooltip holds
            // the whole text.
            const QStringList whole = NumbersIn(label->toolTip());
            if (whole.size() > 0 && whole != numbers)
                faults << who + QStringLiteral(": shows its number cut (the whole text: \"%1\")").arg(label->toolTip());
            else if (const QString before = trimmed.chopped(trimmed.endsWith(QChar(0x2026)) ? 1 : 3);
                     !before.isEmpty() && before.back().isDigit())
                faults << who + QStringLiteral(": ends its number in an ellipsis");
        }
        const int needed = Needed(label);
        const int room = Room(label, screen);
        if (needed > room)
            faults << who + QStringLiteral(": cuts its number (needs %1 px across, has %2)").arg(needed).arg(room);
    }
    return faults;
}

} // namespace zuv::test
