// The analysis screen through the main window: its presets from the stored
// settings, and the direction run of its Forward on a training day, a day
// without training, a training day without any exercise and a day whose
// meal count is raised; a second run on the same day reuses the day's rows
// and directs the same day; a run that fails keeps nothing; while a run goes
// on, the window shows the busy pointer and a growing log.
#include "analysis_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/database_content.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/readable_texts.h"
#include "trainer/records/records_booking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRegion>
#include <QTimer>

#include <algorithm>

namespace zuv::analysis::test {
namespace {

using basic::Variant;

bool shown(const std::vector<QString>& texts, const char* text)
{
    return std::find(texts.begin(), texts.end(), QString::fromUtf8(text)) != texts.end();
}

class AnalysisScreen : public AnalysisDay {};

TEST_F(AnalysisScreen, LoadPresetsTheChoicesAndStoresThemBack)
{
    setLastRow("27", {{"Tmode", std::int16_t(1)}, {"Change", std::int16_t(5)}, {"QX", std::int16_t(1)}});
    setFirstRow("21", {{"Glut", std::int16_t(3)}});
    setFirstRow("15", {{"MaxW", 1000.0}});
    {
        db::Database db = working();
        db::Recordset catalogue = db.openRecordset("15");
        catalogue.moveFirst();
        catalogue.moveNext();
        catalogue.edit();
        catalogue.setField("MaxW", 999.0);
        catalogue.update();
    }

    loadAnalysis();
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("12"));
    EXPECT_TRUE(trainer::frmParent::isPaintedYellow(mainWindow().stepLabel({"lblOut", 4})));
    EXPECT_EQ(mainWindow().instructionSentence(),
              QStringLiteral("Please change following mode if necessary. Please click [Forward]."));
    EXPECT_EQ(run_.gReturnToAnalysis, 1);

    EXPECT_TRUE(option("oBMode", 1)->isChecked());
    EXPECT_TRUE(option("oCMode", 2)->isChecked());
    EXPECT_TRUE(option("oOMode", 1)->isChecked());
    EXPECT_TRUE(option("oDMode", 1)->isChecked()) << "an empty \"18\" presets the recommended diet";
    EXPECT_TRUE(option("oRMode", 1)->isChecked());
    EXPECT_EQ(run_.gMoreMealsPossible, 1);
    EXPECT_FALSE(current()->control<QAbstractButton>(QStringLiteral("chkTOff"))->isChecked());

    EXPECT_EQ(lastValue("27", "Change").toDouble(), 4) << "a preset is stored back as a click would";
    EXPECT_EQ(firstValue("21", "Glut").toDouble(), 1);
    EXPECT_EQ(column("15", "MaxW")[0], "999");
    EXPECT_EQ(column("15", "MaxW")[1], "999");

    option("oCMode", 0)->click();
    option("oOMode", 0)->click();
    option("oRMode", 0)->click();
    EXPECT_EQ(lastValue("27", "Change").toDouble(), 2);
    EXPECT_EQ(lastValue("27", "QX").toDouble(), 0);
    EXPECT_EQ(firstValue("21", "Glut").toDouble(), 0);
}

TEST_F(AnalysisScreen, EveryTextCanBeRead)
{
    setLastRow("27", {{"Tmode", std::int16_t(1)}, {"Change", std::int16_t(5)}, {"QX", std::int16_t(0)}});
    setAllPains(2);
    loadAnalysis();
    EXPECT_EQ(zuv::test::UnreadableTextsInWindow(*current(), mainWindow(), QStringLiteral("analysis")), "");
}

TEST_F(AnalysisScreen, PresetsWithoutAStoredChoiceLeaveTheGroupEmpty)
{
    setLastRow("27", {{"Tmode", std::int16_t(7)}, {"Change", std::int16_t(3)}, {"QX", std::int16_t(0)}});
    {
        db::Database db = working();
        db::Recordset direction = db.openRecordset("18");
        direction.addNew();
        direction.setField("Date", kToday - 1);
        direction.setField("DietMode", std::int16_t(0));
        direction.update();
    }
    loadAnalysis();
    EXPECT_FALSE(option("oBMode", 0)->isChecked());
    EXPECT_FALSE(option("oBMode", 1)->isChecked());
    EXPECT_TRUE(option("oCMode", 1)->isChecked());
    EXPECT_TRUE(option("oOMode", 0)->isChecked());
    EXPECT_TRUE(option("oDMode", 2)->isChecked());
    EXPECT_EQ(lastValue("27", "Tmode").toDouble(), 7);
}

struct PlaceCase {
    int place;
    const char* sheet;
};

class TrainingDay : public AnalysisDay, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(TrainingDay, WritesTheDayAndOpensTheTrainingSheetOfThePlace)
{
    loadAnalysis();
    option("oOMode", GetParam().place)->click();
    forward();

