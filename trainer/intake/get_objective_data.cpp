// The weight-and-waist screen.
#include "trainer/intake/get_objective_data.h"

#include "platform/db/checked_field.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "trainer/common/draw_measurement_chart.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/intake/daily_rows.h"
#include "trainer/intake/intake_charts.h"
#include "trainer/intake/intake_rules.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::intake {

namespace {

// Builds a read-only, unfocusable text on black in the given colour. It serves as a chart legend
// that DrawMeasurementChart shows or hides.
QLineEdit* makeLegend(QWidget* parent, const char* name, const QString& text, const QColor& colour)
{
    auto* legend = ui::named(new QLineEdit(text, parent), QString::fromUtf8(name));
    legend->setReadOnly(true);
    ui::showFromStart(legend);
    legend->setFrame(false);
    legend->setFocusPolicy(Qt::NoFocus);
    legend->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25, true));
    common::SetTextColour(legend, colour);
    common::SetBackColour(legend, Qt::black);
    return legend;
}

} // namespace

// Forward starts disabled. RefreshWeightForward enables it once both boxes hold non-zero numbers
// and the weight is in range.
GetObjectiveData::GetObjectiveData(trainer::RunState& run) : run_(run)
{
    common::SetUpIntakeScreen(*this, 8805, 8775);
    setWindowTitle(QStringLiteral("OBJECTIVE CONDITION"));
    common::PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Weight and Waist"), 15.75), 240, 120, 4800,
                       480);

    auto* f1 = common::MakeFrame(this, "f1", QStringLiteral("Weight"));
    common::PlaceTwips(f1, 240, 720, 3990, 1110);
    txtWeight_ = common::MakeEntryBox(f1, "txtWeight", 5);
    common::PlaceTwips(txtWeight_, 180, 420, 1400, 450);
    lblMeasure0_ = ui::named(new ui::Label(f1), "lblMeasure", 0);
    common::PlaceTwips(lblMeasure0_, 1680, 480, 1200, 330);

    auto* f2 = common::MakeFrame(this, "f2", QStringLiteral("Waist"));
    common::PlaceTwips(f2, 4575, 720, 3990, 1110);
    txtFat_ = common::MakeEntryBox(f2, "txtFat", 5);
    common::PlaceTwips(txtFat_, 180, 420, 1400, 450);
    lblMeasure1_ = ui::named(new ui::Label(f2), "lblMeasure", 1);
    common::PlaceTwips(lblMeasure1_, 1680, 480, 1200, 330);

    lblName_ = ui::named(new ui::Label(QStringLiteral("Graph"), this), "lblName");
    lblName_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12, true));
    common::PlaceTwips(lblName_, 240, 2040, 3600, 330);
    txtM1_ = makeLegend(this, "txtM1", QStringLiteral("Weight"), common::kWeightBlue);
    common::PlaceTwips(txtM1_, 5400, 2010, 1500, 360);
    txtM2_ = makeLegend(this, "txtM2", QStringLiteral("Waist"), common::kWaistOrange);
    common::PlaceTwips(txtM2_, 7065, 2010, 1500, 360);
    msChart1_ = ui::named(new ui::Chart(this), "MSChart1");
    common::PlaceTwips(msChart1_, 240, 2430, 8325, 5130);

    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("<<Back"));
    common::PlaceTwips(command1_, 240, 7740, 1770, 885);
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    common::PlaceTwips(cmdNext_, 6795, 7740, 1770, 885);
    cmdNext_->setEnabled(false);

    // Enter moves from weight to waist and from waist back to weight, so the two boxes alternate.
    common::InstallDigitKeyFilter(txtWeight_, common::KeyFilterVariant::DecimalEnterToNext, txtFat_);
    common::InstallDigitKeyFilter(txtFat_, common::KeyFilterVariant::DecimalEnterToNext, txtWeight_);
    // Both boxes draw the same combined chart on focus and re-check Forward on every change.
    for (QLineEdit* box : {txtWeight_, txtFat_}) {
        common::SelectAllOnFocus(box, [this] {
            lblName_->setText(QStringLiteral("Weight and Waist"));
            DrawMeasurementChart();
        });
        ui::onChange(box, [this] { RefreshWeightForward(); });
    }
    connect(cmdNext_, &QPushButton::clicked, this, [this] { forward(); });
    connect(command1_, &QPushButton::clicked, this,
            [this] { common::GoToScreen(*this, common::kBasicConditionScreen); });
}

