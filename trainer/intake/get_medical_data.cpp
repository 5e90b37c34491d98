// The basic-condition screen.
#include "trainer/intake/get_medical_data.h"

#include "platform/db/checked_field.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/draw_measurement_chart.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/common/wave_sound.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/intake/daily_rows.h"
#include "trainer/intake/intake_charts.h"
#include "trainer/intake/pictograms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace zuv::intake {

namespace {

// Captions of the 18 symptom boxes. Index i is box c(i+1) here and field s(i+1) of "3" in onLoad
// and save.
constexpr const char* kSymptomCaptions[18] = {
    "headache",    "sore throat",  "sneeze",       "cough",     " nasal inflammation", "feel a chill",
    "dull",        "diarrhea",     "constipation", "gas ",      "stomachache",         "pain in  the abdomen",
    "no appetite", "no sex drive", "irritated",    "hotheaded", "depression",          "dizziness"};

const QString kPulseAdvice = QStringLiteral(
    "Generally, your pulse per minutes is getting lower (slightly) if you are doing good training. If you can "
    "find rising trend in the graph, please consider to quit workout (or decrease intensity) for while because "
    "you may be in over-training condition.");

} // namespace

// Builds the screen with the pulse picture, progress bar, chart and countdown hidden. Forward
// stays disabled until refreshForward sees both boxes filled.
GetMedicalData::GetMedicalData(trainer::RunState& run) : run_(run)
{
    common::SetUpIntakeScreen(*this, 8025, 8460);

    common::PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Basic Condition"), 15.75), 240, 120, 4200,
                       480);

    f3_ = common::MakeFrame(this, "f3", QStringLiteral("Body temp.(C)"));
    common::PlaceTwips(f3_, 240, 660, 2700, 1000);
    txtPTemp_ = common::MakeEntryBox(f3_, "txtPTemp", 4);
    common::PlaceTwips(txtPTemp_, 180, 390, 1100, 450);
    lblEg3_ = ui::named(new ui::Label(QStringLiteral("ex.36.2"), f3_), "lblEg3");
    common::PlaceTwips(lblEg3_, 1400, 450, 1200, 330);

    auto* f4 = common::MakeFrame(this, "f4", QStringLiteral("Pulse (per min.) "));
    common::PlaceTwips(f4, 240, 1770, 2700, 1000);
    txtPulse_ = common::MakeEntryBox(f4, "txtPulse", 3);
    common::PlaceTwips(txtPulse_, 180, 390, 1100, 450);
    common::PlaceTwips(ui::named(new ui::Label(QStringLiteral("ex. 55"), f4), "lblEg4"), 1400, 450, 1200, 330);

    image2_ = ui::named(new ui::Label(this), "Image2");
    image2_->setPixmap(PulsePictogram(ui::twipsToPixels(1080)));
    common::PlaceTwips(image2_, 3240, 690, 1080, 1080);
    image2_->hide();
    command2_ = common::MakeNavigationButton(this, "Command2", QStringLiteral("60 sec."));
    common::PlaceTwips(command2_, 3180, 2040, 1200, 600);

    progressBar1_ = ui::named(new QProgressBar(this), "ProgressBar1");
    progressBar1_->setOrientation(Qt::Vertical);
    // The bar runs from 0 to the clock's time-up value, and pulseTick clamps every value into this
    // range.
    progressBar1_->setRange(0, PulseClock::kTimeUpAt);
    progressBar1_->setTextVisible(false);
    common::PlaceTwips(progressBar1_, 4560, 690, 255, 1980);
    progressBar1_->hide();

    auto* advice = ui::named(new ui::Label(kPulseAdvice, this), "Label1");
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    advice->setFont(ui::screenFont(QStringLiteral("Arial"), 8.25));
    common::SetTextColour(advice, QColor(255, 0, 0));
    common::PlaceTwips(advice, 5040, 690, 2745, 2080);

    auto* symptoms = common::MakeFrame(this, "Frame1", QStringLiteral("Symptom"));
    common::PlaceTwips(symptoms, 240, 2880, 7545, 1890);
    // The boxes form three columns of six: column i / 6, row i % 6. For i = 7 that is column 1,
    // row 1, placed at 180 + 2460 = 2640 across and 360 + 245 = 605 down.
    for (int i = 0; i < 18; ++i) {
        QCheckBox* box =
            common::MakeCheckBox(symptoms, QStringLiteral("c%1").arg(i + 1), QString::fromUtf8(kSymptomCaptions[i]));
        box->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 10));
        common::PlaceTwips(box, 180 + (i / 6) * 2460, 360 + (i % 6) * 245, 2400, 245);
        symptoms_[std::size_t(i)] = box;
    }

    lblName_ = ui::named(new ui::Label(QStringLiteral("Graph"), this), "lblName");
    lblName_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12, true));
    common::PlaceTwips(lblName_, 240, 4860, 3000, 330);
    msChart1_ = ui::named(new ui::Chart(this), "MSChart1");
    common::PlaceTwips(msChart1_, 240, 5190, 5640, 3090);
    msChart1_->hide();

    txt60sec_ = ui::named(new QLineEdit(this), "txt60sec");
    txt60sec_->setReadOnly(true);
    ui::showFromStart(txt60sec_);
    txt60sec_->setFrame(false);
    txt60sec_->setAlignment(Qt::AlignCenter);
    txt60sec_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 48, true));
    common::SetTextColour(txt60sec_, common::kWeightBlue);
    common::SetBackColour(txt60sec_, Qt::black);
    txt60sec_->setFocusPolicy(Qt::NoFocus);
    common::PlaceTwips(txt60sec_, 1260, 6030, 3600, 1380);
    txt60sec_->hide();

    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    common::PlaceTwips(cmdNext_, 6015, 7395, 1770, 885);
    cmdNext_->setEnabled(false);

    // Calls pulseTick every 1000 ms once startPulseClock enables it. Time-up and onUnload disable
    // it again.
    timer1_ = ui::named(new ui::ScreenTimer(
                            1000, [this] { pulseTick(); }, this),
                        "Timer1");
    timer4_ = new trainer::ScrollingInstructionLine(*this);

    // Enter in the temperature box moves to the pulse box. The pulse box accepts digits only.
    common::InstallDigitKeyFilter(txtPTemp_, common::KeyFilterVariant::DecimalEnterToNext, txtPulse_);
    common::InstallDigitKeyFilter(txtPulse_, common::KeyFilterVariant::Digits);
    common::SelectAllOnFocus(txtPTemp_, [this] {
        lblName_->setText(QStringLiteral("Body Temp."));
        drawChart("Temp");
        image2_->hide();
        progressBar1_->hide();
    });
    // Focusing the pulse box switches the chart to pulse history and shows the progress bar.
    // Focusing the temperature box hides the bar again.
    common::SelectAllOnFocus(txtPulse_, [this] {
        lblName_->setText(QStringLiteral("Pulse"));
        image2_->hide();
        progressBar1_->hide();
        drawChart("Pulse");
        progressBar1_->show();
    });
    // A change in either box re-evaluates Forward.
    ui::onChange(txtPTemp_, [this] { refreshForward(); });
    ui::onChange(txtPulse_, [this] { refreshForward(); });
    connect(command2_, &QPushButton::clicked, this, [this] { startPulseClock(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, common::kWeightWaistScreen); });
}