    EXPECT_EQ(currentName(), QString::fromUtf8(GetParam().sheet));
    EXPECT_FALSE(host_->isLoaded(QStringLiteral("analysis")));
    EXPECT_EQ(run_.gFloorlyMode, GetParam().place);
    ASSERT_EQ(scripted_.sound.played().size(), 1u);
    EXPECT_TRUE(scripted_.sound.played()[0].endsWith(QStringLiteral("poms.wav")));

    const std::vector<std::string> names = column("11", "Tname");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(column("111", "TName"), names);
    EXPECT_EQ(lastValue("16", "Date").toDate(), kToday);
    EXPECT_FALSE(lastValue("16", names.front().c_str()).toString().empty());
    EXPECT_EQ(lastValue("18", "Date").toDate(), kToday);
    EXPECT_EQ(rowCount("181"), 1);
    EXPECT_EQ(lastValue("23", "Date").toDate(), kToday);
    EXPECT_EQ(lastValue("24", "Date").toDate(), kToday);
    EXPECT_EQ(lastValue("24", "Pecs").toDouble(), -1) << "never trained";
    EXPECT_EQ(rowCount("22"), 19);
    EXPECT_EQ(firstValue("22", "RecoveryRate").toDouble(), 1);
    EXPECT_EQ(lastValue("3", "MedicalResult").toString(), "VG");
    EXPECT_EQ(firstValue("12", "SpecialMeal").toDouble(), 1);
    EXPECT_GT(firstValue("12", "Tcal").toDouble(), 0);
    EXPECT_EQ(rowCount("17"), 1) << "only the seed row";
}

INSTANTIATE_TEST_SUITE_P(Places, TrainingDay,
                         ::testing::Values(PlaceCase{0, "frmPrint"}, PlaceCase{1, "frmPrintFloorly"}),
                         [](const auto& info) { return std::string(info.param.sheet); });

struct NoTrainingCase {
    const char* name;
    bool ticked;
    double temperature;
    const char* verdict;
};

class NoTrainingDay : public AnalysisDay, public ::testing::WithParamInterface<NoTrainingCase> {};

TEST_P(NoTrainingDay, WritesTheRecordsOfTheDayAndOpensTheNutritionSheet)
{
    setCondition({{"Temp", GetParam().temperature}});
    loadAnalysis();
    if (GetParam().ticked)
        current()->control<QAbstractButton>(QStringLiteral("chkTOff"))->click();
    forward();

    EXPECT_EQ(currentName(), QStringLiteral("frmPrint3"));
    EXPECT_EQ(lastValue("3", "MedicalResult").toString(), GetParam().verdict);
    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{"NoTrain"});
    EXPECT_EQ(column("111", "TName"), std::vector<std::string>{"NoTrain"});
    EXPECT_EQ(lastValue("16", "Date").toDate(), kToday);
    EXPECT_EQ(lastValue("32", "Date").toDate(), kToday);
    EXPECT_EQ(lastValue("17", "Date").toDate(), kToday);
    EXPECT_EQ(lastValue("18", "Date").toDate(), kToday);
    EXPECT_EQ(firstValue("12", "SpecialMeal").toDouble(), 0);
    EXPECT_TRUE(shown(messages_.texts, "No training today."));

    // Going back to the analysis and on again keeps one row of the day each.
    const int history = rowCount("17");
    reopenAnalysis();
    if (GetParam().ticked)
        current()->control<QAbstractButton>(QStringLiteral("chkTOff"))->click();
    forward();
    EXPECT_EQ(currentName(), QStringLiteral("frmPrint3"));
    EXPECT_EQ(rowCount("17"), history);
    EXPECT_EQ(rowCount("16"), 1);
    EXPECT_EQ(rowCount("18"), 1);
    EXPECT_EQ(rowCount("32"), 1);
}

