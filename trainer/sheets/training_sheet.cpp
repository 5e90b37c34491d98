// The training sheets' shared page mechanics.
#include "trainer/sheets/training_sheet.h"

#include "platform/basic/dates.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/screen_timer.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/records/history_chart_view.h"
#include "trainer/records/training_tables.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_seat.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace zuv::sheets {

namespace {

// Frame tops in twips, each 3165 below the last, the frames' own height, so the four frames stack
// without a gap just inside the border that starts at 1500.
constexpr int kFrameTops[kFramesPerPage] = {1935, 5100, 8265, 11430};

const QString kTitle = QStringLiteral("ZUV's Direction for Weight-Training for ");
const QString kInstruction = QStringLiteral("Please click [Print] or [ZUV to Palm] when the device is ready.");
const QString kNoTrainingToday = QStringLiteral("There is no training today.");

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

// Frame 0's placeholder breaks the sentence over two lines; every other frame keeps it on one.
QString GymNoGraphText(int i)
{
    return i == 0 ? QStringLiteral("A graph will be displayed here \nfrom next time.\n")
                  : QStringLiteral("A graph will be displayed here from next time.\n");
}

TrainingSheet::TrainingSheet(trainer::RunState& run, const PageCaptions& captions, const QString& writeInLine)
    : run_(run), captions_(captions)
{
    SetUpSheet(*this, QStringLiteral("Direction for training"), 11490, 16000);

    cmdEnd_ = MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("Nutrition"), 12);
    PlaceTwips(cmdEnd_, 7515, 75, 1710, 855);
    cmdNext_ = MakeButton(this, QStringLiteral("cmdNext"), q(captions.next), 11.25);
    PlaceTwips(cmdNext_, 9450, 60, 1770, 885);
    // Hidden until onLoad finds more than four exercises.
    cmdNext_->hide();
    lblDate_ = MakeLabel(this, QStringLiteral("lblDate"), {}, 9);
    lblDate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(lblDate_, 5400, 950, 5820, 285);
    lblTitle_ = MakeLabel(this, QStringLiteral("lblTitle"), kTitle, 15.75, true, true);
    PlaceTwips(lblTitle_, 465, 630, 6990, 450); // up to the "Nutrition" button
    auto* writeIn = MakeLabel(this, QStringLiteral("Label8(1)"), writeInLine, 12);
    SetTextColour(writeIn, kSheetRed);
    PlaceTwips(writeIn, 4500, 1140, 6700, 330);
    // Kept with the exercise notes so onLoad shows the write-in line only on a day that has
    // exercises.
    exerciseNotes_.push_back(writeIn);

    auto* border = MakeBox(this, QStringLiteral("Shape2(0)"), kSheetNavy, 3);
    PlaceTwips(border, 435, 1500, 10800, 13155);
    // Each frame gets a chart and a placeholder, both hidden; fillPage decides which of the two a
    // shown frame displays.
    for (int i = 0; i < kFramesPerPage; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(i));
        PlaceTwips(frame, 540, kFrameTops[i], 10600, 3165);
        frames_[std::size_t(i)] = frame;

        auto* chart = new ui::Chart(frame);
        chart->setObjectName(ui::Screen::arrayName(QStringLiteral("MSChart1"), i));
        PlaceTwips(chart, 4125, 915, 3360, 1995);
        chart->hide();
        charts_[std::size_t(i)] = chart;
        auto* placeholder = MakeLabel(frame, ui::Screen::arrayName(QStringLiteral("txtNoGraph"), i), {}, 9);
        placeholder->setWordWrap(true);
        placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceTwips(placeholder, 4770, 1170, 2520, 1575);
        placeholder->hide();
        noGraph_[std::size_t(i)] = placeholder;
    }
    // A day without training has no exercise to show: the sheet says so in
    // place of the rows.
    lblNoTraining_ = MakeLabel(this, QStringLiteral("lblNoTraining"), kNoTrainingToday, 15.75, true);
    SetTextColour(lblNoTraining_, kSheetRed);
    lblNoTraining_->setAlignment(Qt::AlignCenter);
    // The no-training notice sits 1200 twips into the first frame's area, where the rows would be.
    PlaceTwips(lblNoTraining_, 540, kFrameTops[0] + 1200, 10600, 600);
    lblNoTraining_->hide();
    AddSheetFooter(this, 14730);

    // Filling a page runs from a timer rather than directly; fillPage disables the timer that
    // called it, so each enabling fills the page once.
    timer1_ = new ui::ScreenTimer(
        1, [this] { fillPage(1); }, this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer2_ = new ui::ScreenTimer(
        1, [this] { fillPage(2); }, this);
    timer2_->setObjectName(QStringLiteral("Timer2"));

    connect(cmdNext_, &QPushButton::clicked, this, [this] { pageButtonClicked(); });
    connect(cmdEnd_, &QPushButton::clicked, this, [this] { leaveForNutrition(); });
}

