// The nutrition sheet.
#include "trainer/sheets/frm_print3.h"

#include "platform/basic/dates.h"
#include "platform/system/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/question_help.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/sheets/food_list.h"
#include "trainer/sheets/meal_table.h"
#include "trainer/sheets/nutrition_feedback.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_screens.h"
#include "trainer/sheets/sheet_seat.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <exception>

namespace zuv::sheets {

frmPrint3::frmPrint3(trainer::RunState& run) : run_(run)
{
    SetUpSheet(*this, QStringLiteral("Direction for nutrition"), 11490, 16000);
    cmdBack_ = MakeButton(this, QStringLiteral("cmdBack"), QStringLiteral("Training"), 11.25);
    PlaceTwips(cmdBack_, 6660, 135, 2385, 855);
    cmdEnd_ = MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("Done"), 12);
    PlaceTwips(cmdEnd_, 9240, 120, 1590, 855);
    const MealTable table = BuildMealTable(this, 435);
    lblTitle_ = table.lblTitle;
    lblDate_ = table.lblDate;
    auto* writeIn = MakeLabel(this, QStringLiteral("Label8(1)"),
                              QStringLiteral("Please write each amount of nutrition you actually had today."), 12);
    SetTextColour(writeIn, kSheetRed);
    writeIn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(writeIn, 4000, 1530, 6800, 330);
    // The line asks for handwriting on paper: only the printed page has it.
    writeIn->hide();

    frame1_ = new QGroupBox(QStringLiteral("Print the list of foods taken last..."), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(frame1_, 1350, 6075, 9510, 585);
    const char* const periods[5] = {"week", "month", "year", "all past", "Don't print"};
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(periods[i]), frame1_);
        option->setObjectName(ui::Screen::arrayName(QStringLiteral("Option3"), i));
        PlaceTwips(option, 300 + 1850 * i, 240, 1750, 300);
        if (i == 4)
            SetTextColour(option, kSheetRed);
        connect(option, &QRadioButton::clicked, this, [this, i] { choosePeriod(i); });
        option3_[std::size_t(i)] = option;
    }
    auto* picture = MakeLabel(this, QStringLiteral("Image2"), QStringLiteral("Vegetables"), 14, true, true);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("QLabel { background: #2F7A2F; color: white; }"));
    PlaceTwips(picture, 1350, 6735, 3435, 2700);

    dbGrid1_ = new QTableWidget(0, 5, this);
    dbGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    dbGrid1_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Unit"), QStringLiteral("Protein"),
                                         QStringLiteral("Carbo."), QStringLiteral("Fat")});
    dbGrid1_->verticalHeader()->hide();
    // Every column in the grid's width, so none is off its edge on the
    // printed sheet: the figures as wide as they need, the name and the unit
    // sharing the rest, on more lines where they are long.
    QHeaderView* columns = dbGrid1_->horizontalHeader();
    for (int column = 0; column < 5; ++column)
        columns->setSectionResizeMode(column, column < 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    dbGrid1_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dbGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid1_->setFocusPolicy(Qt::NoFocus);
    dbGrid1_->setSelectionMode(QAbstractItemView::NoSelection);
    PlaceTwips(dbGrid1_, 6135, 6855, 4665, 7740);
    dbGrid1_->hide();

    PlaceTwips(MakeLabel(this, QStringLiteral("Label4(1)"),
                         QStringLiteral("ZUV - personal weight-training and nutrition adviser"), 12, true, true),
               300, 14850, 7000, 330);
    PlaceTwips(MakeLabel(this, QStringLiteral("Label4(0)"), QStringLiteral("zuv.example"), 9), 8415, 15165, 2700, 250);

    connect(cmdEnd_, &QPushButton::clicked, this, [this] { done(); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { backToTraining(); });
}

frmPrint3::~frmPrint3() = default;

void frmPrint3::onLoad()
{
    database_.emplace(db::Database::open(SheetDatabase(run_)));
    // The food list comes from outside the suite; without a usable one the
    // sheet still shows the day's meals and the day goes on to its end, only
    // the list cannot be chosen. The user learns why once a run, not at
    // every return from the training sheet.
    FoodList foods = OpenFoodList(run_.installationFolder, run_.sheetSeat);
    foods_ = std::move(foods.database);
    frame1_->setEnabled(foods_.has_value());
    if (!foods.problem.empty() && !run_.foodListProblemTold) {
        run_.foodListProblemTold = true;
        QTimer::singleShot(0, this, [this, problem = QString::fromStdString(foods.problem)] {
            services().messages.inform(problem, {}, ui::BoxIcon::Exclamation);
        });
    }

    // The re-print tool only shows a finished day; it marks nothing.
    if (run_.sheetSeat == trainer::SheetSeat::Day)
        trainer::MarkSetupFinished(*database_); // nothing to mark without a setup row
    SetFittedText(lblTitle_, kNutritionTitle + QString::fromStdString(
                                                   trainer::FieldText(trainer::ReadClientSettings(*database_).Name)));
    WriteInstruction(*this, QStringLiteral("Please click [Print] or [ZUV to Palm] when the device is ready.") +
                                QString(19, QChar(' ')));
    lblDate_->setText(QString::fromStdString(basic::ShortDateText(sys::today())));
    if (FirstWorkRowIsNoTrain(*database_))
        cmdBack_->hide();
    ShowDirectionMeals(this, LastDirectionMeals(*database_));
    option3_[4]->setChecked(true);
}

void frmPrint3::onUnload()
{
    foods_.reset();
    database_.reset();
}

void frmPrint3::choosePeriod(int option)
{
    const std::optional<std::string> criteria = FoodListCriteria(sys::today(), option);
    if (!criteria || !foods_) {
        dbGrid1_->hide();
        return;
    }
    dbGrid1_->setRowCount(0);
    try {
        db::Recordset list = foods_->openRecordset(kFoodListQuery);
        list.setFilter(*criteria);
        for (int row = 0; !list.eof(); list.moveNext(), ++row) {
            dbGrid1_->insertRow(row);
            for (int column = 0; column < int(kFoodListColumns.size()); ++column)
                dbGrid1_->setItem(
                    row, column, new QTableWidgetItem(FieldCaption(list.field(kFoodListColumns[std::size_t(column)]))));
        }
    } catch (const std::exception& e) {
        // Damaged since the sheet opened: the list is off the sheet, as
        // when it was damaged before, and the day goes on. One held by
        // another program stays within reach for when it is let go.
        if (!FoodListIsHeld(e)) {
            foods_.reset();
            frame1_->setEnabled(false);
        }
        option3_[4]->setChecked(true);
        dbGrid1_->hide();
        services().messages.inform(
            QString::fromStdString(FoodListFailureMessage(run_.installationFolder, e, run_.sheetSeat)), {},
            ui::BoxIcon::Exclamation);
        return;
    }
    dbGrid1_->show();
}

void frmPrint3::done()
{
    // The re-print tool has nothing to finish: Done ends it at once.
    if (run_.sheetSeat == trainer::SheetSeat::Reprint) {
        services().end.end();
        return;
    }
    if (!common::Confirm(host().services().messages,
                         QStringLiteral("Have you printed out the direction for nutrition?")))
        return;
    FinishDay(*this);
}

void frmPrint3::backToTraining()
{
    GoToScreen(*this, WorkoutSheetScreen(run_));
}

} // namespace zuv::sheets