INSTANTIATE_TEST_SUITE_P(Days, NoTrainingDay,
                         ::testing::Values(NoTrainingCase{"Ticked", true, 36.5, "VG"},
                                           NoTrainingCase{"Fever", false, 38.0, "NG"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisScreen, TrainingDayWithoutAnyExerciseOpensTheNutritionSheet)
{
    // No muscle group is in the training mode's muscle order.
    working().execute("DROP VIEW \"q65\"");
    working().execute("CREATE VIEW \"q65\" AS SELECT 'Neck' AS \"Mname\", 1 AS \"ID\" WHERE 0");
    loadAnalysis();
    forward();

    EXPECT_EQ(currentName(), QStringLiteral("frmPrint3"));
    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{"NoTrain"});
    EXPECT_EQ(column("111", "TName"), std::vector<std::string>{"NoTrain"});
    EXPECT_EQ(lastValue("17", "Date").toDate(), kToday);
    EXPECT_EQ(firstValue("12", "SpecialMeal").toDouble(), 0);
    const auto noPart = std::find(messages_.texts.begin(), messages_.texts.end(),
                                  QStringLiteral("There is no part you can train today."));
    ASSERT_NE(noPart, messages_.texts.end());
    ASSERT_NE(noPart + 1, messages_.texts.end());
    EXPECT_EQ(*(noPart + 1), QStringLiteral("Direction for nutrition today is for no-training condition."));
    EXPECT_EQ(rowCount("18"), 1);
}

TEST_F(AnalysisScreen, ARaisedMealCountOpensTheMealSchedule)
{
    setLastRow("27", {{"MFreq", std::int16_t(3)}, {"BasicCal", 2000.0}, {"Sex", "Male"}});
    setLastRow("bound", {{"MiniC", 1200.0}, {"maxc", 4000.0}, {"MaxP", 35.0}});
    setFirstRow("21", {{"Glut", std::int16_t(1)}, {"FCalf", std::int16_t(1)}});
    messages_.answers = {true};
    loadAnalysis();
    forward();

    EXPECT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    EXPECT_FALSE(host_->isLoaded(QStringLiteral("analysis")));
    EXPECT_EQ(run_.gMealScheduleRedo, 1);
    EXPECT_EQ(lastValue("27", "MFreq").toDouble(), 4);
    EXPECT_TRUE(shown(messages_.texts, "Please set meal schedule again. And then , you come back to this analysis "
                                       "screen automatically."));
    ASSERT_FALSE(messages_.helps.empty());
    EXPECT_EQ(messages_.helps.back().file, QStringLiteral("DEMO.HLP"));
}

// Meal settings the split cannot follow: the day still goes on to its
// sheets, and the user hears once which setting is wrong and where it is set.
TEST_F(AnalysisScreen, MealSettingsThatDoNotFitAreToldOnceAndTheDayGoesOn)
{
    const struct {
        std::int16_t meals;
        std::int16_t trainingMeal;
        bool noExercise; // the run directs the nutrition twice
        const char* sheet;
        const char* told;
    } cases[] = {
        {4, 6, false, "frmPrint", "The meal before workout is set to meal 6, but there are 4 meals a day."},
        {9, 1, true, "frmPrint3",
         "The only row of table \"27\" holds \"9\" in its field \"MFreq\", where a whole number from 3 to 8 belongs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        setLastRow("27", {{"MFreq", c.meals}});
        setFirstRow("21", {{"FCalf", c.trainingMeal}});
        if (c.noExercise) {
            working().execute("DROP VIEW \"q65\"");
            working().execute("CREATE VIEW \"q65\" AS SELECT 'Neck' AS \"Mname\", 1 AS \"ID\" WHERE 0");
        }
        messages_.texts.clear();
        if (&c == cases)
            loadAnalysis();
        else
            reopenAnalysis();
        forward();
        EXPECT_EQ(currentName(), QString::fromUtf8(c.sheet));
        EXPECT_EQ(std::count_if(messages_.texts.begin(), messages_.texts.end(),
                                [&](const QString& text) {
                                    return text.startsWith(QString::fromUtf8(c.told)) &&
                                           text.contains(QStringLiteral("\"ZUV Nutrition\""));
                                }),
                  1);
        EXPECT_EQ(lastValue("18", "Date").toDate(), kToday);
    }
}

TEST_F(AnalysisScreen, ASecondRunOnTheSameDayKeepsOneRowOfTheDay)
{
    loadAnalysis();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmPrint"));
    const std::vector<std::string> first = column("11", "Tname");

    reopenAnalysis();
    forward();
    EXPECT_EQ(currentName(), QStringLiteral("frmPrint"));
    for (const char* table : {"16", "18", "23", "24", "181"})
        EXPECT_EQ(rowCount(table), 1) << table;
    EXPECT_EQ(column("11", "Tname"), first);
    EXPECT_EQ(column("111", "TName"), first);
}

TEST_F(AnalysisScreen, ARunAgainAfterTheMealScheduleDirectsTheSameDay)
{
    setLastRow("27", {{"MFreq", std::int16_t(3)}, {"BasicCal", 2000.0}, {"Sex", "Male"}});
    setLastRow("bound", {{"MiniC", 1200.0}, {"maxc", 4000.0}, {"MaxP", 35.0}});
    setFirstRow("21", {{"Glut", std::int16_t(1)}, {"FCalf", std::int16_t(1)}});
    // Progress on the day's first exercise; the chest's first exercise stalls
    // and hands its part to the next one.
    working().execute("UPDATE \"15\" SET \"Growth\" = 100, \"MaxW\" = 60 WHERE \"Tname\" = 'Squat'");
    working().execute("UPDATE \"15\" SET \"Growth\" = 95, \"Notice\" = 5 WHERE \"Tname\" = 'Bench Press(standard)'");
    messages_.answers = {true};
    loadAnalysis();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    std::vector<std::vector<std::string>> first;
    for (const char* table : {"11", "111", "16", "15"})
        first.push_back(rows(table));
    const std::vector<std::string> names = column("11", "Tname");
    EXPECT_NE(std::find(names.begin(), names.end(), "Dumbbell Bench Press"), names.end());

    run_.gMealScheduleRedo = 0; // as the meal-schedule screen does when it loads
    reopenAnalysis();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmPrint"));
    std::size_t index = 0;
    for (const char* table : {"11", "111", "16", "15"})
        EXPECT_EQ(rows(table), first[index++]) << table;
}

TEST_F(AnalysisScreen, ARunWithoutTrainingAfterATrainingRunKeepsNoPlannedCell)
{
    loadAnalysis();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmPrint"));
    const std::vector<std::string> planned = column("11", "Tname");
    ASSERT_FALSE(planned.empty());

    reopenAnalysis();
    current()->control<QAbstractButton>(QStringLiteral("chkTOff"))->click();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmPrint3"));
    EXPECT_EQ(rowCount("16"), 1);
    for (const std::string& name : planned)
        EXPECT_EQ(lastValue("16", name.c_str()).toString(), "0") << name;
}

TEST_F(AnalysisScreen, ATrainingRunAfterARunWithoutTrainingLeavesOneHistoryRowOfTheDay)
{
    loadAnalysis();
    current()->control<QAbstractButton>(QStringLiteral("chkTOff"))->click();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmPrint3"));
    ASSERT_EQ(lastValue("17", "Date").toDate(), kToday);

    reopenAnalysis();
    forward();
    ASSERT_EQ(currentName(), QStringLiteral("frmPrint"));
    // As after a training run alone: the day's history row is the booking's.
    EXPECT_EQ(rowCount("17"), 1) << "only the seed row";
    EXPECT_NE(lastValue("17", "Date").toDate(), kToday);

    // The booking of the day then makes the one row of the day.
    db::Database db = working();
    training::saveTrainingHistory(db, training::TrainingPlace::Gym);
    int rowsOfTheDay = 0;
    for (db::Recordset history = db.openRecordset("17"); !history.eof(); history.moveNext())
        rowsOfTheDay += history.field("Date").optionalDate() == kToday ? 1 : 0;
    EXPECT_EQ(rowsOfTheDay, 1);
}

// Apart by a few pixels, so a frame's line never runs into the caption of
// the frame below it; a text at least as far from its frame's line.
constexpr int kRoom = 4;

TEST_F(AnalysisScreen, FramesAndTheirTextsKeepApartAtEveryWindowSize)
{
    ui::Screen* screen = loadAnalysis();
    const QSize sizes[] = {QSize(1280, 1024), mainWindow().minimumSizeHint()};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        mainWindow().resize(size);
        QApplication::processEvents();
        const QList<QGroupBox*> frames = screen->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
        ASSERT_GE(frames.size(), 5);
        for (QGroupBox* frame : frames) {
            SCOPED_TRACE(frame->objectName().toStdString());
            for (QGroupBox* other : frames) {
                if (other == frame)
                    continue;
                EXPECT_FALSE(frame->geometry().intersects(other->geometry().adjusted(-kRoom, -kRoom, kRoom, kRoom)))
                    << other->objectName().toStdString();
            }
            const QRect inside = frame->contentsRect().adjusted(kRoom, kRoom, -kRoom, -kRoom);
            for (QWidget* text : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                SCOPED_TRACE(text->objectName().toStdString());
                // A box may be wider than its text; the text itself stays inside.
                QRect drawn = text->geometry();
                drawn.setWidth(std::min(drawn.width(), text->sizeHint().width()));
                EXPECT_TRUE(inside.contains(drawn));
                // The whole text fits its box: the box's edge never cuts it.
                if (text->hasHeightForWidth()) {
                    EXPECT_LE(text->heightForWidth(text->width()), text->height());
                }
            }
        }

        // What is drawn: no red of the training-mode hints on or beyond the
        // frame's line.
        QGroupBox* mode = screen->findChild<QGroupBox*>(QStringLiteral("Frame1(1)"));
        const QImage drawn = screen->grab().toImage();
        const QRect line = mode->geometry();
        const QRect within = line.adjusted(2, 2, -2, -2);
        int redOutside = 0;
        for (int y = line.top() - kRoom; y <= line.bottom() + kRoom; ++y) {
            for (int x = line.left() - kRoom; x <= line.right() + kRoom; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (!within.contains(x, y) && c.red() > 150 && c.green() < 90 && c.blue() < 90)
                    ++redOutside;
            }
        }
        EXPECT_EQ(redOutside, 0);
    }
}

// Frames are opaque, as they always were: the body map they partly lie on
// shows neither through them nor behind their texts.
TEST_F(AnalysisScreen, FramesHideTheBodyMapBehindThem)
{
    ui::Screen* screen = loadAnalysis();
    const QImage drawn = screen->grab().toImage();
    auto coloured = [&](const QRegion& region) {
        int count = 0;
        for (const QRect& r : region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += drawn.pixelColor(x, y).hsvSaturation() > 60 && drawn.pixelColor(x, y).value() > 60;
        return count;
    };
    ASSERT_GT(coloured(QRegion(drawn.rect())), 1000) << "the body map is drawn";
    for (QGroupBox* frame : screen->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        // Within the frame's line, apart from its own controls (the place
        // frame's pictures, the red hints).
        QRegion bare(frame->geometry().adjusted(2, 2, -2, -2));
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            bare -= child->geometry().translated(frame->pos());
        EXPECT_EQ(coloured(bare), 0) << frame->objectName().toStdString();
    }
}

TEST_F(AnalysisScreen, ARunThatFailsKeepsNothingAndForwardTriesAgain)
{
    // The chest's exercise has no column in the direction log: its write
    // fails after the legs' exercises were written, the first one raised.
    working().execute("UPDATE \"15\" SET \"Growth\" = 100 WHERE \"Tname\" = 'Squat'");
    working().execute("ALTER TABLE \"16\" DROP COLUMN \"Bench Press(standard)\"");
    loadAnalysis();
    const char* const tables[] = {"3", "11", "111", "12", "15", "16", "17", "18", "181", "22", "23", "24", "27", "28"};
    std::vector<std::vector<std::string>> before;
    for (const char* table : tables)
        before.push_back(rows(table));
    messages_.texts.clear();

    forward();

    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    ASSERT_FALSE(messages_.texts.empty());
    // A retry finds the same tables: the message says what to mend first.
    EXPECT_TRUE(messages_.texts.back().startsWith(
        QStringLiteral("Today's direction could not be made, and nothing of it was kept. The value named below "
                       "stands in the way until it is corrected as said there.\n\n")))
        << messages_.texts.back().toStdString();
    EXPECT_FALSE(messages_.texts.back().contains(QStringLiteral("try again.\n")));
    std::size_t index = 0;
    for (const char* table : tables)
        EXPECT_EQ(rows(table), before[index++]) << table;
    EXPECT_EQ(run_.gMaxExercises, 0) << "the run-wide values as before the run";
    EXPECT_EQ(run_.gHandheldRowId, 0);
    auto* next = current()->control<QAbstractButton>(QStringLiteral("cmdNext"));
    ASSERT_TRUE(next->isEnabled());

    working().execute("ALTER TABLE \"16\" ADD COLUMN \"Bench Press(standard)\" TEXT DEFAULT '0'");
    forward();
    EXPECT_EQ(currentName(), QStringLiteral("frmPrint"));
    EXPECT_EQ(column("111", "ID").front(), "1");
    EXPECT_EQ(lastValue("16", "Bench Press(standard)").toString(), " 10/Pyramid");
}

// A damaged value that temp.mdb holds as well stops the run before anything
// is chosen; the box leaves what to do to the refusal, which names temp.mdb,
// where a correction lasts, and never offers a correction in the working
// copy that the next START replaces. Done as it says, the day runs.
struct LastingDamage {
    const char* name;
    const char* damage; // SQL on temp.mdb and on the working copy START made from it
    const char* mend;   // the correction in temp.mdb
    const char* named;
};

class LastingDamages : public AnalysisDay, public ::testing::WithParamInterface<LastingDamage> {};

TEST_P(LastingDamages, AreCorrectedWhereTheRefusalSaysAndTheDayRuns)
{
    const LastingDamage& c = GetParam();
    for (const char* file : {"123.mdb", "temp.mdb"})
        db::Database::open(folder_.file(file)).execute(c.damage);
    loadAnalysis();
    const std::vector<std::string> workList = rows("11");
    messages_.texts.clear();

    forward();

    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    ASSERT_FALSE(messages_.texts.empty());
    const QString told = messages_.texts.back();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Today's direction could not be made, and nothing of it was kept. The "
                                               "value named below stands in the way until it is corrected as said "
                                               "there.\n\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(c.named))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("Please close ZUV, correct it in temp.mdb with a database tool, and start "
                                             "ZUV again.")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("in 123.mdb"))) << told.toStdString();
    EXPECT_EQ(rows("11"), workList);

    // Corrected in temp.mdb, and ZUV started again: START's copy holds the
    // correction (the day's intake rows this fixture keeps in the copy alone).
    for (const char* file : {"temp.mdb", "123.mdb"})
        db::Database::open(folder_.file(file)).execute(c.mend);
    reopenAnalysis();
    messages_.texts.clear();
    forward();
    EXPECT_EQ(currentName(), QStringLiteral("frmPrint"))
        << QStringList(messages_.texts.begin(), messages_.texts.end()).join(QStringLiteral("\n--\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastingDamages,
    ::testing::Values(LastingDamage{"APartValue", R"(UPDATE "15" SET "m40" = 'abc' WHERE "Tname" = 'Squat')",
                                    R"(UPDATE "15" SET "m40" = 4 WHERE "Tname" = 'Squat')",
                                    R"(of table "15" holds "abc" in its field "m40")"},
                      // Read through the selected-muscle query, whose worked-out column
                      // gives the number another type than the table's field holds.
                      LastingDamage{"AMuscleTickedBelowNone", R"(UPDATE "31" SET "Hit" = -5 WHERE "name" = 'Quads')",
                                    R"(UPDATE "31" SET "Hit" = 1 WHERE "name" = 'Quads')",
                                    R"(Row 15 of table "31" holds "-5" in its field "Hit")"},
                      // A group's row the muscle selection lacks is told with temp.mdb
                      // alone, never with a correction in the working copy beside it.
                      LastingDamage{"AMuscleSelectionRowRenamed",
                                    R"(UPDATE "31" SET "name" = 'abc' WHERE "name" = 'Quads')",
                                    R"(UPDATE "31" SET "name" = 'Quads' WHERE "name" = 'abc')",
                                    R"(The table "31" holds no row whose field "name" is "Quads")"}),
    [](const auto& info) { return std::string(info.param.name); });

// The disk fills up while the run writes: the cause is said, with the retry
// that succeeds once there is room.
TEST_F(AnalysisScreen, ARunOnAFullDiskOffersTheRetry)
{
    zuv::test::installFaultyFileLayer();
    loadAnalysis();
    messages_.texts.clear();
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);

    forward();

    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_TRUE(messages_.texts.back().startsWith(
        QStringLiteral("Today's direction could not be made, and nothing of it was kept. The disk is full: 123.mdb "
                       "cannot be written. Please make room on the disk. Then click [Forward] to try again.\n\n")))
        << messages_.texts.back().toStdString();

    forward();
    EXPECT_EQ(currentName(), QStringLiteral("frmPrint"));
}