TrainingSheet::~TrainingSheet() = default;

void TrainingSheet::onLoad()
{
    for (int i = 0; i < kFramesPerPage; ++i)
        buildFrame(frames_[std::size_t(i)], i);

    // The database stays open from load until unload or leaving for nutrition; fillPage does
    // nothing without it.
    database_.emplace(db::Database::open(SheetDatabase(run_)));

    db::Recordset workList = database_->openRecordset("11");
    // Exercises are counted, not rows, and this count decides the pages and the no-training
    // notice.
    exercises_ = training::countWorkListExercises(workList);
    for (QWidget* note : exerciseNotes_)
        note->setVisible(exercises_ > 0);
    lblNoTraining_->setVisible(exercises_ == 0);
    if (HasSecondPage(exercises_)) {
        cmdNext_->setText(q(captions_.next));
        cmdNext_->show();
    } else {
        // A one-page sheet gets the single caption, so a click, were the button shown, turns no
        // page.
        cmdNext_->setText(q(captions_.single));
        cmdNext_->hide();
    }
    SetFittedText(lblTitle_,
                  kTitle + QString::fromStdString(trainer::FieldText(trainer::ReadClientSettings(*database_).Name)));
    lblDate_->setText(QString::fromStdString(basic::ShortDateText(sys::today())));
    WriteInstruction(*this, kInstruction);
    // The prescription is written before page 1's timer is enabled, so the first page shows the
    // prescribed rows.
    prescribe(*database_);
    timer1_->setEnabled(true);
}

void TrainingSheet::onUnload()
{
    timer1_->setEnabled(false);
    timer2_->setEnabled(false);
    database_.reset();
}

QString TrainingSheet::pictureFile(const basic::Variant& name) const
{
    const std::string file = name.toString();
    // An empty name, or a name that is not a regular file in the run's folder, gives no picture.
    if (file.empty())
        return {};
    const std::filesystem::path path = run_.file(file);
    return std::filesystem::is_regular_file(path) ? QString::fromStdString(path.string()) : QString();
}

void TrainingSheet::fillPage(int page)
{
    (page == 1 ? timer1_ : timer2_)->setEnabled(false);
    if (!database_)
        return;
    // Every frame is hidden first so frames without a row on this page stay hidden.
    for (QFrame* frame : frames_)
        frame->hide();
    db::Recordset workList = database_->openRecordset("11");
    const auto shown = PageRows(exercises_, page);
    // position is the row the recordset is on, -1 for an empty list; since shown rows rise frame
    // by frame, moving forward is enough, e.g. a frame showing row 4 costs four moveNext calls
    // from row 0.
    int position = -1;
    if (workList.recordCount() > 0)
        workList.moveFirst(), position = 0;
    std::vector<std::string> exercises;
    for (int i = 0; i < kFramesPerPage; ++i) {
        // The first frame without a row ends the page; later frames stay hidden.
        if (!shown[std::size_t(i)])
            break;
        while (position < *shown[std::size_t(i)]) {
            workList.moveNext();
            ++position;
        }
        showRow(i, workList);
        // Each shown frame starts with the placeholder; showChart swaps in the chart only when
        // history gives one.
        charts_[std::size_t(i)]->hide();
        noGraph_[std::size_t(i)]->show();
        frames_[std::size_t(i)]->show();
        exercises.push_back(workList.field("Tname").toString());
    }
    // A page with no rows reads no history.
    if (exercises.empty())
        return;
    // The page's charts from one reading of the history.
    db::Recordset history = database_->openRecordset("17");
    const std::vector<training::HistoryChartData> charts =
        training::drawHistoryCharts(history, exercises, training::kPageRowChart);
    // Chart k goes to frame k, in the order the exercises were collected above.
    for (std::size_t k = 0; k < charts.size(); ++k)
        showChart(int(k), charts[k]);
}

void TrainingSheet::showChart(int i, const training::HistoryChartData& data)
{
    if (!data.chart)
        return;
    training::showHistoryChart(*charts_[std::size_t(i)], *data.chart);
    noGraph_[std::size_t(i)]->hide();
}

void TrainingSheet::pageButtonClicked()
{
    // The caption decides the page; the single caption gives nothing and the click is ignored.
    const std::optional<int> page = PageAfterClick(cmdNext_->text().toStdString(), captions_);
    if (!page)
        return;
    // The button toggles: showing page 2 offers the previous page, showing page 1 offers the next.
    if (*page == 2) {
        timer2_->setEnabled(true);
        cmdNext_->setText(q(captions_.previous));
    } else {
        cmdNext_->setText(q(captions_.next));
        timer1_->setEnabled(true);
    }
}

void TrainingSheet::leaveForNutrition()
{
    // The sheet's database is closed before the nutrition screen is shown.
    database_.reset();
    GoToScreen(*this, QStringLiteral("frmPrint3"));
}

} // namespace zuv::sheets
