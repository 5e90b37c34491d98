// The analysis test day.
#include "analysis_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/table_rows.h"
#include "trainer/analysis/analysis_screens.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/intake/intake_screens.h"

#include <QCoreApplication>

#include <filesystem>

namespace zuv::analysis::test {

// The working copy 123.mdb starts as a copy of the master temp.mdb, overwriting any file already
// there. run_ names it as the day's database and temp.mdb as the master.
AnalysisDay::AnalysisDay() : run_(folder_.path())
{
    std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    run_.gDatabaseName = "123.mdb";
    run_.gMasterDatabaseName = "temp.mdb";

    // Adds today's rows the intake would leave: one row to "3" with normal condition values and
    // one row to "26" with only its date. setCondition and setAllPains later edit these same last
    // rows.
    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    condition.addNew();
    condition.setField("Date", kToday);
    condition.setField("Temp", 36.5);
    condition.setField("Pulse", 60.0);
    condition.setField("SleepTime", 7.0);
    condition.setField("SleepDegree", 1.0);
    condition.setField("Weight", 70.0);
    condition.setField("Waist", 80.0);
    condition.update();
    db::Recordset pains = db.openRecordset("26");
    pains.addNew();
    pains.setField("Date", kToday);
    pains.update();

    // The host gets messages_ in place of the scripted boxes, so Yes/No questions take their
    // answers from its queue; the other services stay scripted.
    host_ = std::make_unique<ui::ScreenHost>(
        ui::Services{messages_, scripted_.starter, scripted_.end, scripted_.sound, scripted_.printer});
    // Only the intake and analysis screens are defined on the host, each bound to run_.
    trainer::ScreenRegistry registry;
    intake::RegisterIntakeScreens(registry);
    RegisterAnalysisScreens(registry);
    registry.defineIn(*host_, run_);
}

AnalysisDay::~AnalysisDay()
{
    // The host goes first and queued deletions are flushed right after, so windows deleted later
    // are gone while the members they were given still exist.
    host_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

db::Database AnalysisDay::working()
{
    return db::Database::open(folder_.file("123.mdb"));
}

// Only the named fields change. For example, setCondition({{"Pulse", 72.0}}) rewrites Pulse in
// today's row of "3" and leaves the other fields as the constructor set them.
void AnalysisDay::setLastRow(const char* table, FieldValues values)
{
    db::Database db = working();
    db::Recordset rows = db.openRecordset(table);
    rows.moveLast();
    rows.edit();
    for (const auto& [field, value] : values)
        rows.setField(field, value);
    rows.update();
}

void AnalysisDay::setFirstRow(const char* table, FieldValues values)
{
    db::Database db = working();
    db::Recordset rows = db.openRecordset(table);
    rows.moveFirst();
    rows.edit();
    for (const auto& [field, value] : values)
        rows.setField(field, value);
    rows.update();
}

// Sets the same degree in every one of the 19 muscle groups of the last row of "26", stored as
// 16-bit integers.
void AnalysisDay::setAllPains(int degree)
{
    db::Database db = working();
    db::Recordset pains = db.openRecordset("26");
    pains.moveLast();
    pains.edit();
    for (const char* group :
         {"Neck", "Traps", "DeltF", "DeltR", "Lat", "Backs", "Erectors", "Pecs", "Biceps", "Triceps", "Forearm", "Abs",
          "Obliques", "Glut", "Quads", "Hams", "Adds", "Calf", "FCalf"})
        pains.setField(group, std::int16_t(degree));
    pains.update();
}

ui::Screen* AnalysisDay::loadAnalysis()
{
    ui::Screen* screen = host_->load(QStringLiteral("analysis"));
    // Lets the screen finish its queued start-up work before the test reads it.
    QCoreApplication::processEvents();
    return screen;
}

// Searches from the newest loaded screen backwards and skips frmParent, so the main frame is never
// taken for the current screen. If only the frame is loaded, it throws.
ui::Screen* AnalysisDay::current() const
{
    const QStringList loaded = host_->loadedScreens();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it != QStringLiteral("frmParent"))
            return host_->screen(*it);
    }
    throw std::logic_error("No screen is loaded");
}

QString AnalysisDay::currentName() const
{
    return current()->screenName();
}

trainer::frmParent& AnalysisDay::mainWindow() const
{
    return *qobject_cast<trainer::frmParent*>(host_->frame());
}

QAbstractButton* AnalysisDay::option(const char* group, int index) const
{
    return current()->control<QAbstractButton>(QString::fromUtf8(group), index);
}

void AnalysisDay::forward()
{
    // The screen that is left is deleted first, and events are then processed so that the next
    // screen has finished loading.
    current()->control<QAbstractButton>(QStringLiteral("cmdNext"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void AnalysisDay::reopenAnalysis()
{
    // The old analysis screen is deleted before a new one is loaded under the same name.
    host_->unload(current());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loadAnalysis();
}

std::vector<std::string> AnalysisDay::column(const char* table, const char* field)
{
    std::vector<std::string> values;
    db::Database db = working();
    db::Recordset rows = db.openRecordset(table);
    // Reads from the first row to the end in table order; an empty table gives an empty vector.
    for (; !rows.eof(); rows.moveNext())
        values.push_back(rows.field(field).toString());
    return values;
}

std::vector<std::string> AnalysisDay::rows(const char* table)
{
    db::Database db = working();
    return zuv::test::TableRows(db, table);
}

int AnalysisDay::rowCount(const char* table)
{
    db::Database db = working();
    return int(db.openRecordset(table).recordCount());
}

basic::Variant AnalysisDay::lastValue(const char* table, const char* field)
{
    db::Database db = working();
    db::Recordset rows = db.openRecordset(table);
    rows.moveLast();
    // The last row is today's row where the constructor appended one, as in "3" and "26".
    return rows.field(field);
}

basic::Variant AnalysisDay::firstValue(const char* table, const char* field)
{
    db::Database db = working();
    db::Recordset rows = db.openRecordset(table);
    rows.moveFirst();
    return rows.field(field);
}

} // namespace zuv::analysis::test
