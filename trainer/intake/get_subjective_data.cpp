// The muscular-pain screen.
#include "trainer/intake/get_subjective_data.h"

#include "platform/db/checked_field.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/intake/daily_rows.h"
#include "trainer/intake/muscle_groups.h"
#include "trainer/intake/pain_records.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace zuv::intake {

namespace {

// Index is both the slot in labels_ and the number given to the Label2 control; left and top are
// in twips and are turned into pixels when the label is placed.
struct BodyMapLabel {
    int index;
    const char* caption;
    int left;
    int top;
};

// Each label sits on its muscle in the body map: front view left, back view right.
constexpr BodyMapLabel kBodyMap[] = {
    {1, "pecs", 2025, 2640},        {2, "delts", 2865, 2070},        {3, "biceps", 795, 2400},
    {4, "abs", 1815, 3570},         {5, "obliques", 2370, 3870},     {6, "forearm", 4170, 3735},
    {7, "quads", 2385, 5085},       {8, "frontal calf", 2355, 7335}, {9, "traps", 5715, 2040},
    {10, "back", 5235, 2445},       {11, "triceps", 6825, 2865},     {12, "lats", 6120, 3150},
    {13, "erectors", 5730, 3900},   {14, "gluts", 5955, 4635},       {15, "adductors", 1320, 5655},
    {16, "hamstrings", 6300, 5730}, {17, "calf", 6450, 7305},        {18, "delt(rear)", 5415, 450},
    {19, "neck", 2025, 1845},
};

// The options from the worst pain down to none, each with its swatch.
struct DegreeOption {
    const char* option;
    const char* swatch;
    const char* caption;
    int top;
    int swatchTop;
};
// Index i here is option o(i+1) and maps to a pain degree through degreeOfOption; each top is in
// twips inside frame1_, and swatchTop places that option's colour swatch.
constexpr DegreeOption kDegreeOptions[6] = {
    {"o1", "Label1", "pain without movement", 270, 270},
    {"o2", "labelss", "pain when you move", 540, 525},
    {"o3", "Label3", "pain when touched", 795, 795},
    {"o4", "Label4", "muscle irritation", 1050, 1050},
    {"o5", "Label5", "tension", 1305, 1305},
    {"o6", "Label6", "none", 1545, 1560},
};

// Option 0 ("pain without movement") gives kMaxPainDegree and each later option gives one less, so
// option 5 ("none") gives kMaxPainDegree - 5.
int degreeOfOption(int option)
{
    return kMaxPainDegree - option;
}

// The text colour comes from common::InkOn for the new background, so a caption keeps its own ink
// on every pain colour.
void setLabelBack(QLabel* label, const QColor& colour)
{
    common::SetBackColour(label, colour);
    common::SetTextColour(label, common::InkOn(colour));
}

} // namespace

