// The intake screens' look and moves.
#include "trainer/common/screen_look.h"

#include "platform/basic/conversions.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/main_window.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

#include <cmath>

namespace zuv::common {

namespace {

// Gives the child window that comes to hold the screen its border: the
// main window holds it in a scroll area inside that child window.
class ChildWindowBorder : public QObject {
public:
    ChildWindowBorder(QObject* screen, Qt::WindowFlags flags) : QObject(screen), flags_(flags) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ParentChange)
            return false;
        for (QWidget* up = static_cast<QWidget*>(watched)->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* child = qobject_cast<QMdiSubWindow*>(up)) {
                child->setWindowFlags(flags_);
                break;
            }
        }
        return false;
    }

private:
    Qt::WindowFlags flags_;
};

// Keeps the screen's font on every control that has none of its own. Once a
// screen with a style sheet is placed in a window, Qt hands its controls the
// application's font instead of the screen's; captions sized in the
// screen's font then no longer fit. Each control without a font of its own
// is given its parent's again before the screen shows.
class FontKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            handDown(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void handDown(QWidget* parent)
    {
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            if (!child->testAttribute(Qt::WA_SetFont) || child->property(kHandedDown).toBool()) {
                child->setFont(parent->font());
                child->setProperty(kHandedDown, true);
            }
            handDown(child);
        }
    }
    static constexpr const char* kHandedDown = "zuvFontHandedDown";
};

// Marks the screen's own controls, those there now and those made later at
// any depth, so the screen's look reaches them and nothing else. A style
// sheet reaches every widget below the one that carries it, a dialog or
// message box opened over the screen too, since such a box takes the
// screen as its parent: unmarked, its texts would come out in the screen's
// ink on the box's light ground. A window below the screen is never marked,
// nor anything in it.
class OwnControls : public QObject {
public:
    explicit OwnControls(QWidget& screen) : QObject(&screen) { markBelow(&screen); }

    static constexpr const char* kProperty = "zuvScreenControl";

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A control is announced to its parent while it is being made, so
        // it carries the mark before its look is first worked out.
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
                mark(static_cast<QWidget*>(child));
        }
        return false;
    }

private:
    void markBelow(QWidget* parent)
    {
        parent->installEventFilter(this);
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                mark(child);
        }
    }
    void mark(QWidget* control)
    {
        control->setProperty(kProperty, true);
        markBelow(control);
    }
};

} // namespace

void SetChildWindowBorder(ui::Screen& screen, Qt::WindowFlags flags)
{
    screen.installEventFilter(new ChildWindowBorder(&screen, flags));
}

void SetUpIntakeScreen(ui::Screen& screen, int widthTwips, int heightTwips, double fontPoints)
{
    SetChildWindowBorder(screen, Qt::FramelessWindowHint);
    screen.setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
    screen.setFont(ui::screenFont(QStringLiteral("Times New Roman"), fontPoints));
    SetScreenLook(screen, Qt::white, Qt::black);
}

void SetScreenLook(QWidget& screen, const QColor& ink, const QColor& ground)
{
    screen.setAutoFillBackground(true);
    QPalette palette = screen.palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, ink);
    screen.setPalette(palette);
    screen.installEventFilter(new FontKeeper(&screen));
    new OwnControls(screen);
    // Under a style sheet Qt draws a caption in the application's text
    // colour, not in the colour its screen's palette hands down: the ink is
    // therefore written in the sheet, and a control's own colour goes in
    // its own sheet (SetTextColour), which wins over the screen's. An entry
    // or list box that is off keeps dark text on its light ground: a locked
    // value must still be read, not fade to the faint grey Qt gives it.
    // Every selector names the mark of the screen's own controls (%3).
    screen.setStyleSheet(
        // A frame is opaque in the screen's ground, as frames always were:
        // where one lies over a picture (the analysis screen's body map) its
        // texts stand on the ground, not on the picture.
        QStringLiteral("QLabel%3, QCheckBox%3, QRadioButton%3, QGroupBox%3 { color: %1; }"
                       "QGroupBox%3 { background: %2; background-clip: margin; }"
                       "QLabel%3:disabled, QCheckBox%3:disabled, QRadioButton%3:disabled, QGroupBox%3:disabled"
                       " { color: #808080; }"
                       "QLineEdit%3:disabled, QComboBox%3:disabled { color: black; }"
                       "QRadioButton%3::indicator, QCheckBox%3::indicator { width: 7px; height: 7px; padding: 2px;"
                       " border: 2px solid %1; background: %2; }"
                       "QRadioButton%3::indicator { border-radius: 7px; }"
                       "QCheckBox%3::indicator:checked { background: %1; background-clip: content; }"
                       "QRadioButton%3::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,"
                       " fx: 0.5, fy: 0.5, stop: 0 %1, stop: 0.62 %1, stop: 0.68 %2, stop: 1 %2); }"
                       "QRadioButton%3::indicator:disabled, QCheckBox%3::indicator:disabled { border-color: #808080; }"
                       "QCheckBox%3::indicator:checked:disabled { background: #808080; }")
            .arg(ink.name(), ground.name(),
                 QStringLiteral("[%1=\"true\"]").arg(QLatin1String(OwnControls::kProperty))));
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(ui::twipsRect(left, top, width, height));
}

