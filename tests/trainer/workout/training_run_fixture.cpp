// The training-only run's test fixture.
#include "tests/trainer/workout/training_run_fixture.h"

#include "platform/ui/screen_host.h"
#include "trainer/workout/workout_screens.h"

#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace zuv::test {

// The workout screens are registered before any test starts the program. The settings row is set
// to the training route.
TrainingRunFixture::TrainingRunFixture()
{
    workout::RegisterWorkoutScreens(registry);
    setFirstRow("27", "Data", "GoTR");
}

void TrainingRunFixture::setWorkList(const std::vector<WorkRow>& rows)
{
    db::Database db = temp();
    db::Recordset list = db.openRecordset("11");
    // Rows are deleted one at a time. The requery refreshes recordCount after each delete, so the
    // loop stops once the list is empty.
    while (list.recordCount() > 0) {
        list.moveFirst();
        list.deleteCurrent();
        list.requery();
    }
    for (const WorkRow& r : rows) {
        list.addNew();
        // The ID is written as a 16-bit integer. Every row gets the same body part, pictures and
        // explanation, so tests differ only in the fields of WorkRow.
        list.setField("ID", int16_t(r.id));
        list.setField("Tname", r.name);
        list.setField("Weight", r.weight);
        list.setField("Tmethod", r.method);
        list.setField("MeasureW", r.unit);
        list.setField("TargetPart", "Pecs");
        list.setField("Target", "muscle-pecs.gif");
        list.setField("pictNega", "muscle-pecs-white.gif");
        list.setField("Explanation", "bare floor");
        list.update();
    }
}

void TrainingRunFixture::addHistoryDay(basic::Date date, const std::string& exercise, const std::string& cell)
{
    db::Database db = temp();
    db::Recordset history = db.openRecordset("17");
    history.addNew();
    // The row's ID is taken from the recordset's count while the new row is being added.
    history.setField("ID", int16_t(history.recordCount()));
    history.setField("Date", date);
    history.setField(exercise, cell);
    history.update();
}

basic::Variant TrainingRunFixture::workField(int row, std::string_view field)
{
    db::Database db = temp();
    // A fresh recordset is opened on each call, so it reads what the program itself has stored in
    // temp.mdb. Moving `row` times from the first row reaches the 0-based row.
    db::Recordset list = db.openRecordset("11");
    list.moveFirst();
    for (int i = 0; i < row; ++i)
        list.moveNext();
    return list.field(field);
}

void TrainingRunFixture::startRun(bool floorly)
{
    // 1 in the settings row chooses the floorly place and 0 the gym.
    setFirstRow("27", "QX", int16_t(floorly ? 1 : 0));
    startProgram();
}

void TrainingRunFixture::intoWorkout()
{
    // The Yes is queued before the click, because the warm-up's Forward asks whether every stretch
    // was done.
    scripted.messages.answerYes();
    click(QStringLiteral("frmRStretch"), QStringLiteral("cmdNext"));
}

ui::Screen* TrainingRunFixture::screen(const QString& name) const
{
    // A screen that is not loaded throws, so the test fails with the screen's name and not on a
    // null pointer.
    ui::Screen* s = program->host().screen(name);
    if (s == nullptr)
        throw std::logic_error(name.toStdString() + " is not loaded");
    return s;
}

QString TrainingRunFixture::caption(const QString& s, const QString& name) const
{
    return screen(s)->control<QLabel>(name)->text();
}

QLineEdit* TrainingRunFixture::box(const QString& s, const QString& name) const
{
    return screen(s)->control<QLineEdit>(name);
}

ui::DataControl* TrainingRunFixture::navigator(const QString& s) const
{
    return screen(s)->control<ui::DataControl>(QStringLiteral("Data1"));
}

void TrainingRunFixture::click(const QString& s, const QString& name)
{
    // As the window system delivers a click: a press and a release on the
    // main window at the button's place, found and taken by the toolkit as
    // under a real display. Whatever covers the button there, or changes
    // under the pointer between the two, shows here, as a call of the
    // button's own click() would hide it.
    QPushButton* target = button(s, name);
    // Scrolled into view first, as the user would.
    for (QWidget* up = target->parentWidget(); up != nullptr; up = up->parentWidget()) {
        // Only the nearest scroll area is scrolled, then the search stops.
        if (auto* scroller = qobject_cast<QScrollArea*>(up)) {
            scroller->ensureWidgetVisible(target);
            break;
        }
    }
    QWidget* window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    // The widget under the button's centre must be the button itself; anything else there would
    // take the click.
    if (window->childAt(at) != target)
        throw std::logic_error(name.toStdString() + " of " + s.toStdString() + " is covered where it shows");
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
    settle();
}

void TrainingRunFixture::type(const QString& s, const QString& name, const QString& text)
{
    QLineEdit* b = box(s, name);
    // The old text is selected and removed by a Backspace, and the new text is typed key by key,
    // so the box gets the same key events as from a user.
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
}

bool TrainingRunFixture::stepIsYellow(int index) const
{
    return trainer::frmParent::isPaintedYellow(mainWindow()->stepLabel({"lblGo", index}));
}

} // namespace zuv::test