GetSubjectiveData::GetSubjectiveData(trainer::RunState& run) : run_(run)
{
    common::SetUpIntakeScreen(*this, 10320, 9375, 9);
    setWindowTitle(QStringLiteral("SUBJECTIVE CONDITION (MUSCULAR PAIN)"));

    image1_ = ui::named(new ui::Label(this), "Image1");
    image1_->setScaledContents(true);
    image1_->setPixmap(QPixmap(QString::fromStdString(run_.file("bodymap.gif").string())));
    common::PlaceTwips(image1_, 165, 795, 7335, 8580);
    // The filter sends a press on the map picture to eventFilter, which closes the degree frame.
    image1_->installEventFilter(this);

    auto* title = common::MakeTitle(this, "lblTitle", QStringLiteral("Muscular Pain"), 18);
    title->move(ui::twipsToPixels(210), ui::twipsToPixels(90));
    title->adjustSize();

    const QColor windowColour = QPalette().color(QPalette::Base);
    // Each label is stored at labels_[entry.index], so slot 0 stays null; the loops in eventFilter
    // and showMapLabelsClearOf start at 1 for this reason.
    for (const BodyMapLabel& entry : kBodyMap) {
        auto* label =
            ui::named(new ui::Label(QString::fromUtf8(entry.caption), this), QStringLiteral("Label2"), entry.index);
        label->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 14.25));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        // Only the neck label (19) is left-aligned, and only label 18 starts with a white
        // background.
        label->setAlignment(entry.index == 19 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        label->setMargin(1);
        setLabelBack(label, entry.index == 18 ? QColor(Qt::white) : windowColour);
        label->adjustSize();
        label->move(ui::twipsToPixels(entry.left), ui::twipsToPixels(entry.top));
        label->setCursor(Qt::PointingHandCursor);
        // With the filter, a press on this label reaches eventFilter and then selectLabel with its
        // index.
        label->installEventFilter(this);
        labels_[std::size_t(entry.index)] = label;
    }
    // The rear deltoids are not on the map: they are never clicked.
    labels_[18]->hide();

    frame1_ = common::MakeFrame(this, "Frame1", QStringLiteral("degree of pain ?"));
    // The frame opens over the body map: it is painted black, caption and
    // all, so no label of the map shows through its options.
    frame1_->setStyleSheet(frame1_->styleSheet() +
                           QStringLiteral("QGroupBox { background: black; } QGroupBox::title { background: black; }"));
    // This is only the starting size; the option loop below can widen the frame but never narrows
    // it.
    frame1_->resize(ui::twipsToPixels(2490), ui::twipsToPixels(1875));
    for (int i = 0; i < 6; ++i) {
        const DegreeOption& d = kDegreeOptions[i];
        auto* option = ui::named(new QRadioButton(QString::fromUtf8(d.caption), frame1_), QString::fromUtf8(d.option));
        option->setFont(ui::screenFont(QStringLiteral("Arial"), 8.25));
        common::SetTextColour(option, Qt::white);
        common::PlaceTwips(option, 405, d.top, 2000, 240);
        // The longest degree ("pain without movement") sets the options'
        // width, and the frame's: no caption is cut at the frame's edge.
        option->ensurePolished();
        // An option never gets narrower than its size hint, even when the 2000-twip width set
        // above is too small for its caption.
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
        // The frame grows to the option's right edge plus 105 twips, the same margin the swatches
        // keep on the left, and takes the largest width over all six options.
        frame1_->resize(std::max(frame1_->width(), option->geometry().right() + 1 + ui::twipsToPixels(105)),
                        frame1_->height());
        options_[std::size_t(i)] = option;
        // Each lambda captures its own i, so a click passes that option's degree to chooseDegree.
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseDegree(degreeOfOption(i)); });

        auto* swatch = ui::named(new ui::Label(frame1_), QString::fromUtf8(d.swatch));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The swatch uses the same PainDegreeColour that chooseDegree gives a label, so it shows
        // in advance the colour the label will get.
        setLabelBack(swatch, ui::paletteColour(PainDegreeColour(degreeOfOption(i))));
        common::PlaceTwips(swatch, 105, d.swatchTop, 255, 195);
    }
    // The frame stays hidden until selectLabel moves it next to a clicked label.
    frame1_->hide();

    auto* frame2 = common::MakeFrame(this, "Frame2", QStringLiteral("pain in joints?"));
    common::PlaceTwips(frame2, 8370, 645, 1605, 2115);
    // The order shoulder, elbow, pelvis, knee must match ShoulderJ, ArmJ, GJ, KneeJ in onLoad and
    // onUnload, because both pair them by index.
    const char* jointCaptions[4] = {"shoulder", "elbow", "pelvis", "knee"};
    const int jointTops[4] = {360, 795, 1260, 1710};
    for (int i = 0; i < 4; ++i) {
        joints_[std::size_t(i)] =
            common::MakeCheckBox(frame2, QStringLiteral("Check%1").arg(i + 1), QString::fromUtf8(jointCaptions[i]));
        joints_[std::size_t(i)]->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25));
        common::PlaceTwips(joints_[std::size_t(i)], 200, jointTops[i], 1300, 300);
    }

    // These hidden labels carry the chosen muscle's English name and index from selectLabel to
    // chooseDegree.
    lblMname_ = ui::named(new ui::Label(this), "lblMname");
    lblMname_->hide();
    lblMindex_ = ui::named(new ui::Label(this), "lblMindex");
    lblMindex_->hide();

    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("<<Back"));
    common::PlaceTwips(command1_, 270, 8280, 1770, 885);
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    common::PlaceTwips(cmdNext_, 8310, 8280, 1770, 885);
    timer4_ = new trainer::ScrollingInstructionLine(*this);

    connect(cmdNext_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, common::kAnalysisScreen); });
    connect(command1_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, common::kWeightWaistScreen); });
}

void GetSubjectiveData::onLoad()
{
    // The database and both recordsets are opened on each load and released in onUnload.
    database_.emplace(db::Database::open(run_.databasePath()));
    pain_.emplace(database_->openRecordset("26"));
    condition_.emplace(database_->openRecordset("3"));

    common::WriteInstruction(*this, QStringLiteral("Please point the muscle you have pain and select its degree.") +
                                        QString(16, QChar(' ')));
    timer4_->start();
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 254, 254));
    setPalette(palette);

    // The boxes take the last row of "3", and a tick counts only if it equals 1; with an empty
    // table the boxes are left unchanged.
    if (condition_->recordCount() > 0) {
        condition_->moveLast();
        const char* fields[4] = {"ShoulderJ", "ArmJ", "GJ", "KneeJ"};
        for (std::size_t i = 0; i < 4; ++i)
            joints_[i]->setChecked(db::requiredBy(*condition_, trainer::stored::tick(fields[i])) == 1.0);
    }
    // Back from the analysis or over to the weight screen and here again:
    // the day's pain stays as it was chosen, label by label. The labels take
    // their colours once the main window holds the screen, which gives its
    // controls their look afresh.
    QTimer::singleShot(0, this, [this, degrees = DayPainDegrees(*pain_, *condition_)] {
        // Degree i belongs to MuscleGroups()[i], whose labelIndex picks the label; a 0 means
        // nothing was stored, so the label keeps its default colour.
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            if (degrees[i] != 0)
                setLabelBack(labels_[std::size_t(MuscleGroups()[i].labelIndex)],
                             ui::paletteColour(PainDegreeColour(degrees[i])));
        }
    });
}

