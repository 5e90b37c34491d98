// The data control over a real database file: bound entries are written back
// when the cursor moves and when the screen unloads, after the validate event
// had its say.
#include "platform/ui/data_control.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_host.h"
#include "tests/support/shown_text.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>

using namespace zuv;
using namespace zuv::ui;

namespace {

class DataControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    file_ = dir_.filePath("temp.mdb").toStdString();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE \"3\" (\"Date\" DATETIME, \"Weight\" SINGLE, \"Note\" TEXT);"
                           "INSERT INTO \"3\" VALUES ('2026-03-01', 70, 'a'), ('2026-03-02', 71, 'b'),"
                           " ('2026-03-03', 72, 'c');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    database_.emplace(db::Database::open(file_));
  }

  // The weights as stored, read through a recordset of their own.
  std::vector<double> weights() {
    std::vector<double> all;
    db::Recordset rs = database_->openRecordset("3");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) all.push_back(rs.field("weight").toDouble());
    return all;
  }

  QTemporaryDir dir_;
  std::string file_;
  std::optional<db::Database> database_;
};

}  // namespace

TEST_F(DataControlTest, WritesChangedEntriesWhenTheCursorMoves) {
  DataControl data;
  QLineEdit weight;
  QLineEdit note;
  data.bind(&weight, "Weight");
  data.bind(&note, "Note");
  std::vector<std::pair<DataAction, bool>> validated;
  data.setValidateHandler([&](Validation& v) { validated.emplace_back(v.action, v.save); });
  data.open(*database_, "3");
  EXPECT_EQ(weight.text(), "70");

  data.moveNext();  // nothing changed: nothing written
  weight.setText("72.5");
  data.moveNext();
  EXPECT_EQ(weight.text(), "72");
  EXPECT_EQ(note.text(), "c");
  data.moveNext();  // at the last row it stays there
  EXPECT_EQ(note.text(), "c");
  EXPECT_EQ(weights(), (std::vector<double>{70, 72.5, 72}));
  EXPECT_EQ(validated,
            (std::vector<std::pair<DataAction, bool>>{
                {DataAction::MoveNext, false}, {DataAction::MoveNext, true}, {DataAction::MoveNext, false}}));
}

TEST_F(DataControlTest, TheValidateHandlerCancelsOrDropsAndBadEntriesAreRefused) {
  DataControl data;
  QLineEdit weight;
  data.bind(&weight, "Weight");
  data.open(*database_, "3");

  data.setValidateHandler([](Validation& v) { v.cancel = true; });
  weight.setText("80");
  EXPECT_FALSE(data.moveLast());
  EXPECT_EQ(weight.text(), "80");  // still on the first row, entry kept

  data.setValidateHandler([](Validation& v) { v.save = false; });
  EXPECT_TRUE(data.moveLast());
  EXPECT_EQ(weights(), (std::vector<double>{70, 71, 72}));

  data.setValidateHandler({});
  weight.setText("seventy");
  EXPECT_THROW(data.moveFirst(), std::invalid_argument);
  EXPECT_EQ(weight.text(), "seventy");
  EXPECT_EQ(weights(), (std::vector<double>{70, 71, 72}));
  weight.setText("");  // an empty entry stores no value
  data.moveFirst();
  db::Recordset last = database_->openRecordset("3");
  last.moveLast();
  EXPECT_TRUE(last.field("Weight").isNull());
}

TEST_F(DataControlTest, AWritableLabelIsWrittenOnlyWhenCodeChangedItAfterTheRowWasShown) {
  DataControl data;
  Label weight;
  QLineEdit note;
  data.bindWritable(&weight, "Weight");
  data.bind(&note, "Note");
  // A handler that works the label out from the row while it is being shown
  // does not count as a change; the same handler after the row is shown does.
  QObject::connect(&note, &QLineEdit::textChanged, [&] { weight.setText(note.text() == "b" ? "99" : weight.text()); });
  data.open(*database_, "3");
  data.moveNext();
  EXPECT_EQ(weight.text(), "99");
  data.moveNext();
  EXPECT_EQ(weights(), (std::vector<double>{70, 71, 72}));

  weight.setText("80.4");
  data.movePrevious();
  EXPECT_EQ(weights(), (std::vector<double>{70, 71, 80.4f}));
}