// The presets the disk cannot take as the screen opens: the screen opens
// with them, nothing is said, as nothing chosen is lost, and Forward stores
// them before the run reads them.
TEST_F(AnalysisScreen, PresetsTheDiskCannotTakeAtOpeningWaitForForward)
{
    setLastRow("27", {{"QX", std::int16_t(0)}, {"Tmode", std::int16_t(0)}, {"Change", std::int16_t(5)}});
    zuv::test::installFaultyFileLayer();
    messages_.texts.clear();
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    EXPECT_NO_THROW(loadAnalysis());
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    ASSERT_EQ(currentName(), QStringLiteral("analysis"));
    EXPECT_TRUE(option("oCMode", 2)->isChecked());
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts.front().toStdString();
    EXPECT_EQ(lastValue("27", "Change").toDouble(), 5) << "not stored back yet";

    forward();
    EXPECT_NE(currentName(), QStringLiteral("analysis"));
    EXPECT_EQ(lastValue("27", "Change").toDouble(), 4);
    EXPECT_EQ(run_.gChangeSpeed, 4);
}

// An option clicked on a full disk stays chosen, and the box says why and
// what to do; once there is room, Forward stores it before the run reads it,
// so the direction is made from the choice shown, never the one stored.
struct UnstoredChoice {
    const char* name;
    const char* group;
    int index;
    const char* told; // how the box begins
    const char* table;
    const char* field; // of the last row of "27", or of the first of "21"
    double stored;
    std::int16_t trainer::RunState::*used = nullptr; // where the run shows the choice it read, if anywhere
};

