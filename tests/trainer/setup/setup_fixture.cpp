// The setup test run.
#include "setup_fixture.h"
#include "tests/support/event_wait.h"

#include "platform/db/recordset.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/setup/setup_screens.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <filesystem>

namespace zuv::setup::test {

// run_ is given the folder's path, and folder_ is initialised before it, so the copy and the
// database names refer to this test's own folder.
SetupRun::SetupRun() : run_(folder_.path())
{
    // START made the day's working copy before the setup began; the setup
    // must leave it alone.
    std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    // The screens treat 123.mdb as the day's working copy and temp.mdb as the master, so the tests
    // can tell a setup write from a working-copy write.
    run_.gDatabaseName = "123.mdb";
    run_.gMasterDatabaseName = "temp.mdb";
}

// The stand-alone host is destroyed before the main host, then settle() runs the deletions they
// posted, before the folder goes away.
SetupRun::~SetupRun()
{
    aloneHost_.reset();
    host_.reset();
    settle();
}

// Built on first use with the setup screens registered and defined against run_; later calls reuse
// the same host.
ui::ScreenHost& SetupRun::host()
{
    if (!host_) {
        host_ = std::make_unique<ui::ScreenHost>(
            ui::Services{messages_, scripted_.starter, scripted_.end, scripted_.sound, scripted_.printer});
        trainer::ScreenRegistry registry;
        RegisterSetupScreens(registry);
        registry.defineIn(*host_, run_);
    }
    return *host_;
}

// Grabs the screen as drawn and counts the pixels in the area whose lightness is above 60; QRect's
// bottom and right edges are inclusive, so the loops include them.
int SetupRun::litPixels(QWidget* screen, const QRect& area)
{
    const QImage drawn = screen->grab().toImage();
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            lit += drawn.pixelColor(x, y).lightness() > 60 ? 1 : 0;
    }
    return lit;
}

db::Database SetupRun::master()
{
    return db::Database::open(folder_.file("temp.mdb"));
}
db::Database SetupRun::working()
{
    return db::Database::open(folder_.file("123.mdb"));
}

// Goes through host() so the main host exists before its frame is used; a window that fails to
// become active is recorded as a failure, but the screen is still returned.
ui::Screen* SetupRun::load(const QString& name)
{
    ui::Screen* screen = host().load(name);
    QWidget* window = host_->frame();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, zuv::test::kEventBoundMs));
    return screen;
}

// The first call copies temp.mdb to chosen.mdb and builds a second host whose screens use that
// copy; chosen() reopens it for checks.
ui::Screen* SetupRun::loadAlone(const QString& name)
{
    if (!aloneHost_) {
        std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("chosen.mdb"),
                                   std::filesystem::copy_options::overwrite_existing);
        aloneHost_ = std::make_unique<ui::ScreenHost>(
            ui::Services{messages_, scripted_.starter, scripted_.end, scripted_.sound, scripted_.printer});
        DefineAloneSettingsScreens(*aloneHost_, folder_.file("chosen.mdb"));
    }
    ui::Screen* screen = aloneHost_->load(name);
    screen->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen, zuv::test::kEventBoundMs));
    return screen;
}

db::Database SetupRun::chosen()
{
    return db::Database::open(folder_.file("chosen.mdb"));
}

void SetupRun::chooseEnd()
{
    current()->control<QAction>(QStringLiteral("mnuEnd"))->trigger();
    settle();
}

// Once the stand-alone host exists, its most recently loaded screen is current; otherwise the
// newest main-host screen other than frmParent is. A logic_error is thrown when none is loaded.
ui::Screen* SetupRun::current() const
{
    if (aloneHost_) {
        const QStringList loaded = aloneHost_->loadedScreens();
        if (loaded.isEmpty())
            throw std::logic_error("No screen is loaded");
        return aloneHost_->screen(loaded.back());
    }
    const QStringList loaded = host_->loadedScreens();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it != QStringLiteral("frmParent"))
            return host_->screen(*it);
    }
    throw std::logic_error("No screen is loaded");
}

QString SetupRun::currentName() const
{
    return current()->screenName();
}

trainer::frmParent& SetupRun::mainWindow() const
{
    return *qobject_cast<trainer::frmParent*>(host_->frame());
}

bool SetupRun::yellow(int configIndex) const
{
    return trainer::frmParent::isPaintedYellow(mainWindow().stepLabel({"lblConfigMenu", configIndex}));
}

// Focuses the box and types after whatever it already holds; an empty text types nothing.
void SetupRun::type(const char* boxName, const char* text)
{
    QLineEdit* target = box(boxName);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, QString::fromUtf8(text));
}

// Settles after the click, so any screen the click replaced is deleted before the test looks at
// the screens again.
void SetupRun::click(const char* buttonName)
{
    QTest::mouseClick(button(buttonName), Qt::LeftButton);
    settle();
}

// Runs the pending deferred deletions first, then every other posted event.
void SetupRun::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace zuv::setup::test