QColor InkOn(const QColor& ground)
{
    // Relative luminance as legibility guidelines weigh it; black reads best
    // on a ground lighter than this, where both inks contrast equally.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance =
        0.2126 * linear(ground.redF()) + 0.7152 * linear(ground.greenF()) + 0.0722 * linear(ground.blueF());
    constexpr double kEqualContrast = 0.179;
    return luminance >= kEqualContrast ? QColor(Qt::black) : QColor(Qt::white);
}

QLabel* MakeTitle(QWidget* parent, const char* name, const QString& caption, double points)
{
    auto* title = ui::named(new ui::Label(caption, parent), QString::fromUtf8(name));
    title->setFont(ui::screenFont(QStringLiteral("Times New Roman"), points, true, true));
    SetTextColour(title, kTitleOlive);
    return title;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = ui::named(new QGroupBox(caption, parent), QString::fromUtf8(name));
    frame->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25, true));
    // The caption sits on the frame's line, as on the old screens, and the
    // line is grey so the black screen keeps its calm. Its captions are the
    // screen's: in its ink, greyed while the frame is off.
    frame->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid #808080; margin-top: 0.6em; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
    return frame;
}

QLineEdit* MakeEntryBox(QWidget* parent, const char* name, int length, double points)
{
    auto* box = ui::named(new QLineEdit(parent), QString::fromUtf8(name));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::showFromStart(box);
    LimitTyping(box, length);
    box->setFont(ui::screenFont(QStringLiteral("Times New Roman"), points, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

void FitDigits(QLineEdit* box, int digits)
{
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    // Qt keeps a pixel beside the text for the caret.
    const int needed = widest * digits + 1;
    const int room = ui::textRoom(*box);
    if (room < needed)
        box->resize(box->width() + needed - room, box->height());
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = ui::named(new QCheckBox(caption, parent), name);
    // The caption in the screen's ink, the indicator the screen's.
    return box;
}

QPushButton* MakeNavigationButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = ui::named(new QPushButton(caption, parent), QString::fromUtf8(name));
    button->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25, true));
    button->setAutoDefault(false);
    return button;
}

QString StoredNumberText(double number)
{
    return QString::fromStdString(basic::Str(number)).trimmed();
}

void WriteInstruction(const ui::Screen& screen, const QString& sentence)
{
    if (trainer::frmParent* window = trainer::frmParent::of(screen))
        window->setInstruction(sentence);
}

bool IsMainWindowClosing(const ui::Screen& screen)
{
    trainer::frmParent* window = trainer::frmParent::of(screen);
    return window != nullptr && window->direction() == QStringLiteral("Back");
}

void GoToScreen(ui::Screen& from, const QString& next)
{
    ui::ScreenHost& host = from.host();
    ui::Services& services = host.services();
    const QString current = from.screenName();
    // A screen whose save fails stays, with what was typed on it, until the
    // user has made room and clicks again. A screen saves into the file its
    // run writes now: the day's working copy, or temp.mdb on the training-only
    // run.
    constexpr std::string_view retry = "click the same button";
    const trainer::frmParent* window = trainer::frmParent::of(from);
    const trainer::FailureAdvice advice = window != nullptr && window->run() != nullptr
                                              ? trainer::FailureAdviceFor(*window->run())
                                              : trainer::WorkingCopyFailureAdvice;
    try {
        if (!host.leave(from, retry))
            return;
    } catch (const std::exception&) {
        ui::UnstoredChange("Today's entries on this screen could not be saved.", advice).tell(services.messages, retry);
        return;
    }
    QString failure;
    try {
        host.load(next);
        return;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // The screen that was left comes back with what it saved, so the main
    // window is never left empty and the day goes on from where it stood.
    try {
        host.load(current);
    } catch (const std::exception&) {
        services.messages.inform(QStringLiteral("The next screen could not be opened, so ZUV ends.\n\n") + failure, {},
                                 ui::BoxIcon::Critical);
        services.end.end(1);
        return;
    }
    services.messages.inform(QStringLiteral("The next screen could not be opened.\n\n") + failure, {},
                             ui::BoxIcon::Critical);
}

} // namespace zuv::common