TEST_F(DataControlTest, EntriesAreWrittenBeforeTheScreensUnloadHandlerRuns) {
  struct WeightScreen : Screen {
    DataControl* data = named(new DataControl(this), "Data1");
    QLineEdit* weight = named(new QLineEdit(this), "txtWeight");
    db::Database* database = nullptr;
    double seenAtUnload = 0;
    void onLoad() override {
      data->bind(weight, "Weight");
      data->open(*database, "3");
    }
    void onUnload() override {
      db::Recordset rs = database->openRecordset("3");
      seenAtUnload = rs.field("Weight").toDouble();
    }
  };
  ScriptedServices services;
  ScreenHost host(services.services());
  WeightScreen* made = nullptr;
  host.define("GetObjectiveData", Placement::OwnWindow, [&] {
    auto s = std::make_unique<WeightScreen>();
    s->database = &*database_;
    made = s.get();
    return s;
  });
  host.load("GetObjectiveData");
  made->weight->setText("69.5");
  host.unload("GetObjectiveData");
  EXPECT_EQ(made->seenAtUnload, 69.5);
  EXPECT_EQ(weights(), (std::vector<double>{69.5, 71, 72}));
}

TEST_F(DataControlTest, TheBoundGridShowsEveryRowAndWritesEditedCells) {
  struct GridScreen : Screen {
    BoundGrid* grid = named(new BoundGrid(this), "DBGrid1");
  };
  ScriptedServices services;
  ScreenHost host(services.services());
  host.define<GridScreen>("frmEditExercise", Placement::OwnWindow);
  BoundGrid* grid = static_cast<GridScreen*>(host.load("frmEditExercise"))->grid;
  grid->open(*database_, "3");
  ASSERT_EQ(grid->rowCount(), 3);
  ASSERT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Weight");
  EXPECT_EQ(grid->item(2, 2)->text(), "c");

  grid->item(1, 1)->setText("74.5");
  EXPECT_EQ(weights(), (std::vector<double>{70, 74.5, 72}));
  grid->item(2, 1)->setText("heavy");  // refused: told, and the cell shows the stored value
  EXPECT_EQ(grid->item(2, 1)->text(), "72");
  ASSERT_EQ(services.messages.texts().size(), 1u);
  EXPECT_NE(services.messages.texts()[0].indexOf("Weight"), -1);
  EXPECT_EQ(weights(), (std::vector<double>{70, 74.5, 72}));
}

// Off a hosted screen, the data control and the bound grid tell a refused
// entry in a box of their own, which shows the entry as it was typed,
// however much it looks like markup; nothing is written.
TEST_F(DataControlTest, ARefusalOffAScreenShowsTheEntryAsTyped) {
  const QString typed = "<b>heavy</b><img src=x>";
  DataControl data;
  QLineEdit weight;
  data.bind(&weight, "Weight");
  data.open(*database_, "3");
  BoundGrid grid;
  grid.open(*database_, "3");
  const struct {
    const char* control;
    std::function<void()> enter;
  } cases[] = {
      {"data control",
       [&] {
         weight.setText(typed);
         for (QToolButton* button : data.findChildren<QToolButton*>())
           if (button->text() == QString::fromUtf8("▶")) button->click();
       }},
      {"bound grid", [&] { grid.item(1, 1)->setText(typed); }},
  };
  for (const auto& c : cases) {
    const QString shown = zuv::test::BoxTextDrawnAsTyped(c.enter);
    EXPECT_NE(shown.indexOf(typed), -1) << c.control << ": " << shown.toStdString();
    EXPECT_EQ(weights(), (std::vector<double>{70, 71, 72})) << c.control;
  }
}
