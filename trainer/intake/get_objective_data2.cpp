// The body-size screen.
#include "trainer/intake/get_objective_data2.h"

#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_view.h"
#include "trainer/common/draw_measurement_chart.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/intake/daily_rows.h"
#include "trainer/intake/intake_charts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::intake {

namespace {

// Pictures of the girths, in the order of the large pictures Picture1(0..2):
// chest, thigh, arm.
const char* const kPictureFiles[3] = {"muscle-pecs.gif", "muscle-quads.gif", "muscle-biceps.gif"};

// One girth frame's captions in one unit: the frame title and the example text.
struct UnitCaptions {
    const char* frame;
    const char* example;
};
// Chest, arm, thigh; centimetres, then inches.
const UnitCaptions kCaptions[3][2] = {
    {{"Chest(cm)", "e.g. 98.6"}, {"Chest(inch)", "e.g. 41.8"}},
    {{"Arm(cm)", "e.g. 28.4"}, {"Arm(inch)", "e.g. 18.5"}},
    {{"Thigh(cm)", "e.g. 58.6"}, {"Thigh(inch)", "e.g. 24.2"}},
};

} // namespace

// Builds four entry frames side by side: chest, arm, thigh and fat ratio. Only the first three get
// unit captions, a small picture and a matching large picture.
GetObjectiveData2::GetObjectiveData2(trainer::RunState& run) : run_(run)
{
    common::SetUpIntakeScreen(*this, 8805, 8775);
    common::PlaceTwips(common::MakeTitle(this, "lblTitle(0)", QStringLiteral("Body Size"), 15.75), 240, 120, 2800, 480);
    auto* weekly = common::MakeTitle(this, "lblTitle(1)", QStringLiteral("Only once a week"), 12);
    common::PlaceTwips(weekly, 3000, 195, 3600, 405);

    const char* frameNames[4] = {"f1", "f2", "f3", "f4"};
    const char* boxNames[4] = {"txtChest", "txtArm", "txtThigh", "txtFat"};
    const char* exampleNames[4] = {"lbleg1", "lblEg2", "lblEg3", "lblEg4"};
    const int maxLengths[4] = {5, 5, 4, 4};
    // Small pictures in the frames: chest, arm, thigh.
    const int smallPictures[3] = {0, 2, 1};
    QLineEdit* boxes[4] = {};
    // Frame i sits at 240 + i * 2100 across. Frame 3 is the fat ratio, with a fixed title and
    // example and no picture, so it is not kept in frames_ or examples_.
    for (int i = 0; i < 4; ++i) {
        auto* frame = common::MakeFrame(this, frameNames[i], i == 3 ? QStringLiteral("Fat Ratio %") : QString());
        common::PlaceTwips(frame, 240 + i * 2100, 720, 1995, 1440);
        boxes[i] = common::MakeEntryBox(frame, boxNames[i], maxLengths[i]);
        common::PlaceTwips(boxes[i], 150, 420, 1005, 450);
        auto* example = ui::named(new ui::Label(i == 3 ? QStringLiteral("18.6") : QString(), frame),
                                  QString::fromUtf8(exampleNames[i]));
        common::PlaceTwips(example, 150, 960, 1200, 330);
        if (i < 3) {
            frames_[std::size_t(i)] = frame;
            examples_[std::size_t(i)] = example;
            auto* picture = ui::named(new ui::PictureView(frame), QStringLiteral("Image1"), i);
            // smallPictures maps frame order (chest, arm, thigh) to file order (chest, thigh,
            // arm). Frame 1, the arm, therefore shows file 2, and frame 2, the thigh, shows file
            // 1.
            picture->showPicture(QString::fromStdString(run_.file(kPictureFiles[smallPictures[i]]).string()));
            common::PlaceTwips(picture, 1245, 345, 660, 780);
        }
    }
    // Each entry ties a box to its chart title, its stored-field rule and the index of the large
    // picture shown when it has no history. The fat ratio's -1 matches no picture.
    sizes_ = {{{boxes[0], "Chest", &trainer::stored::kChestGirth, 0},
               {boxes[1], "Biceps", &trainer::stored::kArmGirth, 2},
               {boxes[2], "Thigh", &trainer::stored::kThighGirth, 1},
               {boxes[3], "Fat Ratio", &trainer::stored::kMeasuredFatRatio, -1}}};

    txtM1_ = ui::named(new QLineEdit(this), "txtM1");
    txtM1_->setReadOnly(true);
    ui::showFromStart(txtM1_);
    txtM1_->setFrame(false);
    txtM1_->setFocusPolicy(Qt::NoFocus);
    txtM1_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12, true));
    common::SetTextColour(txtM1_, Qt::white);
    common::SetBackColour(txtM1_, Qt::black);
    common::PlaceTwips(txtM1_, 240, 2340, 3600, 390);

    msChart1_ = ui::named(new ui::Chart(this), "MSChart1");
    common::PlaceTwips(msChart1_, 240, 2790, 8325, 4770);
    // The large pictures share the chart's place and start hidden; DrawMeasurementChart shows one
    // of them when a field has no history.
    for (int i = 0; i < 3; ++i) {
        auto* picture = ui::named(new ui::PictureView(this), QStringLiteral("Picture1"), i);
        picture->showPicture(QString::fromStdString(run_.file(kPictureFiles[i]).string()));
        common::PlaceTwips(picture, 240, 2790, 8325, 4770);
        picture->hide();
        pictures_[std::size_t(i)] = picture;
    }

    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("<<Back"));
    common::PlaceTwips(command1_, 240, 7740, 1770, 885);
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    common::PlaceTwips(cmdNext_, 6795, 7740, 1770, 885);
    cmdNext_->setEnabled(false);
    timer4_ = new trainer::ScrollingInstructionLine(*this);

    // Enter moves to the next box in sizes_ order and wraps around: (3 + 1) % 4 = 0 sends the fat
    // ratio back to the chest.
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        const SizeBox& size = sizes_[i];
        common::InstallDigitKeyFilter(size.box, common::KeyFilterVariant::DecimalEnterToNext,
                                      sizes_[(i + 1) % sizes_.size()].box);
        // The lambda holds a reference into sizes_, a member array, so the reference stays valid
        // for the screen's life.
        common::SelectAllOnFocus(size.box, [this, &size] {
            txtM1_->setText(QString::fromUtf8(size.chartTitle));
            DrawMeasurementChart(size);
        });
        ui::onChange(size.box, [this] { RefreshBodySizeForward(); });
    }
    connect(cmdNext_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, common::kMusclePainScreen); });
    connect(command1_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, common::kWeightWaistScreen); });
}

