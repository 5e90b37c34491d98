// The intake test day.
#include "intake_fixture.h"
#include "tests/support/event_wait.h"

#include "platform/db/recordset.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/intake/intake_screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <filesystem>

namespace zuv::intake::test {

// Each test overwrites "123.mdb" with the shipped "temp.mdb", so it starts from a fresh working
// copy, and names the two files in the run state.
IntakeDay::IntakeDay() : run_(folder_.path())
{
    std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    run_.gDatabaseName = "123.mdb";
    run_.gMasterDatabaseName = "temp.mdb";
}

ui::ScreenHost& IntakeDay::host()
{
    // The host is built on first use, so a test can set useRealSound_ before its first load; later
    // changes to that flag have no effect.
    if (!host_) {
        ui::SoundPlayer& sound = useRealSound_ ? static_cast<ui::SoundPlayer&>(realSound_) : scripted_.sound;
        host_ = std::make_unique<ui::ScreenHost>(
            ui::Services{messages_, scripted_.starter, scripted_.end, sound, scripted_.printer});
        trainer::ScreenRegistry registry;
        RegisterIntakeScreens(registry);
        // The intake screens are registered and defined in the host against this fixture's run
        // state.
        registry.defineIn(*host_, run_);
    }
    return *host_;
}

IntakeDay::~IntakeDay()
{
    // The host goes before settle, so the deferred deletions of its screens are processed while
    // the fixture's services still exist.
    host_.reset();
    settle();
}

db::Database IntakeDay::working()
{
    // Opens a new connection on each call, so a test can read what the screens saved.
    return db::Database::open(folder_.file("123.mdb"));
}

void IntakeDay::setUnits(const char* weight, const char* length, const char* temperature)
{
    db::Database db = working();
    db::Recordset settings = db.openRecordset("27");
    settings.moveFirst();
    settings.edit();
    settings.setField("WMeasure", weight);
    settings.setField("LMeasure", length);
    settings.setField("Tempmeasure", temperature);
    settings.update();
    // Only "g" clears gWeightInPounds and only "cm" clears gLengthInInches; any other text sets
    // them to 1.
    run_.gWeightInPounds = std::string_view(weight) == "g" ? 0 : 1;
    run_.gLengthInInches = std::string_view(length) == "cm" ? 0 : 1;
}

void IntakeDay::addConditionRow(basic::Date date, double temp, double pulse, double weight, double waist)
{
    db::Database db = working();
    db::Recordset rows = db.openRecordset("3");
    rows.addNew();
    rows.setField("Date", date);
    rows.setField("Temp", temp);
    rows.setField("Pulse", pulse);
    rows.setField("Weight", weight);
    rows.setField("Waist", waist);
    rows.update();
}

// Only the chest varies between rows; biceps, thigh and fat ratio are fixed values.
void IntakeDay::addBodySizeRow(basic::Date date, double chest)
{
    db::Database db = working();
    db::Recordset rows = db.openRecordset("33");
    rows.addNew();
    rows.setField("Date", date);
    rows.setField("Chest", chest);
    rows.setField("Biceps", 30.0);
    rows.setField("Thigh", 55.0);
    rows.setField("FatRatio", 18.0);
    rows.update();
}

ui::Screen* IntakeDay::load(const QString& name)
{
    ui::Screen* screen = host().load(name);
    QWidget* window = host_->frame();
    window->activateWindow();
    // A window that fails to become active in time fails the test, but the screen is still
    // returned.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, zuv::test::kEventBoundMs));
    return screen;
}

ui::Screen* IntakeDay::current() const
{
    const QStringList loaded = host_->loadedScreens();
    // Walks from the newest loaded screen and skips the main window "frmParent"; if nothing else
    // is loaded, it throws logic_error.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it != QStringLiteral("frmParent"))
            return host_->screen(*it);
    }
    throw std::logic_error("No screen is loaded");
}

QString IntakeDay::currentName() const
{
    return current()->screenName();
}

trainer::frmParent& IntakeDay::mainWindow() const
{
    return *qobject_cast<trainer::frmParent*>(host_->frame());
}

void IntakeDay::type(const char* boxName, const char* text)
{
    QLineEdit* target = box(boxName);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, QString::fromUtf8(text));
}

void IntakeDay::click(const char* buttonName)
{
    QTest::mouseClick(button(buttonName), Qt::LeftButton);
    settle();
}

void IntakeDay::tick(QAbstractButton* button)
{
    // Clicks 6 pixels from the left edge at half height, where the indicator sits rather than the
    // caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void IntakeDay::settle()
{
    // Deferred deletes are sent first, then the other pending events are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace zuv::intake::test
