// Reading back how a typed text is shown.
#include "tests/support/shown_text.h"

#include "platform/ui/chart.h"

#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTimer>

namespace zuv::test {

bool DrawnAsTyped(QLabel& label)
{
    const QImage shown = label.grab().toImage();
    const Qt::TextFormat format = label.textFormat();
    // Setting the format lays the same text out again in it.
    label.setTextFormat(Qt::PlainText);
    const QImage plain = label.grab().toImage();
    label.setTextFormat(format);
    return shown == plain;
}

bool ShowsWhole(const QLineEdit& box)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
    const QRect room = box.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
                           .marginsRemoved(box.textMargins())
                           .adjusted(2, 0, -2, 0);
    return box.fontMetrics().horizontalAdvance(box.text()) <= room.width();
}

bool ShowsItsStart(QLineEdit& box)
{
    box.grab();
    return box.cursorPositionAt(QPoint(0, box.height() / 2)) == 0;
}

bool ReadsWhole(QLineEdit& box)
{
    return ShowsWhole(box) || (ShowsItsStart(box) && ShownToolTip(box) == box.displayText());
}

QString BoxTextDrawnAsTyped(const std::function<void()>& act)
{
    QString shown;
    // Queued before the act, it runs in the box's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label != nullptr && DrawnAsTyped(*label))
                shown = label->text();
            box->accept();
        }
    });
    act();
    return shown;
}

QString ShownToolTip(const QWidget& control)
{
    // Qt's tooltip takes a text that looks like markup as markup.
    const QString tip = control.toolTip();
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

QStringList DrawnChartTexts(ui::Chart& chart)
{
    if (!chart.isUpToDate())
        chart.refresh();
    // The legend lays its names out from the event loop.
    QCoreApplication::processEvents();
    QStringList texts;
    for (QGraphicsItem* item : chart.qtChart()->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts << text->toPlainText();
    }
    return texts;
}

} // namespace zuv::test