GetMedicalData::~GetMedicalData() = default;

void GetMedicalData::onLoad()
{
    // "3" stays open for the screen's life because drawChart and save read it. "27" is read only
    // here, for the temperature unit.
    database_.emplace(db::Database::open(run_.databasePath()));
    condition_.emplace(database_->openRecordset("3"));
    db::Recordset settings = database_->openRecordset("27");

    const basic::Variant unit = settings.recordCount() > 0 ? settings.field("Tempmeasure") : basic::Variant();
    // The captions are Celsius only when Tempmeasure holds the text "c". An empty table, a
    // non-text value or any other text gives Fahrenheit captions.
    const bool celsius = unit.stringIf() != nullptr && *unit.stringIf() == "c";
    f3_->setTitle(celsius ? QStringLiteral("Body temp.(C)") : QStringLiteral("Body temp.(F)"));
    lblEg3_->setText(celsius ? QStringLiteral("ex.36.2") : QStringLiteral("ex. 96.8"));

    common::WriteInstruction(*this,
                             QStringLiteral("Please enter body temperature and pulse and check symptom(only if you "
                                            "have).") +
                                 QString(10, QChar(' ')));
    timer4_->start();

    // Only a last row dated today refills the boxes. LastRowIsDated leaves that row current for
    // the reads below.
    if (LastRowIsDated(*condition_, sys::today())) {
        txtPTemp_->setText(QString::fromStdString(condition_->field("Temp").toString()));
        txtPulse_->setText(QString::fromStdString(condition_->field("Pulse").toString()));
        for (int i = 0; i < 18; ++i) {
            const std::string field = "s" + std::to_string(i + 1);
            // A box is ticked only when its stored value is exactly 1, which is what save writes
            // for a ticked box.
            symptoms_[std::size_t(i)]->setChecked(db::requiredBy(*condition_, trainer::stored::tick(field)) == 1.0);
        }
    }

    // The temperature box has the focus first, so its chart is up at once;
    // drawn before the focus, whose own drawing of it would tell a history
    // it cannot read once more, beside the failed load.
    lblName_->setText(QStringLiteral("Body Temp."));
    drawChart("Temp");
    txtPTemp_->setFocus(Qt::OtherFocusReason);
    txtPTemp_->selectAll();
}

