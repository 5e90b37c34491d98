// The analysis screen.
#include "analysis.h"

#include "nutrition_message_boxes.h"
#include "platform/ui/controls.h"
#include "recovery_tables.h"

#include "platform/db/checked_field.h"
#include "platform/db/recordset.h"
#include "platform/system/clock.h"
#include "platform/ui/busy_work.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/common/wave_sound.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace zuv::analysis {

namespace {

using common::PlaceTwips;

const QString kBackScreen = QStringLiteral("GetSubjectiveData");
const QString kInstruction = QStringLiteral("Please change following mode if necessary. Please click [Forward].");

struct BodyMapLabel {
    int index;
    const char* caption;
    int left;
    int top;
};

constexpr BodyMapLabel kBodyMap[] = {
    {1, "pecs", 3945, 2325},       {2, "delts(front,side)", 4635, 2070},
    {3, "biceps", 3120, 2250},     {4, "abs", 3930, 3390},
    {5, "obliques", 4335, 3300},   {6, "forearm", 4995, 3360},
    {7, "quads", 4440, 4575},      {8, "frontal calf", 4440, 6225},
    {9, "traps", 6855, 1995},      {10, "back", 6555, 2280},
    {11, "triceps", 5805, 2535},   {12, "lats", 7275, 2865},
    {13, "erectors", 7005, 3390},  {14, "gluts", 6870, 3975},
    {15, "adductors", 6825, 4590}, {16, "hamstrings", 7365, 5010},
    {17, "calf", 7350, 6105},      {18, "delt(rear)", 5985, 1980},
    {19, "neck", 4125, 1785},
};

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// One option group: its buttons named `name(index)`, one above the other.
QButtonGroup* makeOptions(QWidget* frame, const char* name, std::initializer_list<const char*> captions, int top,
                          int step, int width)
{
    auto* group = new QButtonGroup(frame);
    int index = 0;
    for (const char* caption : captions) {
        auto* option = ui::named(new QRadioButton(QString::fromUtf8(caption), frame), QString::fromUtf8(name), index);
        option->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
        common::SetTextColour(option, Qt::white);
        PlaceTwips(option, 150, top + index * step, width, 300);
        group->addButton(option, index);
        ++index;
    }
    return group;
}

// Chooses option `index` of the group, or none at all.
void choose(QButtonGroup* group, std::optional<int> index)
{
    group->setExclusive(false);
    for (QAbstractButton* option : group->buttons())
        option->setChecked(index && group->id(option) == *index);
    group->setExclusive(true);
}

// The speed of change option for the stored speed: "fast" for 2, "Middle"
// for 3, "slow" for any other whole speed. A damaged speed presets none and
// so is not stored back over as "slow": the run that reads it names it.
std::optional<int> presetSpeedOfChange(const db::Recordset& settings)
{
    double speed = 0;
    try {
        speed = db::requiredBy(settings, trainer::stored::kChangeSpeed);
    } catch (const db::RefusedValue&) {
        return std::nullopt;
    }
    return speed == 2.0 ? 0 : speed == 3.0 ? 1 : 2;
}

QLabel* makeNote(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height = 420)
{
    auto* note = ui::named(new ui::Label(caption, parent), name);
    note->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    note->setWordWrap(true);
    PlaceTwips(note, left, top, width, height);
    return note;
}

// The run holds the screen's tables, so a close of its window (or of the
// main window around it) would unload the screen under the run: while the
// run lasts, such a close is refused. Boxes the run asks close as usual.
class CloseRefusal final : public QObject {
public:
    explicit CloseRefusal(QWidget* screen) : screen_(screen) { qApp->installEventFilter(this); }
    ~CloseRefusal() override { qApp->removeEventFilter(this); }
    CloseRefusal(const CloseRefusal&) = delete;
    CloseRefusal& operator=(const CloseRefusal&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != screen_ && !widget->isAncestorOf(screen_)))
            return false;
        event->ignore();
        return true;
    }