void GetObjectiveData::onLoad()
{
    // The run state is set to the working database before its path is asked for and the database
    // opened.
    run_.gDatabaseName = std::string(trainer::kWorkingDatabase);
    database_.emplace(db::Database::open(run_.databasePath()));
    condition_.emplace(database_->openRecordset("3"));
    // "27" stays open for CheckWeightRange and "33" for IsBodySizeDue; both are used after
    // loading.
    settings_.emplace(database_->openRecordset("27"));
    bodySize_.emplace(database_->openRecordset("33"));

    common::WriteInstruction(*this,
                             QStringLiteral("Please measure weight and waist and then input the data, and then click "
                                            "[Forward].") +
                                 QString(7, QChar(' ')));
    // The unit captions follow the run's flags: any non-zero value means pounds or inches.
    lblMeasure0_->setText(run_.gWeightInPounds != 0 ? QStringLiteral("pounds") : QStringLiteral("kg"));
    lblMeasure1_->setText(run_.gLengthInInches != 0 ? QStringLiteral("inches") : QStringLiteral("cm"));

    // Only a last row of "3" dated today refills the boxes, read from the row LastRowIsDated left
    // current.
    if (LastRowIsDated(*condition_, sys::today())) {
        const auto stored = [this](const db::NumberRule& rule) {
            return common::StoredNumberText(db::requiredBy(*condition_, rule));
        };
        txtWeight_->setText(stored(trainer::stored::kDayWeight));
        txtFat_->setText(stored(trainer::stored::kDayWaist));
    }
    focusBox(txtWeight_);
}

void GetObjectiveData::focusBox(QLineEdit* box)
{
    // The chart before the focus, whose own drawing of it would tell a
    // history it cannot read once more, beside the failed load.
    lblName_->setText(QStringLiteral("Weight and Waist"));
    DrawMeasurementChart();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void GetObjectiveData::onUnload()
{
    // Skipped while the main window is closing. Otherwise today's Weight and Waist are written,
    // appending a row when the last one is of another day.
    if (!common::IsMainWindowClosing(*this)) {
        WriteDayRow(
            *condition_, sys::today(),
            [this](db::Recordset& row) {
                row.setField("Weight", BoxNumber(txtWeight_->text().toStdString()));
                row.setField("Waist", BoxNumber(txtFat_->text().toStdString()));
            },
            kConditionFieldsLeftEmpty);
    }
    // The recordsets close before the database, in the reverse order of opening.
    bodySize_.reset();
    settings_.reset();
    condition_.reset();
    database_.reset();
}

void GetObjectiveData::RefreshWeightForward()
{
    const double weight = BoxNumber(txtWeight_->text().toStdString());
    const double waist = BoxNumber(txtFat_->text().toStdString());
    // && stops at the first false term, so CheckWeightRange, which may move the focus, runs only
    // when both numbers are non-zero.
    cmdNext_->setEnabled(weight != 0 && waist != 0 && CheckWeightRange());
}

bool GetObjectiveData::CheckWeightRange()
{
    // Without the settings table the weight counts as out of range, keeping Forward disabled.
    if (!settings_)
        return false;
    // The unit is read from the first row of "27".
    settings_->moveFirst();
    const basic::Variant unit = settings_->field("WMeasure");
    if (IsWeightInRange(unit, BoxNumber(txtWeight_->text().toStdString())))
        return true;
    // In pounds the weight box takes the focus back, once there is a shown
    // screen to take it in; while loading, Forward just stays disabled.
    const bool kilograms = unit.stringIf() != nullptr && *unit.stringIf() == "g";
    if (!kilograms && isVisible() && !txtWeight_->hasFocus())
        txtWeight_->setFocus(Qt::OtherFocusReason);
    return false;
}

bool GetObjectiveData::IsBodySizeDue()
{
    // Only an empty table is due for want of a date: the body-size screen
    // dates every row it adds, so a last row without a day's date (a number
    // such as -5 reads as 1899) is named in the file it belongs to, never
    // taken for a first measurement or for one long ago.
    std::optional<basic::Date> last;
    // moveLast is tried only on a non-empty table; an empty one leaves last without a value.
    if (bodySize_->recordCount() > 0) {
        bodySize_->moveLast();
        last = db::requiredDay(*bodySize_, "Date");
    }
    return intake::IsBodySizeDue(last, sys::today());
}

void GetObjectiveData::DrawMeasurementChart()
{
    // The legends are hidden first and come back only when there is at least one day to chart.
    txtM1_->hide();
    txtM2_->hide();
    // Before onLoad or after onUnload the chart is left as it is.
    if (!condition_)
        return;
    const std::vector<WeightWaistDay> days = ReadWeightWaistDays(*condition_);
    if (!days.empty()) {
        txtM1_->show();
        txtM2_->show();
    }
    common::DrawMeasurementChart(*msChart1_, WeightWaistChart(days));
}

void GetObjectiveData::forward()
{
    // When body size is due the next screen is the body-size screen; otherwise it is the
    // muscular-pain screen.
    const bool bodySizeDue = IsBodySizeDue();
    common::GoToScreen(*this, bodySizeDue ? common::kBodySizeScreen : common::kMusclePainScreen);
}

} // namespace zuv::intake