void GetMedicalData::onUnload()
{
    // The row is saved on every leave except while the main window is closing.
    if (!common::IsMainWindowClosing(*this))
        save();
    // Only once the day's row is saved: a screen that stays with what it
    // could not save keeps its pulse count going.
    timer1_->setEnabled(false);
    // The recordset is released before the database it came from, the reverse of onLoad.
    condition_.reset();
    database_.reset();
}

void GetMedicalData::save()
{
    // The values go into today's row of "3", which is appended first when the last row is of
    // another day. kConditionFieldsLeftEmpty keeps SleepTime and SleepDegree unset on a new row.
    WriteDayRow(
        *condition_, sys::today(),
        [this](db::Recordset& row) {
            for (int i = 0; i < 18; ++i) {
                // A ticked box stores 1 and a clear one 0, both as 16-bit integers.
                row.setField("s" + std::to_string(i + 1), int16_t(symptoms_[std::size_t(i)]->isChecked() ? 1 : 0));
            }
            row.setField("Pulse", BoxNumber(txtPulse_->text().toStdString()));
            row.setField("Temp", BoxNumber(txtPTemp_->text().toStdString()));
        },
        kConditionFieldsLeftEmpty);
}

void GetMedicalData::refreshForward()
{
    // Forward needs only non-empty text in both boxes; the values are not range-checked here.
    cmdNext_->setEnabled(!txtPTemp_->text().isEmpty() && !txtPulse_->text().isEmpty());
}

void GetMedicalData::drawChart(const char* field)
{
    // Nothing is drawn before onLoad opens "3" or after onUnload closes it.
    if (!condition_)
        return;
    // Any name other than "Temp" selects the pulse history.
    const ConditionField which = std::string_view(field) == "Temp" ? ConditionField::Temp : ConditionField::Pulse;
    const std::vector<ConditionDay> days = ReadConditionDays(*condition_);
    common::DrawMeasurementChart(*msChart1_, ConditionHistoryChart(days, which));
}

void GetMedicalData::startPulseClock()
{
    // Each click restarts the clock and copies its phase into the run state. pulseTick keeps that
    // copy in step every second.
    clock_.start();
    run_.gPulsePhase = clock_.phase();
    progressBar1_->setValue(clock_.value());
    txt60sec_->setText(QString::number(clock_.value()));
    txt60sec_->show();
    timer1_->setEnabled(true);
    // While counting, the chart gives way to the pulse picture and the progress bar.
    msChart1_->hide();
    image2_->show();
    progressBar1_->show();
}

void GetMedicalData::pulseTick()
{
    const PulseClock::Tick tick = clock_.tick();
    run_.gPulsePhase = clock_.phase();
    // Clamping keeps a clock value past either end showing as a full or empty bar.
    progressBar1_->setValue(std::clamp(clock_.value(), progressBar1_->minimum(), progressBar1_->maximum()));
    // The countdown text, the sound and the time-up step each happen only on ticks that ask for
    // them.
    if (tick.text)
        txt60sec_->setText(QString::fromStdString(*tick.text));
    if (tick.playSound)
        common::PlayWaveFile(services().sound, QString::fromStdString(run_.file("forward.wav").string()));
    if (tick.timeUp) {
        // The clock stops before the box opens, so nothing counts on behind it.
        timer1_->setEnabled(false);
        services().messages.inform(QStringLiteral("Time up. Please enter your pulse now."));
        txt60sec_->hide();
        progressBar1_->hide();
    }
}

} // namespace zuv::intake