void GetObjectiveData2::onLoad()
{
    database_.emplace(db::Database::open(run_.databasePath()));
    condition_.emplace(database_->openRecordset("3"));
    settings_.emplace(database_->openRecordset("27"));
    bodySize_.emplace(database_->openRecordset("33"));

    // Forward is disabled on every load; the boxes' change handlers enable it again.
    cmdNext_->setEnabled(false);
    common::WriteInstruction(*this, QStringLiteral("Please input all data, and then click [Forward>>].") +
                                        QString(23, QChar(' ')));
    timer4_->start();

    // Caption column 0 is centimetres and column 1 inches, chosen by the run's length flag.
    const int unit = run_.gLengthInInches == 0 ? 0 : 1;
    for (std::size_t i = 0; i < 3; ++i) {
        frames_[i]->setTitle(QString::fromUtf8(kCaptions[i][unit].frame));
        examples_[i]->setText(QString::fromUtf8(kCaptions[i][unit].example));
    }

    // The boxes are refilled only when the last row of "33" is dated today.
    if (LastRowIsDated(*bodySize_, sys::today())) {
        for (const SizeBox& size : sizes_) {
            const double stored = db::requiredBy(*bodySize_, *size.field);
            size.box->setText(common::StoredNumberText(stored));
        }
    }
    focusBox(sizes_[0]);
}

