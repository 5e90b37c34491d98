// The setup's shared pieces.
#include "trainer/setup/wizard_screens.h"

#include "platform/ui/measures.h"
#include "platform/ui/picture_label.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/run_state.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace zuv::setup {

namespace {

// Places its window each time the window shows, when its size is final. A
// window manager places a window anew as it maps it, wherever the program
// moved it before; so the window's frame is moved to its place once more
// when the window is up, and the window manager follows that move.
class AlonePlacer : public QObject {
public:
    AlonePlacer(QWidget* window, AlonePlace place) : QObject(window), window_(window), place_(place) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            if (const std::optional<QPoint> at = framePlace())
                window_->move(*at);
            QTimer::singleShot(0, this, [this] {
                const std::optional<QPoint> at = framePlace();
                if (at && window_->isVisible() && window_->windowHandle() != nullptr)
                    window_->windowHandle()->setFramePosition(*at);
            });
        }
        return false;
    }

private:
    // Where the window's frame goes on the screen that shows it.
    std::optional<QPoint> framePlace() const
    {
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return std::nullopt;
        const QRect area = screen->availableGeometry();
        if (place_ == AlonePlace::TopLeft)
            return area.topLeft();
        return area.center() - QRect(QPoint(0, 0), window_->frameGeometry().size()).center();
    }

    QWidget* window_;
    AlonePlace place_;
};

} // namespace

QLabel* MakeSetupPicture(QWidget* parent, const QString& name, const std::filesystem::path& file, int leftTwips,
                         int topTwips)
{
    auto* label = ui::named(new ui::PictureLabel(QString::fromStdString(file.string()), parent), name);
    label->setGeometry(QRect(QPoint(ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips)), label->pictureSize()));
    return label;
}

std::filesystem::path SetupDatabasePath(const trainer::RunState& run)
{
    return run.file(trainer::kMasterDatabase);
}

QString UnreadableMessage(const QString& what, const std::filesystem::path& database, const QString& consequence,
                          const QString& reason)
{
    return QStringLiteral("%1 could not be read from %2, so %3.\n\n%4")
        .arg(what, QString::fromStdString(database.filename().string()), consequence, reason);
}

ScreenSeat ScreenSeat::InMainWindow(trainer::RunState& run)
{
    return {SetupDatabasePath(run), &run};
}

ScreenSeat ScreenSeat::Alone(std::filesystem::path database)
{
    return {std::move(database), nullptr};
}

bool ScreenSeat::returnsToAnalysis() const
{
    return run_ != nullptr && run_->gReturnToAnalysis == 1;
}

void SeatAloneWindow(ui::Screen& screen, const QString& caption, AlonePlace place)
{
    // With the system menu a close box asks for, so both ways below give
    // the window the same flags.
    const Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint;
    // A screen whose window is not made yet takes its flags as they are:
    // setWindowFlags would seat it anew, and under the screen's style sheet
    // that works out the look of every control on it once more, a good part
    // of the time before the window first shows.
    if (screen.testAttribute(Qt::WA_WState_Created) || screen.parentWidget() != nullptr)
        screen.setWindowFlags(flags);
    else
        screen.overrideWindowFlags(flags);
    screen.setWindowTitle(caption);
    screen.installEventFilter(new AlonePlacer(&screen, place));
}

QMenuBar* AddEndMenu(ui::Screen& screen, std::function<bool()> mayEnd)
{
    auto* bar = ui::named(new QMenuBar(&screen), "MenuBar");
    bar->setNativeMenuBar(false);
    // A window's menu bar in light colours, not in the screen's black.
    QPalette light = bar->palette();
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::Button, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::ButtonText, Qt::black);
    // END held back until the screen allows it shows so.
    light.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    light.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    bar->setPalette(light);
    bar->setAutoFillBackground(true);
    // And in a window menu's font, kept when the screen hands its own font
    // to its controls: a taller font than the one the bar's height is
    // worked out in below would leave END no room and hide it behind the
    // bar's extension button.
    bar->setFont(QApplication::font(bar));
    QAction* end = bar->addAction(QStringLiteral("END"));
    end->setObjectName(QStringLiteral("mnuEnd"));
    const int height = bar->sizeHint().height();
    for (QWidget* child : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != bar)
            child->move(child->x(), child->y() + height);
    }
    screen.setFixedSize(screen.width(), screen.height() + height);
    bar->setGeometry(0, 0, screen.width(), height);
    QObject::connect(end, &QAction::triggered, &screen, [&screen, mayEnd = std::move(mayEnd)] {
        if (mayEnd && !mayEnd())
            return;
        ui::ScreenHost& host = screen.host();
        ui::Services& services = host.services();
        // What could not be stored stays on the screen: the program ends
        // only over what it has stored.
        if (!host.leave(screen, "click [END]"))
            return;
        services.end.end(0);
    });
    return bar;
}

} // namespace zuv::setup
