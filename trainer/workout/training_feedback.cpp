// The training feedback screens' shared pages, binding and booking; see
// training_feedback.h.
#include "trainer/workout/training_feedback.h"

#include "platform/basic/dates.h"
#include "platform/db/checked_field.h"
#include "platform/db/failure_cause.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/screen_timer.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/records/training_tables.h"
#include "trainer/sheets/handheld_import.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/workout/history_chart_view.h"
#include "trainer/workout/result_controls.h"

#include <QChart>
#include <QCheckBox>
#include <QFrame>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::workout {

namespace {

const QString kTitle = QStringLiteral("ZUV's Direction for Weight-Training for ");

// The work list's fields of the repetitions done, "Rin1" to "Rin3".
constexpr std::string_view kDoneRepetitions = "Rin";

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

QString textOf(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return static_cast<const QLabel*>(control)->text();
}

void setTextOf(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* label = qobject_cast<ui::Label*>(control))
        label->setText(text);
    else
        static_cast<QLabel*>(control)->setText(text);
}

// Moves the work list to its row (0 is the first).
void moveToRow(db::Recordset& workList, int row)
{
    workList.moveFirst();
    for (int i = 0; i < row; ++i)
        workList.moveNext();
}

// "row 2", "rows 1 and 3", "rows 1, 2 and 4".
QString rowsNamed(const std::vector<int>& rows)
{
    QString named = QString::number(rows.back());
    for (std::size_t i = rows.size() - 1; i-- > 0;)
        named =
            QString::number(rows[i]) + (i + 2 == rows.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + named;
    return (rows.size() == 1 ? QStringLiteral("row ") : QStringLiteral("rows ")) + named;
}

} // namespace

// What becomes of entries a store could not take, said plainly: kept only
// where the page stays with them; a page that closes drops them.
QString TrainingFeedback::unstoredEntriesFate(PageAfter page, const std::exception& failure, std::string_view retry)
{
    switch (page) {
    case PageAfter::Stays:
        return QStringLiteral("they are kept on this page only. ") +
               QString::fromStdString(trainer::WorkingCopyFailureAdvice(failure, retry));
    case PageAfter::Fills:
        return QStringLiteral("the day's work list keeps those rows as they were.");
    case PageAfter::Closes:
        return QStringLiteral("they are not kept: this page closes without them. Please enter them again when it "
                              "opens again.");
    case PageAfter::ClosesWithTheDay:
        break;
    }
    return QStringLiteral("they are not kept: ZUV closes without them, and without anything else of today. Please "
                          "start ZUV again and enter today's results once more.");
}