private:
    QWidget* screen_;
};

// What the user sees while the run goes on: the busy pointer, and a window
// that paints but does not close.
struct RunInProgress {
    explicit RunInProgress(QWidget* screen) : closing(screen) {}
    ui::BusyPointer pointer;
    CloseRefusal closing;
};

} // namespace

analysis::analysis(trainer::RunState& run, std::unique_ptr<direction::LogPacing> pacing)
    : run_(run),
      pacing_(pacing ? std::move(pacing)
                     : std::make_unique<direction::SteadyLogPacing>(
                           direction::SteadyLogPacing::kBeforeEntry, direction::SteadyLogPacing::kAfterChange,
                           direction::SteadyLogPacing::kBudget, ui::PaintingPause()))
{
    common::SetUpIntakeScreen(*this, 10920, 9690, 9);
    setWindowTitle(QStringLiteral("ANALYSIS"));

    auto* image2 = ui::named(new ui::Label(this), "Image2");
    image2->setScaledContents(true);
    image2->setPixmap(QPixmap(QString::fromStdString(run_.file("bodymap.gif").string())));
    PlaceTwips(image2, 2715, 930, 5610, 6780);

    auto* title = common::MakeTitle(this, "lblTitle", QStringLiteral("Analysis"), 20);
    title->move(ui::twipsToPixels(165), ui::twipsToPixels(120));
    title->adjustSize();

    auto* speed = common::MakeFrame(this, "Frame1(2)", QStringLiteral("Speed of change in exercise"));
    PlaceTwips(speed, 150, 720, 2775, 1450);
    // Its caption is the longest of the frames: smaller type keeps it whole.
    speed->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 9.75, true));
    oCMode_ = makeOptions(speed, "oCMode", {"fast", "Middle (recommended)", "slow"}, 330, 345, 2500);

    auto* meals = common::MakeFrame(this, "Frame2", QStringLiteral("More than 4 meals a day?"));
    PlaceTwips(meals, 7845, 675, 2925, 1425);
    makeNote(meals, QStringLiteral("Label1(1)"), QStringLiteral("continuously possible?"), 150, 300, 2600);
    oRMode_ = makeOptions(meals, "oRMode", {"Not Possible", "Possible"}, 690, 330, 2600);

    auto* place = common::MakeFrame(this, "Frame1(3)", QStringLiteral("GYM or Floorly?"));
    // The two frames of the lower left keep apart, so no frame's line runs
    // into the caption below it, and each keeps its texts off its line; the
    // place frame starts below the body map's left hand.
    PlaceTwips(place, 225, 4425, 3510, 1740);
    oOMode_ = makeOptions(place, "oOMode", {"Train at Gym (with equipment)", "Train at home (without equipment)"}, 330,
                          330, 3300);
    auto* image1 = ui::named(new ui::Label(place), "Image1");
    image1->setScaledContents(true);
    image1->setPixmap(QPixmap(QString::fromStdString(run_.file("1.gif").string())));
    PlaceTwips(image1, 150, 990, 795, 600);
    auto* image3 = ui::named(new ui::Label(place), "Image3");
    image3->setScaledContents(true);
    image3->setPixmap(QPixmap(QString::fromStdString(run_.file("90.gif").string())));
    PlaceTwips(image3, 1200, 990, 795, 600);
    makeNote(place, QStringLiteral("Label4"), QStringLiteral("(from Floorly version)"), 2160, 1230, 1245);

    auto* mode = common::MakeFrame(this, "Frame1(1)", QStringLiteral("Training mode"));
    PlaceTwips(mode, 225, 6240, 4020, 1830);
    oBMode_ = makeOptions(mode, "oBMode", {"Balanced Hit", "Optimized Hit"}, 300, 690, 3700);
    const char* hints[2] = {"Recommended, if you train less than twice a week",
                            "Recommended, if you train more than four times a week"};
    for (int i = 0; i < 2; ++i) {
        // Each hint takes the room of its two lines under its option.
        QLabel* hint = makeNote(mode, Screen::arrayName(QStringLiteral("Label3"), i), QString::fromUtf8(hints[i]), 420,
                                585 + i * 690, 3500, 405);
        hint->setStyleSheet(QStringLiteral("color: red;"));
    }

    auto* diet = common::MakeFrame(this, "Frame1(4)", QStringLiteral("Diet mode"));
    PlaceTwips(diet, 7710, 6285, 3105, 1800);
    makeNote(diet, QStringLiteral("Label1(0)"), QStringLiteral("for nutrition"), 150, 270, 2800);
    oDMode_ = makeOptions(diet, "oDMode",
                          {"priority to gaining weight", "gain muscle and lose fat\n(Slower, but recommended)",
                           "priority to losing weight"},
                          600, 360, 2900);
    // The longest caption is wider than the frame: it takes two lines in the
    // frame's type, and the option below it moves down to make room.
    PlaceTwips(oDMode_->button(1), 150, 900, 2900, 480);
    PlaceTwips(oDMode_->button(2), 150, 1395, 2900, 300);

    chkTOff_ = common::MakeCheckBox(
        this, QStringLiteral("chkTOff"),
        QStringLiteral("I will not train today whatever my condition is (except aerobics, light sports for fun)."));
    chkTOff_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25, true));
    PlaceTwips(chkTOff_, 225, 8145, 10605, 405);

    const QColor windowColour = QPalette().color(QPalette::Window);
    for (const BodyMapLabel& entry : kBodyMap) {
        auto* label =
            ui::named(new ui::Label(QString::fromUtf8(entry.caption), this), QStringLiteral("Label2"), entry.index);
        label->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 9));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(1);
        common::SetBackColour(label, windowColour);
        common::SetTextColour(label, Qt::black);
        label->adjustSize();
        label->move(ui::twipsToPixels(entry.left), ui::twipsToPixels(entry.top));
        labels_[std::size_t(entry.index)] = label;
    }
    labels_[9]->hide();
    labels_[18]->hide();

    imgRecovery_ = ui::named(new ui::Label(this), "imgRecovery");
    imgRecovery_->setPixmap(QPixmap(QString::fromStdString(run_.file("recovery-mark.gif").string())));
    imgRecovery_->adjustSize();
    imgRecovery_->move(ui::twipsToPixels(150), ui::twipsToPixels(2475));
    imgRecovery_->hide();

    lblAnalysis_ = ui::named(new ui::Label(this), "lblAnalysis");
    lblAnalysis_->setFont(ui::screenFont(QStringLiteral("MS PGothic"), 9));
    lblAnalysis_->setWordWrap(true);
    // The newest entries stay in view at the box's foot; the box keeps right
    // of the body map's labels and above the diet options.
    lblAnalysis_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblAnalysis_->setStyleSheet(QStringLiteral("color: rgb(128, 192, 255); background: transparent;"));
    PlaceTwips(lblAnalysis_, 8460, 2385, 2310, 3780);

    progressBar1_ = ui::named(new QProgressBar(this), "ProgressBar1");
    progressBar1_->setRange(0, direction::AnalysisLog::kInitialProgressMaximum);
    progressBar1_->setTextVisible(false);
    PlaceTwips(progressBar1_, 210, 8580, 10530, 120);
    progressBar1_->hide();

    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("<<Back"));
    PlaceTwips(command1_, 210, 8745, 1770, 885);
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    PlaceTwips(cmdNext_, 8985, 8745, 1770, 885);
    timer4_ = new trainer::ScrollingInstructionLine(*this);

    const std::pair<QButtonGroup*, QString> stored[] = {{oOMode_, QStringLiteral("The training place")},
                                                        {oBMode_, QStringLiteral("The training mode")},
                                                        {oCMode_, QStringLiteral("The speed of change")},
                                                        {oRMode_, QStringLiteral("The more-meals choice")}};
    for (const auto& [group, choice] : stored)
        connect(group, &QButtonGroup::idClicked, this, [this, group, choice] { optionClicked(group, choice); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { runDirection(); });
    connect(command1_, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, kBackScreen); });
}

