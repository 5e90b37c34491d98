// The settings tool fixture.
#include "tool_fixture.h"

#include "platform/db/recordset.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace zuv::tools::test {

namespace {

// Moves each window that shows to the middle of its screen as soon as the
// program is back in its event loop, before anything the program itself
// asked for in that loop.
class CentringWindowManager : public QObject {
protected:
    // Returning false lets every event, Show included, still reach its window. The move is posted
    // with a zero timer, so it runs only once the event loop is reached. The QPointer skips the
    // move if the window was deleted in the meantime, and a window with no native handle is
    // skipped as well.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window != nullptr && window->isWindow()) {
            QTimer::singleShot(0, this, [window = QPointer<QWidget>(window)] {
                if (window == nullptr || window->windowHandle() == nullptr)
                    return;
                // The frame's centre is moved onto the centre of the free area. On a 1920x1080
                // area at 0,0 with a 400x300 frame, the centres are (959,539) and (199,149), so
                // the frame goes to (760,390).
                const QRect area = window->screen()->availableGeometry();
                window->windowHandle()->setFramePosition(area.center() -
                                                         QRect(QPoint(0, 0), window->frameGeometry().size()).center());
            });
        }
        return false;
    }
};

} // namespace

// Every tool test starts with setup finished; a fixture that needs another state calls
// setSetupState again after this.
ToolRun::ToolRun()
{
    setSetupState("AlreadyDone");
}

void ToolRun::setSetupState(const basic::Variant& thigh)
{
    db::Database db = temp();
    db::Recordset rs = db.openRecordset("sokutei");
    rs.moveFirst();
    rs.edit();
    rs.setField("Thigh", thigh);
    rs.update();
}

bool ToolRun::open(const ToolDefinition& tool)
{
    // Any earlier tool is replaced. Events are settled before the result is returned, so the
    // tool's first window is already loaded.
    tool_ = std::make_unique<SettingsTool>(scripted_.services(), tool, folder_.path());
    const bool opened = tool_->open();
    settle();
    return opened;
}

db::Database ToolRun::temp()
{
    return db::Database::open(folder_.file("temp.mdb"));
}

ui::Screen* ToolRun::current() const
{
    // The last loaded screen is the top one. This throws instead of returning null, so a test
    // fails clearly when the tool has no window left.
    const QStringList loaded = tool_->host().loadedScreens();
    if (loaded.isEmpty())
        throw std::logic_error("The tool shows no window");
    return tool_->host().screen(loaded.back());
}

QString ToolRun::currentName() const
{
    const QStringList loaded = tool_->host().loadedScreens();
    // Returns an empty name where current() would throw.
    return loaded.isEmpty() ? QString() : loaded.back();
}

void ToolRun::click(const char* buttonName)
{
    control<QPushButton>(QString::fromUtf8(buttonName))->click();
    settle();
}

void ToolRun::chooseEnd()
{
    control<QAction>(QStringLiteral("mnuEnd"))->trigger();
    settle();
}

void ToolRun::closeWindow()
{
    current()->close();
    settle();
}

void ToolRun::placeWindowsAsAWindowManager()
{
    windowManager_ = std::make_unique<CentringWindowManager>();
    // An application-wide filter sees the Show of every window; windowManager_ keeps it alive for
    // the rest of the test.
    QCoreApplication::instance()->installEventFilter(windowManager_.get());
}

QPoint ToolRun::screenTopLeft()
{
    return QGuiApplication::primaryScreen()->availableGeometry().topLeft();
}

void ToolRun::settle()
{
    // processEvents does not deliver deferred deletes, so they are flushed on their own. Events
    // are then processed again for whatever those deletions posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace zuv::tools::test