TrainingFeedback::TrainingFeedback(trainer::RunState& run, FeedbackLook look) : run_(run), look_(std::move(look))
{
    sheets::SetUpSheet(*this, QStringLiteral("Training feedback"), 11490, 16000);

    cmdEnd_ = sheets::MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("Nutrition"), 12);
    sheets::PlaceTwips(cmdEnd_, 7515, 75, 1710, 855);
    cmdNext_ = sheets::MakeButton(this, QStringLiteral("cmdNext"), q(look_.captions.next), 11.25);
    sheets::PlaceTwips(cmdNext_, 9450, 60, 1770, 885);
    cmdNext_->hide();
    lblDate_ = sheets::MakeLabel(this, QStringLiteral("lblDate"), {}, 9);
    lblDate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sheets::PlaceTwips(lblDate_, 5400, 950, 5820, 285);
    lblTitle_ = sheets::MakeLabel(this, QStringLiteral("lblTitle"), kTitle, 15.75, true, true);
    sheets::PlaceTwips(lblTitle_, 465, 630, 6990, 450); // up to the "Nutrition" button
    auto* hint = sheets::MakeLabel(this, QStringLiteral("Label8(1)"), look_.hint, 11);
    sheets::SetTextColour(hint, sheets::kSheetRed);
    sheets::PlaceTwips(hint, 465, 1140, 10700, 330);
    sheets::PlaceTwips(sheets::MakeBox(this, QStringLiteral("Shape2(0)"), sheets::kSheetNavy, 3), 360, 1800, 10900,
                       12900);

    for (int k = 0; k < sheets::kFramesPerPage; ++k) {
        RowFrame& f = frames_[std::size_t(k)];
        const FramePlace& at = look_.frames[std::size_t(k)];
        f.frame = new QFrame(this);
        f.frame->setObjectName(QStringLiteral("Frame%1").arg(k));
        sheets::PlaceTwips(f.frame, at.left, at.top, at.width, at.height);
        f.chart = new ui::Chart(f.frame);
        f.chart->setObjectName(arrayName(QStringLiteral("MSChart1"), k));
        // A chart this small keeps its room for the plot and the axis labels.
        f.chart->qtChart()->setMargins(QMargins(0, 0, 0, 0));
        f.chart->qtChart()->setBackgroundRoundness(0);
        f.chart->qtChart()->layout()->setContentsMargins(0, 0, 0, 0);
        sheets::PlaceTwips(f.chart, 4050, 915, 3400, 2200);
        f.chart->hide();
        f.noGraph = sheets::MakeLabel(f.frame, arrayName(QStringLiteral("txtNoGraph"), k), look_.noGraphText, 9);
        f.noGraph->setWordWrap(true);
        f.noGraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sheets::PlaceTwips(f.noGraph, 4770, 1170, 2520, 1575);
        f.noGraph->hide();
    }
    sheets::AddSheetFooter(this, 14730);

    timer1_ = new ui::ScreenTimer(
        1, [this] { fillPage(1); }, this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer2_ = new ui::ScreenTimer(
        1,
        [this] {
            timer2_->setEnabled(false);
            importHandheldResults();
        },
        this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer3_ = new ui::ScreenTimer(
        1, [this] { fillPage(2); }, this);
    timer3_->setObjectName(QStringLiteral("Timer3"));

    connect(cmdNext_, &QPushButton::clicked, this, [this] { pageButtonClicked(); });
    connect(cmdEnd_, &QPushButton::clicked, this, [this] { leaveForNutrition(); });
}

TrainingFeedback::~TrainingFeedback() = default;

void TrainingFeedback::bind(int k, QLineEdit* box, std::string field)
{
    frames_[std::size_t(k)].bindings.push_back({box, std::move(field), true, {}});
}

void TrainingFeedback::bind(int k, QLabel* label, std::string field, bool writable)
{
    frames_[std::size_t(k)].bindings.push_back({label, std::move(field), writable, {}});
}

void TrainingFeedback::buildRowHead(QFrame* frame, int k, const ColumnHeading& columnHeading)
{
    auto* name = sheets::MakeLabel(frame, arrayName(QStringLiteral("lblExName"), k), {}, 14.25, true);
    name->setStyleSheet(QStringLiteral("QLabel { background: #E0E0E0; border: 1px solid black; }"));
    sheets::PlaceTwips(name, 90, 180, 7260, 360);
    sheets::PlaceTwips(sheets::MakeLabel(frame, QStringLiteral("Label6"), QStringLiteral("ID"), 9), 90, 615, 300, 250);
    auto* id = sheets::MakeLabel(frame, arrayName(QStringLiteral("lblID"), k), {}, 15.75, true);
    sheets::PlaceTwips(id, 400, 540, 800, 400);
    auto* muscle = sheets::MakeLabel(frame, arrayName(QStringLiteral("lblMuscle"), k), {}, 12, true);
    sheets::PlaceTwips(muscle, 1300, 930, 2700, 330);
    if (k == 0) {
        for (const ColumnHeading& h : {ColumnHeading{QStringLiteral("Target Part"), 1300, 620, 2500}, columnHeading}) {
            QLabel* heading = sheets::MakeLabel(frame, QStringLiteral("Label5"), h.caption, 9.75);
            QFont underlined = heading->font();
            underlined.setUnderline(true);
            heading->setFont(underlined);
            sheets::PlaceTwips(heading, h.left, h.top, h.width, 280);
        }
    }
    bind(k, name, "Tname");
    bind(k, id, "ID");
    bind(k, muscle, "TargetPart");
}

ui::Label* TrainingFeedback::makeResultLabel(QWidget* frame, int k, std::optional<double> cap)
{
    auto* result = new ui::Label(frame);
    result->setObjectName(arrayName(QStringLiteral("lblMaxResult"), k));
    result->hide();
    KeepResultCut(result, cap);
    bind(k, result, "MaxWResult", true);
    return result;
}

QLineEdit* TrainingFeedback::makeEntryBox(QWidget* frame, const QString& name, int k, int length)
{
    auto* box = new QLineEdit(frame);
    box->setObjectName(arrayName(name, k));
    ui::showFromStart(box);
    common::LimitTyping(box, length);
    box->setAlignment(Qt::AlignRight);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    box->setFont(font);
    return box;
}

QCheckBox* TrainingFeedback::makeAsDirectedBox(QWidget* frame, const QString& name, int k)
{
    auto* box = new QCheckBox(frame);
    box->setObjectName(arrayName(name, k));
    ui::setPlainToolTip(box, QStringLiteral("Done as directed"));
    asDirected_.push_back(box);
    return box;
}

bool TrainingFeedback::takesChanges(int k) const
{
    return !filling_ && frames_[std::size_t(k)].row.has_value();
}

void TrainingFeedback::onLoad()
{
    for (int k = 0; k < sheets::kFramesPerPage; ++k)
        buildFrame(frames_[std::size_t(k)].frame, k);

    run_.gDatabaseName = std::string(trainer::kWorkingDatabase);
    database_.emplace(db::Database::open(run_.databasePath()));
    refuseUnbookableWorkList();

    if (sheets::HasSecondPage(database_->openRecordset("11").recordCount())) {
        cmdNext_->setText(q(look_.captions.next));
        cmdNext_->show();
    }
    sheets::SetFittedText(
        lblTitle_, kTitle + QString::fromStdString(trainer::FieldText(trainer::ReadClientSettings(*database_).Name)));
    lblDate_->setText(QString::fromStdString(basic::ShortDateText(sys::today())));
    sheets::WriteInstruction(*this, look_.instruction);
    db::Recordset repetitionRows = database_->openRecordset("14");
    repetitions_ = training::readRepetitionTable(repetitionRows);
    prescribe(*database_);
    timer1_->setEnabled(true);
}

void TrainingFeedback::refuseUnbookableWorkList()
{
    db::Recordset workList = database_->openRecordset("11");
    db::Recordset catalogue = database_->openRecordset("15");
    const db::Recordset history = database_->openRecordset("17");
    try {
        training::workListExercises(workList, catalogue, history);
        readEveryShownField(workList);
    } catch (const db::CausedDbError&) {
        throw; // the file, not the list: its cause says what to do
    } catch (const db::DbError& e) {
        // Named before the user fills a page that could not be booked; the
        // screen does not open, so nothing is booked from the list. A
        // refusal of damage already says where it is corrected.
        const bool saysWhere = dynamic_cast<const db::DamageRefusal*>(&e) != nullptr;
        throw db::DbError(
            "The training results of the last direction cannot be entered, as its work list is "
            "damaged: nothing can be booked from it, and nothing has been.\n\n" +
            std::string(e.what()) +
            (saysWhere ? ""
                       : "\n\nThe work list is copied from temp.mdb at each START, so the correction belongs in "
                         "temp.mdb."));
    }
}

void TrainingFeedback::readEveryShownField(db::Recordset& workList) const
{
    if (workList.recordCount() == 0)
        return;
    for (workList.moveFirst(); !workList.eof(); workList.moveNext())
        for (const Binding& b : frames_[0].bindings) {
            sheets::FieldCaption(workList.field(b.field));
            // A repetitions box takes digits alone: a count it cannot show
            // ("4.5") would be cut as it fills and stored back cut.
            if (b.field.starts_with(kDoneRepetitions))
                db::numberBy(workList, trainer::stored::doneRepetitions(b.field));
        }
}

void TrainingFeedback::onUnload()
{
    timer1_->setEnabled(false);
    timer2_->setEnabled(false);
    timer3_->setEnabled(false);
    // Left another way than by "Nutrition" (the main window closing): the
    // day is booked into the working copy all the same.
    if (database_ && !booked_)
        bookTheDay(unloadReason() == ui::UnloadReason::Code ? PageAfter::Closes : PageAfter::ClosesWithTheDay);
    database_.reset();
}

void TrainingFeedback::fillPage(int page)
{
    (page == 1 ? timer1_ : timer3_)->setEnabled(false);
    if (!database_)
        return;
    try {
        showPage(page);
        unreadPage_.reset();
    } catch (const std::exception& e) {
        // The failure is told as the tick ends; the rows the page could not
        // show would be booked as not done, so nothing is booked until a
        // page shows them.
        unreadPage_ = e.what();
        throw;
    }
}

void TrainingFeedback::showPage(int page)
{
    // Whatever turns the page has stored the page it leaves (or stopped
    // where that failed): the frames let go of their rows as stored.
    for (RowFrame& f : frames_) {
        f.frame->hide();
        f.row.reset();
    }
    fillingPage_ = true;
    settleStoredRows();
    db::Recordset workList = database_->openRecordset("11");
    const auto shown = sheets::PageRows(workList.recordCount(), page);
    std::vector<int> charted; // the frames whose exercise has a history to chart
    std::vector<std::string> exercises;
    for (int k = 0; k < sheets::kFramesPerPage; ++k) {
        const std::optional<int>& row = shown[std::size_t(k)];
        if (!row)
            break;
        moveToRow(workList, *row);
        showRow(k, *row, workList);
        RowFrame& f = frames_[std::size_t(k)];
        f.chart->hide();
        f.noGraph->show();
        const basic::Variant name = workList.field("Tname");
        const std::string exercise = name.isNull() || name.isEmpty() ? std::string() : name.toString();
        if (!exercise.empty() && exercise != trainer::kNoTrainName) {
            charted.push_back(k);
            exercises.push_back(exercise);
        }
    }
    // The page's charts from one reading of the history, drawn while their
    // frames are hidden: each is then laid out and painted once, as its
    // frame shows.
    if (!exercises.empty()) {
        db::Recordset history = database_->openRecordset("17");
        const std::vector<training::HistoryChartData> charts =
            training::drawHistoryCharts(history, exercises, training::kPageRowChart);
        for (std::size_t i = 0; i < charted.size(); ++i) {
            RowFrame& f = frames_[std::size_t(charted[i])];
            DrawRowHistoryChart(*f.chart, f.noGraph, charts[i]);
        }
    }
    for (int k = 0; k < sheets::kFramesPerPage && shown[std::size_t(k)]; ++k)
        frames_[std::size_t(k)].frame->show();
    fillingPage_ = false;
    std::vector<QString> notices;
    notices.swap(heldNotices_);
    for (const QString& text : notices)
        host().services().messages.inform(text);
}

void TrainingFeedback::settleStoredRows()
{
    db::Recordset workList = database_->openRecordset("11");
    const int rows = workList.recordCount();
    for (int row = 0; row < rows; ++row) {
        moveToRow(workList, row);
        if (!breaksFrameRules(workList))
            continue;
        showRow(0, row, workList);
        writeBack(PageAfter::Fills);
        frames_[0].row.reset();
    }
}

void TrainingFeedback::tell(const QString& text)
{
    if (!fillingPage_)
        host().services().messages.inform(text);
    else
        heldNotices_.push_back(text);
}

void TrainingFeedback::showRow(int k, int row, db::Recordset& workList)
{
    RowFrame& f = frames_[std::size_t(k)];
    f.row = row;
    filling_ = true;
    for (Binding& b : f.bindings) {
        b.shown = sheets::FieldCaption(workList.field(b.field));
        setTextOf(b.control, b.shown);
    }
    filling_ = false;
    evaluateRow(k);
}

bool TrainingFeedback::writeBack(PageAfter page, std::string_view retry)
{
    std::vector<int> failedRows; // 1 is the first row
    QString failure;             // what the first failure says, and what to do
    for (RowFrame& f : frames_) {
        if (!f.row)
            continue;
        std::vector<Binding*> changed;
        for (Binding& b : f.bindings)
            if (b.writable && textOf(b.control) != b.shown)
                changed.push_back(&b);
        if (changed.empty())
            continue;
        try {
            db::Recordset workList = database_->openRecordset("11");
            moveToRow(workList, *f.row);
            // Every value is converted first, so a refused entry stores nothing.
            std::vector<basic::Variant> values;
            for (const Binding* b : changed)
                values.push_back(ui::boundEntryValue(textOf(b->control), b->field, workList.fieldType(b->field)));
            workList.edit();
            for (std::size_t i = 0; i < changed.size(); ++i)
                workList.setField(changed[i]->field, values[i]);
            workList.update();
            for (Binding* b : changed)
                b->shown = textOf(b->control);
        } catch (const std::exception& e) {
            failedRows.push_back(*f.row + 1);
            if (failure.isEmpty())
                failure = unstoredEntriesFate(page, e, retry) + QStringLiteral("\n\n") + QString::fromUtf8(e.what());
        }
    }
    if (failedRows.empty())
        return true;
    host().services().messages.inform(
        QStringLiteral("The entries for %1 could not be stored, so %2").arg(rowsNamed(failedRows), failure), {},
        ui::BoxIcon::Critical);
    return false;
}

void TrainingFeedback::pageButtonClicked()
{
    const std::optional<int> page = sheets::PageAfterClick(cmdNext_->text().toStdString(), look_.captions);
    // The page turns only once what was typed on it is stored: the fill
    // shows the rows as stored, and would put the entries out of sight. A
    // page that stays keeps its ticks too.
    if (page && !writeBack(PageAfter::Stays, "click [" + cmdNext_->text().toStdString() + "]"))
        return;
    for (QCheckBox* box : asDirected_)
        box->setChecked(false);
    if (!page)
        return;
    if (*page == 2) {
        timer3_->setEnabled(true);
        cmdNext_->setText(q(look_.captions.previous));
    } else {
        cmdNext_->setText(q(look_.captions.next));
        timer1_->setEnabled(true);
    }
}

bool TrainingFeedback::bookTheDay(PageAfter page)
{
    ui::MessageBoxes& messages = host().services().messages;
    if (unreadPage_) {
        messages.inform(QStringLiteral("Today's training results cannot be recorded, as this page could not be "
                                       "shown: nothing has been recorded, nor will be until what is named below "
                                       "is corrected.\n\n") +
                            QString::fromUtf8(unreadPage_->c_str()),
                        {}, ui::BoxIcon::Critical);
        return false;
    }
    if (!writeBack(page, "click [Nutrition]"))
        return false;
    try {
        const training::BookingOutcome outcome = training::saveTrainingHistory(*database_, look_.place);
        for (const training::NotBookedExercise& exercise : outcome.notBooked)
            messages.inform(QString::fromStdString(training::notBookedMessage(exercise)));
    } catch (const std::exception& e) {
        // The typed results are in the day's work list by now (writeBack);
        // closing the main window drops the whole working copy with them,
        // and cannot be turned back once agreed to: the user learns where
        // the results are, or that they are gone and how to enter them again.
        QString told = QStringLiteral("Today's training results could not be recorded, so nothing of them was "
                                      "recorded; ");
        switch (page) {
        case PageAfter::Stays:
        case PageAfter::Fills:
            told += QStringLiteral("your entries are kept on this page. %1")
                        .arg(QString::fromStdString(trainer::WorkingCopyFailureAdvice(e, "click [Nutrition]")));
            break;
        case PageAfter::Closes:
            told += QStringLiteral("your entries are kept in today's work list and shown again when this page "
                                   "opens.");
            break;
        case PageAfter::ClosesWithTheDay:
            told += QStringLiteral("as ZUV closes, what you typed on this page is not kept, nor anything else of "
                                   "today. Please start ZUV again and enter today's results once more.");
            break;
        }
        told += QStringLiteral("\n\n") + QString::fromUtf8(e.what());
        messages.inform(told, {}, ui::BoxIcon::Critical);
        return false;
    }
    booked_ = true;
    return true;
}

void TrainingFeedback::leaveForNutrition()
{
    if (!bookTheDay(PageAfter::Stays))
        return;
    sheets::GoToScreen(*this, q(trainer::kNutritionFeedbackScreen));
}

void TrainingFeedback::importHandheldResults()
{
    if (!database_)
        return;
    // What was typed on the page goes into the rows first, so the page
    // shown again after the import is the handheld's and nothing older;
    // where it cannot, nothing is taken, and the entries stay in view.
    if (!writeBack(PageAfter::Stays, "click [Palm to ZUV]"))
        return;
    using Status = sheets::HandheldImport::Status;
    const sheets::HandheldImport result = sheets::ImportHandheldTraining(
        *database_, sheets::HandheldBackupPath(run_.gPalmBackupFolder, sheets::HandheldFile::Training), repetitions_,
        look_.place);
    host().services().messages.inform(
        QString::fromStdString(sheets::HandheldImportMessage(result, sheets::HandheldFile::Training, look_.place)));
    if (result.status == Status::Imported) {
        if (trainer::frmParent* frame = trainer::frmParent::of(*this))
            frame->setToolbarButtonEnabled(trainer::ToolbarButton::PalmToZuv, false);
    }
    if (result.status == Status::Imported || result.status == Status::NoRows)
        timer1_->setEnabled(true);
}

} // namespace zuv::workout
