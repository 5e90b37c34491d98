// The sheets' look and their moves through the main window.
#include "trainer/sheets/sheet_look.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/end_screen.h"
#include "trainer/frame/main_window.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace zuv::sheets {

void SetUpSheet(ui::Screen& screen, const QString& caption, int widthTwips, int heightTwips)
{
    screen.setWindowTitle(caption);
    // A fixed title bar with the caption and no buttons.
    common::SetChildWindowBorder(screen, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    screen.setFont(ui::screenFont(QStringLiteral("Times New Roman"), 9));
    common::SetScreenLook(screen, Qt::black, Qt::white);
    // The size is fixed: the twips given are converted to pixels once, so the sheet keeps that
    // size.
    screen.setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
}

QPushButton* SetUpTransferDialog(QWidget& dialog, const QString& caption, const QString& buttonName,
                                 const QString& direction)
{
    dialog.setWindowTitle(caption);
    dialog.setFixedSize(ui::twipsToPixels(4800), ui::twipsToPixels(2700));
    // The direction text, white on navy, is the dialog's picture, above the Convert button. The
    // dialog itself is fixed at 4800 by 2700 twips.
    auto* picture = MakeLabel(&dialog, QStringLiteral("Image1"), direction, 16, true);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; }"));
    PlaceTwips(picture, 240, 240, 4320, 1200);
    QPushButton* button = MakeButton(&dialog, buttonName, QStringLiteral("Convert"), 12);
    PlaceTwips(button, 1560, 1680, 1680, 600);
    // Moves the dialog so its centre meets the centre of the primary screen's free area. With no
    // primary screen, it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, double points, bool bold, bool italic)
{
    auto* label = new ui::Label(caption, parent);
    label->setObjectName(name);
    label->setFont(ui::screenFont(QStringLiteral("Times New Roman"), points, bold, italic));
    return label;
}

QLabel* MakeNumberLabel(QWidget* parent, const QString& name, double points, bool bold)
{
    QLabel* label = MakeLabel(parent, name, {}, points, bold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::fitTypeToText(label);
    return label;
}

QFrame* MakeBox(QWidget* parent, const QString& name, const QColor& border, int widthPixels)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    // The border width is in pixels, not twips, and the colour goes in by its #rrggbb name. The
    // inside stays transparent, and clicks pass through the box to whatever lies beneath it.
    box->setStyleSheet(QStringLiteral("QFrame { border: %1px solid %2; background: transparent; }")
                           .arg(QString::number(widthPixels), border.name()));
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, double points)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ui::screenFont(QStringLiteral("Times New Roman"), points));
    return button;
}

namespace {

// Whether the text fits the label's room in this font: on one line, or for
// a wrapping label within its height.
bool TextFits(const QLabel* label, const QFont& font, const QString& text)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(font);
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) <= room.width();
    // A wrapping label's text is laid out at the room's width with a very large height, so only
    // the height it needs is compared with the room's.
    return metrics.boundingRect(QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, text)
               .height() <= room.height();
}

// The text cut to the width with "..." at its end, where the cut never
// falls inside or right after a number: a name ending "Kim 2024" reads
// "Kim ...", never "Kim 20..." (another number) or "Kim 2024..." (a number
// that may go on).
QString ElidedBeforeANumber(const QFontMetrics& metrics, const QString& text, int width)
{
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    if (elided == text)
        return text;
    // A position is in a number when it holds a digit, or a point or comma with a digit right
    // after it. A position past the end is not.
    auto inNumber = [&text](qsizetype at) {
        return at < text.size() && (text[at].isDigit() || ((text[at] == QChar('.') || text[at] == QChar(',')) &&
                                                           at + 1 < text.size() && text[at + 1].isDigit()));
    };
    // The elided text ends in its ellipsis character, so kept starts as the count of characters
    // kept from text. For "Kim 2024" cut to "Kim 20…", kept goes from 6 back over '0' and '2' to
    // 4, giving "Kim …". A text that is all number shows only the ellipsis.
    qsizetype kept = elided.size() - 1;
    while (kept > 0 && inNumber(kept - 1))
        --kept;
    return text.left(kept) + elided.back();
}

} // namespace

void SetFittedText(QLabel* label, const QString& text)
{
    constexpr const char* kDesignPoints = "designPoints";
    // The first call stores the label's font size, so later texts shrink from the design size and
    // not from a size an earlier text left.
    if (!label->property(kDesignPoints).isValid())
        label->setProperty(kDesignPoints, label->font().pointSizeF());
    const double design = label->property(kDesignPoints).toDouble();
    QFont font = label->font();
    // Tries sizes 0.25 points apart: a 12-point label tries 12, 11.75 and so on down to 8. When
    // none fits, the font stays at 8.
    for (double points = design; points >= design * 2 / 3; points -= 0.25) {
        font.setPointSizeF(points);
        if (TextFits(label, font, text))
            break;
    }
    label->setFont(font);
    const QString shown =
        label->wordWrap() ? text : ElidedBeforeANumber(QFontMetrics(font), text, label->contentsRect().width());
    label->setText(shown);
    // The tooltip holds the whole text only when the text was cut or still does not fit. Otherwise
    // the tooltip is cleared.
    ui::setPlainToolTip(label, shown == text && TextFits(label, font, text) ? QString() : text);
}

void AddSheetFooter(QWidget* page, int top)
{
    auto* logo = MakeLabel(page, QStringLiteral("Image2"), QStringLiteral("ZUV"), 18, true, true);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("QLabel { color: white; background: #000080; }"));
    PlaceTwips(logo, 420, top, 915, 675);
    auto* line = MakeLabel(page, QStringLiteral("Label4(1)"),
                           QStringLiteral("ZUV - personal weight-training and nutrition adviser"), 12, true, true);
    PlaceTwips(line, 1455, top + 45, 7000, 400);
}

void FinishDay(ui::Screen& from)
{
    // The host is fetched before `from` is unloaded, and `from` is not used after its unload. The
    // end screen is loaded last.
    ui::ScreenHost& host = from.host();
    host.unload(QString::fromUtf8(trainer::kMainWindowName));
    host.unload(&from);
    host.load(QString::fromUtf8(trainer::kEndScreenName));
}

} // namespace zuv::sheets

#include "platform/basic/variant.h"

#include <QPixmap>

namespace zuv::sheets {

QString FieldCaption(const basic::Variant& value)
{
    // No value gives an empty caption, and stored text is shown unchanged. Anything else is shown
    // as a number of up to seven significant digits, or, when it does not convert to a number, as
    // its own text.
    if (value.isNullOrEmpty())
        return {};
    if (const std::string* text = value.stringIf())
        return QString::fromStdString(*text);
    try {
        return QString::number(value.toDouble(), 'g', 7);
    } catch (const std::exception&) {
        return QString::fromStdString(value.toString());
    }
}

QLabel* MakePictureBox(QWidget* parent, const QString& name)
{
    auto* box = new ui::Label(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

void ShowPicture(QLabel* box, const QString& file)
{
    // An empty file name or a file that does not load clears the box. A picture is scaled to the
    // box's current size, keeping its proportions, so the box must be sized first.
    const QPixmap picture = file.isEmpty() ? QPixmap() : QPixmap(file);
    if (picture.isNull()) {
        box->clear();
        return;
    }
    box->setPixmap(picture.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace zuv::sheets