void GetObjectiveData2::focusBox(const SizeBox& size)
{
    // The chart before the focus, whose own drawing of it would tell a
    // history it cannot read once more, beside the failed load.
    txtM1_->setText(QString::fromUtf8(size.chartTitle));
    DrawMeasurementChart(size);
    size.box->setFocus(Qt::OtherFocusReason);
    size.box->selectAll();
}

void GetObjectiveData2::onUnload()
{
    // The row is saved unless the main window is closing.
    if (!common::IsMainWindowClosing(*this))
        save();
    // The recordsets close before the database, the reverse of onLoad.
    bodySize_.reset();
    settings_.reset();
    condition_.reset();
    database_.reset();
}

void GetObjectiveData2::save()
{
    // Nothing is saved unless every box holds text, so an incomplete entry leaves "33" untouched.
    for (const SizeBox& size : sizes_) {
        if (size.box->text().isEmpty())
            return;
    }
    auto number = [](const SizeBox& size) { return BoxNumber(size.box->text().toStdString()); };
    // The day's weight as the weight-and-waist screen saved it just before.
    double weight = 0;
    // The weight is whatever the last row of "3" holds, or 0 when that table is empty.
    if (condition_->recordCount() > 0) {
        condition_->moveLast();
        weight = db::requiredBy(*condition_, trainer::stored::kDayWeight);
    }
    // Today's row of "33" gets the three girths, the weight and the fat ratio, which passes
    // through StoredFatRatio before it is stored.
    WriteDayRow(*bodySize_, sys::today(), [&](db::Recordset& row) {
        row.setField("Chest", number(sizes_[0]));
        row.setField("Biceps", number(sizes_[1]));
        row.setField("Thigh", number(sizes_[2]));
        row.setField("FatRatio", StoredFatRatio(number(sizes_[3])));
        row.setField("Weight", basic::Variant(weight));
    });
}

void GetObjectiveData2::RefreshBodySizeForward()
{
    // Forward is turned off first and back on only when every box has text and all ranges pass.
    cmdNext_->setEnabled(false);
    for (const SizeBox& size : sizes_) {
        if (size.box->text().isEmpty())
            return;
    }
    const std::optional<BodySizeBox> failing = CheckBodySizeRanges();
    if (!failing) {
        cmdNext_->setEnabled(true);
        return;
    }
    // The box out of range takes the focus, once the screen is shown; while
    // loading, Forward just stays disabled.
    QLineEdit* box = sizes_[std::size_t(*failing)].box;
    if (isVisible() && !box->hasFocus())
        box->setFocus(Qt::OtherFocusReason);
}

std::optional<BodySizeBox> GetObjectiveData2::CheckBodySizeRanges()
{
    // Without a settings row the chest box is reported as failing, so Forward stays off.
    if (!settings_ || settings_->recordCount() == 0)
        return BodySizeBox::Chest;
    settings_->moveFirst();
    auto number = [](const SizeBox& size) { return BoxNumber(size.box->text().toStdString()); };
    // LMeasure from the first settings row picks the unit; the four numbers are passed in sizes_
    // order.
    return FirstBodySizeOutOfRange(settings_->field("LMeasure"),
                                   {number(sizes_[0]), number(sizes_[1]), number(sizes_[2]), number(sizes_[3])});
}

void GetObjectiveData2::DrawMeasurementChart(const SizeBox& size)
{
    // The title is shown even when no table is open; nothing else changes in that case.
    txtM1_->show();
    if (!bodySize_)
        return;
    const std::vector<BodySizeDay> days = ReadBodySizeDays(*bodySize_, *size.field);
    // With no history for this field, only the large picture whose index equals size.picture is
    // shown. For the fat ratio (-1), all the pictures stay hidden.
    if (days.empty()) {
        for (std::size_t i = 0; i < pictures_.size(); ++i)
            pictures_[i]->setVisible(int(i) == size.picture);
    }
    // The chart is drawn in either case, from an empty or a filled list.
    common::DrawMeasurementChart(*msChart1_, BodySizeChart(days));
}

} // namespace zuv::intake