void PrintTo(const UnstoredChoice& c, std::ostream* os)
{
    *os << c.name;
}

class UnstoredChoices : public AnalysisDay, public ::testing::WithParamInterface<UnstoredChoice> {};

TEST_P(UnstoredChoices, StayShownAndTheDirectionIsMadeFromThem)
{
    const UnstoredChoice& c = GetParam();
    setLastRow("27", {{"QX", std::int16_t(0)}, {"Tmode", std::int16_t(0)}, {"Change", std::int16_t(3)}});
    setFirstRow("21", {{"Glut", std::int16_t(0)}});
    const auto stored = [&] {
        return (std::string_view(c.table) == "27" ? lastValue(c.table, c.field) : firstValue(c.table, c.field))
            .toDouble();
    };
    zuv::test::installFaultyFileLayer();
    loadAnalysis();
    const double before = stored();
    messages_.texts.clear();

    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    option(c.group, c.index)->click();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    EXPECT_TRUE(option(c.group, c.index)->isChecked());
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_TRUE(messages_.texts[0].startsWith(
        QString::fromUtf8(c.told) +
        QStringLiteral(" could not be stored. It stays chosen on this screen, and [Forward] stores it before it "
                       "makes today's direction. The disk is full: 123.mdb cannot be written. Please make room on "
                       "the disk. Then click [Forward] to try again.\n\n")))
        << messages_.texts[0].toStdString();
    EXPECT_EQ(stored(), before);

    forward();
    EXPECT_NE(currentName(), QStringLiteral("analysis"));
    EXPECT_EQ(stored(), c.stored);
    if (c.used) {
        EXPECT_EQ(run_.*c.used, c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, UnstoredChoices,
    ::testing::Values(UnstoredChoice{"Place", "oOMode", 1, "The training place \"Train at home (without equipment)\"",
                                     "27", "QX", 1, &trainer::RunState::gFloorlyMode},
                      UnstoredChoice{"Mode", "oBMode", 1, "The training mode \"Optimized Hit\"", "27", "Tmode", 1},
                      UnstoredChoice{"SpeedOfChange", "oCMode", 0, "The speed of change \"fast\"", "27", "Change", 2,
                                     &trainer::RunState::gChangeSpeed},
                      UnstoredChoice{"MoreMeals", "oRMode", 1, "The more-meals choice \"Possible\"", "21", "Glut", 1,
                                     &trainer::RunState::gMoreMealsPossible}),
    [](const auto& info) { return std::string(info.param.name); });

// A value another program damaged in a table the run reads: the run keeps
// nothing, and its message names the row, the table and the field and says
// what to do, rather than a bare "Type mismatch", "Invalid use of Null" or
// "Overflow".
struct DamagedRunValue {
    const char* name;
    const char* update; // SQL on the working copy
    const char* table;
    const char* field;
    const char* told = nullptr; // the value as the message quotes it
};

class DamagedRunValues : public AnalysisDay, public ::testing::WithParamInterface<DamagedRunValue> {};

TEST_P(DamagedRunValues, AreNamedAndTheRunKeepsNothing)
{
    const DamagedRunValue& c = GetParam();
    working().execute(c.update);
    loadAnalysis();
    const std::string before = zuv::test::DatabaseContent(folder_.file("123.mdb"));
    messages_.texts.clear();

    forward();

    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    ASSERT_FALSE(messages_.texts.empty());
    const std::string message = messages_.texts.back().toStdString();
    EXPECT_EQ(message.rfind("Today's direction could not be made", 0), 0u) << message;
    EXPECT_TRUE(message.find(std::string("table \"") + c.table + "\"") != std::string::npos) << message;
    EXPECT_TRUE(message.find(std::string("field \"") + c.field + "\"") != std::string::npos) << message;
    if (c.told) {
        EXPECT_NE(message.find(std::string("holds ") + c.told + " in its field"), std::string::npos) << message;
    }
    // A query is never named as a table: the table under it is. So is the
    // file the correction belongs in: temp.mdb, where it lasts, or the
    // working copy for a row of today's only.
    EXPECT_TRUE(message.find("correct it in temp.mdb with a database tool") != std::string::npos ||
                message.find("which only the day's working copy 123.mdb holds") != std::string::npos)
        << message;
    // One way: never a correction in the working copy beside it.
    EXPECT_EQ(message.find("in 123.mdb"), std::string::npos) << message;
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("123.mdb")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRunValues,
    ::testing::Values(
        DamagedRunValue{"NoBirthDate", R"(UPDATE "27" SET "BDate" = NULL)", "27", "BDate"},
        // A damaged speed of change presets no option, so it is not stored
        // back as "slow" before the run reads and names it.
        DamagedRunValue{"NoSpeedOfChange", R"(UPDATE "27" SET "Change" = NULL)", "27", "Change", "nothing"},
        DamagedRunValue{"ANegativeSpeedOfChange", R"(UPDATE "27" SET "Change" = -5)", "27", "Change", "\"-5\""},
        DamagedRunValue{"ASpeedOfChangeBetweenTwo", R"(UPDATE "27" SET "Change" = 4.5)", "27", "Change", "\"4.5\""},
        DamagedRunValue{"ATextForTheActivityLevel", R"(UPDATE "27" SET "LifeIntensity" = 'very')", "27",
                        "LifeIntensity"},
        DamagedRunValue{"NoCalorieMinimum", R"(UPDATE "bound" SET "MiniC" = NULL)", "bound", "MiniC"},
        DamagedRunValue{"ACalorieMaximumTooLarge", R"(UPDATE "bound" SET "maxc" = 99999)", "bound", "maxc"},
        // A day trained that a damaged field dated 1899; a day dated after
        // today is no damage (a clock set wrong wrote it).
        DamagedRunValue{"AMuscleHitDayOf1899", R"(INSERT INTO "25" ("Date", "Pecs") VALUES ('1899-12-30', 4))", "25",
                        "Date", "\"1899/12/30\""},
        // What the exercise selection reads: a muscle ticked for training,
        // the part order and a part value.
        DamagedRunValue{"AMuscleTickedFive", R"(UPDATE "31" SET "Hit" = 5 WHERE "name" = 'Quads')", "31", "Hit",
                        "\"5\""},
        DamagedRunValue{"NoPartGroup", R"(UPDATE "PartOrder" SET "Order1st" = NULL WHERE "Name" = 'm40')", "PartOrder",
                        "Order1st", "nothing"},
        DamagedRunValue{"APartPlaceBetweenTwo", R"(UPDATE "PartOrder" SET "Order2nd" = 1.5 WHERE "Name" = 'm40')",
                        "PartOrder", "Order2nd", "\"1.5\""},
        DamagedRunValue{"APartSwitchBetweenTwo", R"(UPDATE "PartOrder" SET "Valid" = 0.5 WHERE "Name" = 'm40')",
                        "PartOrder", "Valid", "\".5\""},
        DamagedRunValue{"APartValueOfSeven",
                        R"(UPDATE "15" SET "m40" = 7 WHERE "Tname" = 'Squat'; DROP VIEW "q54";
                           CREATE VIEW "q54" AS SELECT "15".rowid AS "_rowid", "ID", "Tname", "WMeasure", "MaxW",
                           "MiniWmeasure", "Tmethod", "Growth", "Notice", "Prime", "m40" FROM "15"
                           WHERE "Tname" = 'Squat')",
                        "15", "m40", "\"7\""},
        // What the selection reads of each offered exercise and of the day
        // before, and the rows it needs of the muscle selection and orders.
        DamagedRunValue{"AnExerciseNameNoDayColumnHas", R"(UPDATE "15" SET "Tname" = '-5')", "15", "Tname", "\"-5\""},
        DamagedRunValue{"ANegativeWeightStep", R"(UPDATE "15" SET "MiniWmeasure" = -5)", "15", "MiniWmeasure",
                        "\"-5\""},
        DamagedRunValue{"NoProgressCode", R"(UPDATE "15" SET "Growth" = NULL)", "15", "Growth", "nothing"},
        DamagedRunValue{"ASetMethodOfMinusFive", R"(UPDATE "15" SET "Tmethod" = '-5')", "15", "Tmethod", "\"-5\""},
        DamagedRunValue{"AMuscleSelectionWithoutItsGroups", R"(UPDATE "31" SET "name" = '-5')", "31", "name"},
        DamagedRunValue{"AMuscleOrderWithoutGroupWords", R"(UPDATE "MuscleOrder" SET "Mname" = '-5')", "MuscleOrder",
                        "Mname", "\"-5\""},
        DamagedRunValue{"APartOrderWithoutPartNames", R"(UPDATE "PartOrder" SET "Name" = '-5')", "PartOrder", "Name"},
        // What the meal split reads back from the day's row: the protein of
        // the last meal, and the meal count when the settings split nothing.
        DamagedRunValue{"ANegativeLastMealProtein",
                        R"(UPDATE "27" SET "MFreq" = 4; UPDATE "21" SET "FCalf" = 6;
                           INSERT INTO "18" ("Date", "P4") SELECT "Date", -5 FROM "3"
                           WHERE rowid = (SELECT max(rowid) FROM "3"))",
                        "18", "P4", "\"-5\""},
        DamagedRunValue{"AMealCountOfTwelve",
                        R"(UPDATE "27" SET "MFreq" = 9;
                           INSERT INTO "18" ("Date", "Mtime") SELECT "Date", 12 FROM "3"
                           WHERE rowid = (SELECT max(rowid) FROM "3"))",
                        "18", "Mtime", "\"12\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FeltCase {
    const char* name;
    bool noTraining;
    bool fails;
};

class RunAsFelt : public AnalysisDay, public ::testing::WithParamInterface<FeltCase> {};

// A timer that ticks while the run goes on sees what the user sees: the
// busy pointer, the log's bar moving on and a window that does not close. A box of the run has the normal
// pointer, and whichever way the run ends, the pointer is the normal one.
TEST_P(RunAsFelt, ShowsTheBusyPointerAndAGrowingLogAndRestoresThePointer)
{
    if (GetParam().fails)
        working().execute("ALTER TABLE \"16\" DROP COLUMN \"Bench Press(standard)\"");
    loadAnalysis();
    if (GetParam().noTraining)
        current()->control<QAbstractButton>(QStringLiteral("chkTOff"))->click();
    const QPointer<QProgressBar> bar = current()->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    std::vector<Qt::CursorShape> pointers;
    std::vector<int> positions;
    QWidget* window = current()->window();
    bool closedDuringRun = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pointers.empty())
            closedDuringRun = window->close();
        pointers.push_back(currentPointer());
        if (bar)
            positions.push_back(bar->value());
    });
    watch.start();
    current()->control<QAbstractButton>(QStringLiteral("cmdNext"))->click();
    watch.stop();

    EXPECT_EQ(currentName() == QStringLiteral("analysis"), GetParam().fails);
    ASSERT_FALSE(pointers.empty()) << "the window was not served during the run";
    EXPECT_FALSE(closedDuringRun) << "the window closed under the run";
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), Qt::WaitCursor), std::ssize(pointers));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    EXPECT_GE(positions.size(), 3u) << "the log grew while the run went on";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(std::count(messages_.pointers.begin(), messages_.pointers.end(), Qt::WaitCursor), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunAsFelt,
                         ::testing::Values(FeltCase{"TrainingDay", false, false},
                                           FeltCase{"NoTrainingDay", true, false}, FeltCase{"Failing", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::analysis::test