analysis::~analysis() = default;

void analysis::onLoad()
{
    run_.gDatabaseName = std::string(trainer::kWorkingDatabase);
    database_.emplace(db::Database::open(run_.databasePath()));
    pictures_.emplace(db::Database::open(run_.file("out.mdb")));

    common::WriteInstruction(*this, kInstruction);
    timer4_->start();
    run_.gReturnToAnalysis = 1;
    direction::capWorkingLoads(*database_);
    presetChoices();
}

void analysis::onUnload()
{
    timer4_->stop();
    pictures_.reset();
    database_.reset();
}

void analysis::presetChoices()
{
    db::Recordset settings = database_->openRecordset("27");
    if (settings.recordCount() > 0) {
        settings.moveLast();
        const auto tmode = settings.field("Tmode").optionalNumber();
        const std::optional<int> speed = presetSpeedOfChange(settings);
        const auto qx = settings.field("QX").optionalNumber();
        choose(oBMode_, tmode == 0.0 ? std::optional(0) : tmode == 1.0 ? std::optional(1) : std::nullopt);
        choose(oCMode_, speed);
        choose(oOMode_, qx == 0.0 ? 0 : 1);
    }

    db::Recordset direction = database_->openRecordset("18");
    std::optional<int> diet = 1;
    if (direction.recordCount() > 0) {
        direction.moveLast();
        const auto stored = direction.field("DietMode").optionalNumber();
        diet = stored == 0.0   ? std::optional(2)
               : stored == 1.0 ? std::optional(1)
               : stored == 2.0 ? std::optional(0)
                               : std::nullopt;
    }
    choose(oDMode_, diet);

    const bool possible = direction::readMoreMealsPossible(*database_);
    run_.gMoreMealsPossible = possible ? 1 : 0;
    choose(oRMode_, possible ? 1 : 0);
    chkTOff_->setChecked(false);

    // The presets are stored back as clicks would store them (a stored
    // speed of 5 as 4). One the disk cannot take now waits for Forward,
    // which stores the choices shown before the run reads them.
    try {
        storeShownChoices();
    } catch (const std::exception&) {}
}