void GetSubjectiveData::onUnload()
{
    // Nothing is written while the main window closes; otherwise EnsurePainRow runs before the
    // four ticks go into the last row of "3" as 1 or 0.
    if (!common::IsMainWindowClosing(*this)) {
        EnsurePainRow(*pain_, *condition_);
        condition_->moveLast();
        condition_->edit();
        const char* fields[4] = {"ShoulderJ", "ArmJ", "GJ", "KneeJ"};
        for (std::size_t i = 0; i < 4; ++i)
            condition_->setField(fields[i], int16_t(joints_[i]->isChecked() ? 1 : 0));
        condition_->update();
    }
    // The recordsets are dropped before the database that opened them.
    condition_.reset();
    pain_.reset();
    database_.reset();
}

bool GetSubjectiveData::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses are handled here; every other event goes to the base class.
    if (event->type() != QEvent::MouseButtonPress)
        return ui::Screen::eventFilter(watched, event);
    // A press on the map picture closes the degree frame and is consumed.
    if (watched == image1_) {
        closeDegreeFrame();
        return true;
    }
    for (std::size_t i = 1; i < labels_.size(); ++i) {
        if (watched == labels_[i]) {
            selectLabel(int(i));
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// A press that reaches the screen itself also closes the degree frame before normal handling.
void GetSubjectiveData::mousePressEvent(QMouseEvent* event)
{
    closeDegreeFrame();
    ui::Screen::mousePressEvent(event);
}

void GetSubjectiveData::selectLabel(int index)
{
    QLabel* label = labels_[std::size_t(index)];
    // The stored name is the English pain caption made from the label's text, because chooseDegree
    // stores the degree in "26" under this name.
    lblMname_->setText(QString::fromStdString(EnglishPainCaption(label->text().toStdString())));
    lblMindex_->setText(QString::number(index));

    const BodyMapLabel* entry = nullptr;
    // eventFilter only passes indexes 1 to 19, and kBodyMap has each of them, so entry is always
    // found.
    for (const BodyMapLabel& e : kBodyMap) {
        if (e.index == index)
            entry = &e;
    }
    // The label's width is converted to twips so it uses the same unit as entry's left and top.
    const TwipsPoint at = DegreeFramePosition(entry->left, entry->top, label->width() * ui::kTwipsPerPixel);
    frame1_->move(ui::twipsToPixels(at.left), ui::twipsToPixels(at.top));
    // A label the frame would cover in part shows what is left of its name
    // beside the frame ("hams" of "hamstrings"), a word of its own: it is
    // hidden while the frame is open.
    showMapLabelsClearOf(frame1_->geometry());
    // An auto-exclusive radio button cannot be unchecked on its own, so exclusivity is turned off
    // to clear it; no option is shown as chosen when the frame opens.
    for (QRadioButton* option : options_) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    frame1_->show();
    frame1_->raise();
}

void GetSubjectiveData::chooseDegree(int degree)
{
    // Empty text gives 0 from toInt and fails the range check, so no label is coloured.
    const int index = lblMindex_->text().toInt();
    if (index >= 1 && index < int(labels_.size()))
        setLabelBack(labels_[std::size_t(index)], ui::paletteColour(PainDegreeColour(degree)));
    // The degree is stored right away and does not wait for onUnload.
    StorePainDegree(*pain_, *condition_, lblMname_->text().toStdString(), int16_t(degree));
    closeDegreeFrame();
}

void GetSubjectiveData::showMapLabelsClearOf(const QRect& frame)
{
    // A label stays visible if the frame misses it or covers it completely; for example,
    // hamstrings cut by the frame's edge is hidden. The empty rect used by closeDegreeFrame meets
    // nothing, so every label shows again.
    for (std::size_t i = 1; i < labels_.size(); ++i) {
        // The rear deltoids are never on the map.
        if (i != 18)
            labels_[i]->setVisible(!frame.intersects(labels_[i]->geometry()) || frame.contains(labels_[i]->geometry()));
    }
}

// Closing hides the frame, brings back any labels it hid, and clears the options so a later open
// starts with none chosen.
void GetSubjectiveData::closeDegreeFrame()
{
    frame1_->hide();
    showMapLabelsClearOf(QRect());
    for (QRadioButton* option : options_) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

} // namespace zuv::intake
