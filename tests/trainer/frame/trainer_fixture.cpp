// The main program's test fixture.
#include "tests/trainer/frame/trainer_fixture.h"

#include <QCoreApplication>

#include <fstream>
#include <sstream>

namespace zuv::test {

// The test's work folder is set inside its own installation folder, so each test has its own
// second-copy lock. Screens are registered before any program is made, and a database without
// table "16" gets the two-column one.
TrainerFixture::TrainerFixture()
{
    qputenv("ZUV_WORK_DIR", QByteArray::fromStdString((folder.path() / "work").string()));
    // Every test of the fixture runs on kToday.
    today.emplace(kToday);
    trainer::RegisterFrameScreens(registry);
    // The direction log comes with the exercise catalogue; a database
    // without it gets the table with two exercise columns.
    db::Database db = temp();
    if (!db.tableExists("16")) {
        db.createTable("16", {{"Date", db::FieldType::Date},
                              {"Squat", db::FieldType::Text},
                              {"Bench Press(standard)", db::FieldType::Text}});
    }
}

TrainerFixture::~TrainerFixture()
{
    // The program is destroyed first and then settled, so deletions it posts while shutting down
    // run before the fixture's folder and services are destroyed.
    program.reset();
    settle();
}

void TrainerFixture::setFirstRow(std::string_view table, std::string_view field, const basic::Variant& value)
{
    db::Database db = temp();
    db::Recordset rs = db.openRecordset(table);
    rs.moveFirst();
    rs.edit();
    rs.setField(field, value);
    rs.update();
}

// Rows "16" and "18" are both dated d18. Row "19" is written only when d19 is given, and row "11"
// gets NoTrain or Squat as its Tname.
void TrainerFixture::addDirectionDay(basic::Date d18, std::optional<basic::Date> d19, int npercent, bool noTraining)
{
    db::Database db = temp();
    db::Recordset log = db.openRecordset("16");
    log.addNew();
    log.setField("Date", d18);
    log.update();
    db::Recordset nutrition = db.openRecordset("18");
    nutrition.addNew();
    nutrition.setField("Date", d18);
    nutrition.update();
    if (d19) {
        db::Recordset feedback = db.openRecordset("19");
        feedback.addNew();
        feedback.setField("Date", *d19);
        // The field takes a 16-bit integer, so npercent must lie in -32768..32767.
        feedback.setField("Npercent", static_cast<int16_t>(npercent));
        feedback.update();
    }
    db::Recordset list = db.openRecordset("11");
    list.addNew();
    list.setField("Tname", noTraining ? "NoTrain" : "Squat");
    list.update();
}

void TrainerFixture::addStaleWorkingCopy()
{
    // With default options copy_file fails if 123.mdb already exists, so call this at most once
    // per test.
    std::filesystem::copy_file(folder.file("temp.mdb"), folder.file("123.mdb"));
    {
        // The inner scope closes 123.mdb before the function returns.
        db::Database stale = db::Database::open(folder.file("123.mdb"));
        db::Recordset rs = stale.openRecordset("33");
        rs.addNew();
        rs.setField("Date", kToday);
        rs.update();
    }
}

void TrainerFixture::startProgram()
{
    program =
        std::make_unique<trainer::TrainerProgram>(scripted.services(), registry, trainer::RunState(folder.path()));
    program->start();
    settle();
}

void TrainerFixture::pressStart()
{
    // This throws logic_error unless startProgram has loaded the start screen.
    button(trainer::kStartScreenName, "cmdStart")->click();
    settle();
}

void TrainerFixture::pressExit()
{
    button(trainer::kStartScreenName, "Command1")->click();
    settle();
}

trainer::frmParent* TrainerFixture::mainWindow() const
{
    // qobject_cast gives nullptr when the frame is not an frmParent.
    return qobject_cast<trainer::frmParent*>(program->host().frame());
}

QPushButton* TrainerFixture::button(const QString& screen, const QString& name) const
{
    ui::Screen* s = program->host().screen(screen);
    if (s == nullptr)
        throw std::logic_error(screen.toStdString() + " is not loaded");
    return s->control<QPushButton>(name);
}

void TrainerFixture::settle()
{
    // processEvents does not delete objects passed to deleteLater, so those deletions are sent
    // explicitly. A second pass then runs the events they post.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<std::string> TrainerFixture::started() const
{
    std::vector<std::string> names;
    for (const auto& s : scripted.starter.starts())
        names.push_back(s.fileName);
    return names;
}

// A file that cannot be opened yields an empty string.
std::string TrainerFixture::bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace zuv::test