// Every choice the screen shows that the run reads back from the tables: a
// group with none chosen (a stored value none of its options stands for)
// leaves its field as it is, for the run to name.
void analysis::storeShownChoices()
{
    db::Recordset settings = database_->openRecordset("27");
    if (settings.recordCount() > 0) {
        settings.moveLast();
        settings.edit();
        const struct {
            QButtonGroup* group;
            const char* field;
            int firstValue; // what the group's first option stands for
        } fields[] = {{oOMode_, "QX", 0}, {oBMode_, "Tmode", 0}, {oCMode_, "Change", 2}};
        for (const auto& stored : fields) {
            if (stored.group->checkedId() >= 0)
                settings.setField(stored.field, std::int16_t(stored.group->checkedId() + stored.firstValue));
        }
        settings.update();
    }
    if (oRMode_->checkedId() >= 0)
        direction::storeMoreMealsPossible(*database_, oRMode_->checkedId() != 0);
}

void analysis::optionClicked(QButtonGroup* group, const QString& choice)
{
    try {
        storeShownChoices();
    } catch (const std::exception& e) {
        // The option stays chosen, and the run never reads another one.
        const QString said = choice + QStringLiteral(" \"") + group->checkedButton()->text() +
                             QStringLiteral("\" could not be stored. It stays chosen on this screen, and [Forward] "
                                            "stores it before it makes today's direction.");
        services().messages.inform(QString::fromStdString(trainer::FailureMessage(
                                       said.toStdString(), e, trainer::WorkingCopyFailureAdvice, "click [Forward]")),
                                   {}, ui::BoxIcon::Critical);
    }
}

DayChoices analysis::dayChoices() const
{
    DayChoices choices;
    choices.trainAtGym = oOMode_->checkedId() == 0;
    choices.optimizedHit = oBMode_->checkedId() == 1;
    if (oDMode_->checkedId() >= 0)
        choices.dietGoal = oDMode_->checkedId();
    choices.noTrainingTicked = chkTOff_->isChecked();
    return choices;
}

void analysis::runDirection()
{
    // One run per loading: every way out of the run unloads the screen.
    cmdNext_->setEnabled(false);
    command1_->setEnabled(false);
    common::PlayWaveFile(services().sound, QString::fromStdString(run_.file("poms.wav").string()));
    progressBar1_->show();

    RunExit exit = RunExit::StayHere;
    std::optional<QString> failure;
    {
        const RunInProgress busy(this);
        try {
            // A choice a click could not store is stored now, so the run
            // reads what the screen shows.
            storeShownChoices();
            direction::AnalysisLog log(run_.gProgressCount, *pacing_, this);
            exit = RunDirection(*database_, *pictures_, run_, dayChoices(), sys::today(), log, *this);
        } catch (const std::exception& e) {
            failure = QString::fromStdString(
                trainer::FailureMessage("Today's direction could not be made, and nothing of it was kept.", e,
                                        trainer::WorkingCopyFailureAdvice, "click [Forward]"));
        }
    }
    if (failure)
        services().messages.inform(*failure, {}, ui::BoxIcon::Critical);
    if (exit == RunExit::StayHere) {
        cmdNext_->setEnabled(true);
        command1_->setEnabled(true);
        return;
    }
    goOnTo(exit);
}

void analysis::goOnTo(RunExit exit)
{
    ui::ScreenHost& host = this->host();
    database_.reset();
    pictures_.reset();
    try {
        host.load(text(ExitScreen(exit)));
    } catch (const std::exception& e) {
        host.services().messages.inform(QStringLiteral("The next screen could not be opened, so ZUV ends.\n\n") +
                                            QString::fromUtf8(e.what()),
                                        {}, ui::BoxIcon::Critical);
        host.services().end.end(1);
        return;
    }
    host.unload(this);
}

void analysis::paintRecoveryLabel(int labelIndex, std::optional<direction::PaletteColour> colour)
{
    QLabel* label = labels_.at(std::size_t(labelIndex));
    common::SetBackColour(label,
                          colour ? QColor::fromRgb(direction::rgbValue(*colour)) : QPalette().color(QPalette::Window));
    common::SetTextColour(label, colour ? QColor::fromRgb(direction::rgbValue(direction::captionColourOn(*colour)))
                                        : QColor(Qt::black));
    imgRecovery_->move(label->geometry().left() + label->width(), label->geometry().top() + label->height());
    imgRecovery_->show();
    imgRecovery_->raise();
}

void analysis::restRecoveryMarker()
{
    imgRecovery_->move(18, 180);
}

void analysis::inform(std::string_view message)
{
    const ui::NormalPointer pointer;
    services().messages.inform(text(message));
}

bool analysis::askYesNo(std::string_view prompt, std::string_view title)
{
    const ui::NormalPointer pointer;
    return nutrition::MessageBoxPrompts(services().messages).askYesNo(prompt, title);
}

void analysis::showLogText(const std::string& logText)
{
    lblAnalysis_->setText(QString::fromStdString(logText));
    // The run holds the event loop; the log's pauses let the window paint,
    // and once they are spent the window is still painted once per frame
    // (painting at every entry of thousands would cost more than the run).
    if (!logPainted_.isValid() || logPainted_.hasExpired(kLogFrameMs)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        logPainted_.start();
    }
}

void analysis::setProgressMaximum(int maximum)
{
    progressBar1_->setMaximum(maximum);
}

void analysis::setProgressPosition(int position)
{
    // A position beyond the bar's range is refused, as the log expects.
    if (position >= progressBar1_->minimum() && position <= progressBar1_->maximum())
        progressBar1_->setValue(position);
}

} // namespace zuv::analysis
