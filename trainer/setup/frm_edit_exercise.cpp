// The exercise catalogue editor.
#include "trainer/setup/frm_edit_exercise.h"

#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/picture_view.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/settings_rows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// The step box takes five typed characters; the 1RM box takes kMaximumBoxLength.
constexpr int kStepBoxLength = 5;
// Captions are in AllowedSet order, so Check2 index i edits sets[i]; "&&" makes Qt show a single
// ampersand rather than a shortcut mark.
constexpr const char* kSetCaptions[kAllowedSetCount] = {"Straight-set", "Pyramid-set", "Rest && Pause set", "Drop-set"};

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The ID goes through trainer::FieldText, the same text that names the exercise's picture file in
// showExercise.
QString IdText(const basic::Variant& id)
{
    return Text(trainer::FieldText(id));
}

// What the user is told about a typed box that cannot be stored; %1 is the
// exercise's name.
QString EntryProblemText(EntryProblem problem)
{
    // Maximum falls through to the general 1RM text after the switch; None is never passed, since
    // storeShown asks for a text only when the problem is not None.
    switch (problem) {
    case EntryProblem::Step:
        return QStringLiteral("The minimum weight step of %1 must be a number above 0.");
    case EntryProblem::PoundStepBelowAHundredth:
        return QStringLiteral("The minimum weight step of %1 must be at least .01 lb.");
    case EntryProblem::MaximumInExponentForm:
        return QStringLiteral("The current 1RM of %1 must be 0 or at least .0001 kg.");
    case EntryProblem::Maximum:
    case EntryProblem::None:
        break;
    }
    return QStringLiteral("The current 1RM of %1 takes digits only, with a point for a fraction: for example 60 or "
                          "62.5.");
}

} // namespace

// The catalogue is read first; a failed read is kept in readProblem_ and reported by onLoad, so
// the screen is still built and shown.
frmEditExercise::frmEditExercise(ScreenSeat seat) : seat_(std::move(seat))
{
    // Read before the list is made: making it is the first thing that needs
    // the desktop's fonts, which a settings tool lists on a thread of its
    // own meanwhile, so the read fills that wait.
    readCatalogue();
    common::SetUpIntakeScreen(*this, 11400, 8400);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Edit Exercise"), 15.75), 240, 120, 4200, 480);

    // The navigator: first, previous, next, last.
    auto* data1 = ui::named(new QWidget(this), "Data1");
    PlaceTwips(data1, 240, 660, 4800, 360);
    const std::pair<const char*, const char*> moves[] = {
        {"Data1First", "|◀"}, {"Data1Previous", "◀"}, {"Data1Next", "▶"}, {"Data1Last", "▶|"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = ui::named(new QToolButton(data1), QString::fromUtf8(moves[i].first));
        b->setText(QString::fromUtf8(moves[i].second));
        // Buttons 0 and 1 sit at 0 and 500 twips, and 2 and 3 at 3800 and 4300, which leaves 1100
        // to 3700 for lblData1_ between them.
        PlaceTwips(b, i < 2 ? i * 500 : 3800 + (i - 2) * 500, 0, 500, 360);
        connect(b, &QToolButton::clicked, this, [this, i] {
            // Targets are clamped to the list: Previous on the first exercise asks for 0 and Next
            // on the last asks for last, and makeCurrent ignores both as the exercise already
            // shown; an empty list gives last = -1, which makeCurrent refuses.
            const int last = int(exercises_.size()) - 1;
            const int to[] = {0, std::max(current_ - 1, 0), std::min(current_ + 1, last), last};
            makeCurrent(to[i]);
        });
    }
    // Between the arrows: which exercise of how many is shown.
    lblData1_ = ui::named(new ui::Label(data1), "lblData1");
    lblData1_->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblData1_, 1100, 0, 2600, 360);

    dbGrid1_ = ui::named(new QTableWidget(0, 3, this), "DBGrid1");
    dbGrid1_->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Valid"), QStringLiteral("Name of Exercise")});
    dbGrid1_->verticalHeader()->hide();
    dbGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    dbGrid1_->horizontalHeader()->setStretchLastSection(true);
    dbGrid1_->setColumnWidth(0, 40);
    dbGrid1_->setColumnWidth(1, 44);
    dbGrid1_->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: white; gridline-color: #606060; }"
                                           "QTableWidget::item:selected { background: #000080; color: white; }"));
    PlaceTwips(dbGrid1_, 240, 1080, 4800, 5700);
    // The row argument is the new current row, or -1 when there is none; moves the screen makes
    // itself run with filling_ set, so only the user's clicks change the exercise.
    connect(dbGrid1_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!filling_ && row >= 0)
            makeCurrent(row);
    });
    // The two legends share the name Label3, told apart by their indexes 0 and 1.
    PlaceTwips(ui::named(new ui::Label(QStringLiteral("[1] Valid   [0] Invalid"), this), "Label3", 0), 240, 6840, 4800,
               300);
    PlaceTwips(ui::named(new ui::Label(QStringLiteral("(FL)... floorly exercise"), this), "Label3", 1), 240, 7140, 4800,
               300);

    PlaceTwips(ui::named(new ui::Label(QStringLiteral("ID"), this), "Label15"), 9900, 660, 400, 300);
    lblId_ = ui::named(new ui::Label(this), "lblID");
    PlaceTwips(lblId_, 10300, 660, 900, 300);
    lblExName_ = ui::named(new ui::Label(this), "lblExName");
    lblExName_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 15.75, true));
    lblExName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(lblExName_, 5280, 960, 5920, 480);

    browser_ = ui::named(new ui::PictureView(this), "brwWebBrowser");
    PlaceTwips(browser_, 5280, 1500, 2900, 2280);
    label2_ = ui::named(new ui::Label(this), "Label2");
    label2_->setFrameShape(QFrame::Box);
    label2_->setAlignment(Qt::AlignCenter);
    PlaceTwips(label2_, 8400, 1500, 400, 300);

    auto* frame1 = common::MakeFrame(this, "Frame1", QStringLiteral("Do this exercise?"));
    PlaceTwips(frame1, 8400, 1860, 2800, 1000);
    auto* validity = new QButtonGroup(this);
    // Index 1 is YES and 0 is NO, the order showExercise relies on when it checks option1_[can ==
    // 0 ? 0 : 1].
    option1_[1] = ui::named(new QRadioButton(QStringLiteral("YES (Valid)"), frame1), "Option1", 1);
    option1_[0] = ui::named(new QRadioButton(QStringLiteral("NO (Invalid)"), frame1), "Option1", 0);
    PlaceTwips(option1_[1], 150, 300, 2500, 300);
    PlaceTwips(option1_[0], 150, 620, 2500, 300);
    for (int v = 0; v < 2; ++v) {
        validity->addButton(option1_[std::size_t(v)]);
        connect(option1_[std::size_t(v)], &QRadioButton::clicked, this, [this, v] { chooseValidity(v == 1); });
    }

    frame4_ = common::MakeFrame(this, "Frame4", QStringLiteral("Measure"));
    PlaceTwips(frame4_, 8400, 2940, 2800, 700);
    auto* measure = new QButtonGroup(this);
    // Index 0 is pounds and 1 is kilograms, so the clicked index tells changeUnit whether the new
    // unit is pounds.
    opMeasure_[0] = ui::named(new QRadioButton(QStringLiteral("lb"), frame4_), "opMeasure", 0);
    opMeasure_[1] = ui::named(new QRadioButton(QStringLiteral("kg"), frame4_), "opMeasure", 1);
    PlaceTwips(opMeasure_[0], 150, 300, 1000, 300);
    PlaceTwips(opMeasure_[1], 1400, 300, 1000, 300);
    for (int u = 0; u < 2; ++u) {
        measure->addButton(opMeasure_[std::size_t(u)]);
        connect(opMeasure_[std::size_t(u)], &QRadioButton::clicked, this, [this, u] { changeUnit(u == 0); });
    }

    frame2_ = common::MakeFrame(this, "Frame2", QStringLiteral("Minimum weight step"));
    PlaceTwips(frame2_, 5280, 3900, 2900, 800);
    // The user types five characters at most; a text the screen writes
    // itself (a step turned into pounds) may be longer.
    text1_ = common::MakeEntryBox(frame2_, "Text1", kStepBoxLength);
    PlaceTwips(text1_, 150, 300, 1300, 400);
    common::InstallDigitKeyFilter(text1_, common::KeyFilterVariant::Decimal);
    // textChanged also fires on the screen's own setText: showExercise sets filling_ around it,
    // while the conversion in changeUnit reaches stepEdited.
    connect(text1_, &QLineEdit::textChanged, this, [this] { stepEdited(); });
    lblMeasure_[0] = ui::named(new ui::Label(frame2_), "lblMeasure", 0);
    PlaceTwips(lblMeasure_[0], 1550, 340, 1300, 300);

    frame5_ = common::MakeFrame(this, "Frame5", QStringLiteral("Current 1RM (estimated)"));
    PlaceTwips(frame5_, 8400, 3900, 2800, 800);
    // As the step box: typing is held to seven characters, a stored 1RM
    // (a load the direction raised, 40.603004) shows whole.
    text2_ = common::MakeEntryBox(frame5_, "Text2", kMaximumBoxLength);
    PlaceTwips(text2_, 150, 300, 1500, 400);
    common::InstallDigitKeyFilter(text2_, common::KeyFilterVariant::Decimal);
    // textEdited fires only on typing, so filling the box in showExercise never marks the 1RM as
    // typed; the value is taken as typed and checked when the exercise is left.
    connect(text2_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (EditedExercise* e = current()) {
            e->maxW = basic::Val(text.toStdString());
            maximumTyped_ = true;
            changed_ = true;
        }
    });
    lblMeasure_[1] = ui::named(new ui::Label(QStringLiteral("kg"), frame5_), "lblMeasure", 1);
    PlaceTwips(lblMeasure_[1], 1750, 340, 800, 300);

    frame3_ = common::MakeFrame(this, "Frame3", QStringLiteral("Valid Set-methodology"));
    PlaceTwips(frame3_, 5280, 4860, 5920, 1100);
    for (int i = 0; i < kAllowedSetCount; ++i) {
        check2_[std::size_t(i)] = common::MakeCheckBox(frame3_, ui::Screen::arrayName(QStringLiteral("Check2"), i),
                                                       QString::fromUtf8(kSetCaptions[i]));
        // There are two boxes per row: 0 at (150, 320), 1 at (3050, 320), 2 at (150, 680) and 3 at
        // (3050, 680).
        PlaceTwips(check2_[std::size_t(i)], 150 + (i % 2) * 2900, 320 + (i / 2) * 360, 2700, 300);
        // clicked fires only for the user, so setChecked in showExercise leaves changed_ alone.
        connect(check2_[std::size_t(i)], &QCheckBox::clicked, this, [this, i](bool ticked) {
            if (EditedExercise* e = current()) {
                e->sets[std::size_t(i)] = ticked;
                changed_ = true;
            }
        });
    }

    // A seat of its own gets a stand-alone window whose END stores the shown exercise; otherwise
    // Forward stores it and moves on.
    if (seat_.alone()) {
        // Without Forward the window ends below the list's legends.
        setFixedHeight(ui::twipsToPixels(7560));
        SeatAloneWindow(*this, QStringLiteral("Edit Exercise"), AlonePlace::TopLeft);
        // The callback answers whether the shown exercise was stored; "click [END]" is the retry
        // advice given when writing fails.
        AddEndMenu(*this, [this] { return storeCurrent("click [END]"); });
    } else {
        auto* cmdNext = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward>>"));
        PlaceTwips(cmdNext, 9400, 7200, 1770, 885);
        connect(cmdNext, &QPushButton::clicked, this, [this] { forward(); });
    }
}

// Returns null before any exercise is shown and when the catalogue is empty or unread, so every
// handler checks it before touching a row.
EditedExercise* frmEditExercise::current()
{
    return current_ >= 0 && current_ < int(exercises_.size()) ? &exercises_[std::size_t(current_)] : nullptr;
}

void frmEditExercise::onLoad()
{
    if (!seat_.alone())
        common::WriteInstruction(*this, QStringLiteral("Please switch off the exercises you cannot do and correct "
                                                       "their weight step or 1RM if necessary."));
    // After a failed read, loaded_ stays false: the list stays empty, and onUnload stores and
    // resets nothing.
    if (!readProblem_.isEmpty())
        services().messages.inform(UnreadableMessage(QStringLiteral("The exercise catalogue"), seat_.database(),
                                                     QStringLiteral("this screen changes nothing"), readProblem_),
                                   {}, ui::BoxIcon::Critical);
    // setRowCount and setItem can move the current cell; with filling_ set the grid's signal is
    // ignored, and the first exercise is then shown by an explicit makeCurrent.
    filling_ = true;
    dbGrid1_->setRowCount(int(exercises_.size()));
    for (int r = 0; r < int(exercises_.size()); ++r) {
        const EditedExercise& e = exercises_[std::size_t(r)];
        dbGrid1_->setItem(r, 0, new QTableWidgetItem(IdText(e.id)));
        dbGrid1_->setItem(r, 1, new QTableWidgetItem(QString::number(e.can)));
        dbGrid1_->setItem(r, 2, new QTableWidgetItem(Text(e.name)));
    }
    filling_ = false;
    if (!exercises_.empty())
        makeCurrent(0);
}

void frmEditExercise::readCatalogue()
{
    try {
        // The database is opened only for the read and is closed when db leaves scope; each store
        // and the closing pass open it again.
        db::Database db = db::Database::open(seat_.database());
        exercises_ = ReadEditableExercises(db);
        loaded_ = true;
    } catch (const std::exception& e) {
        readProblem_ = QString::fromUtf8(e.what());
    }
}

void frmEditExercise::onUnload()
{
    if (!loaded_)
        return;
    // Leaving by Forward or END has stored the shown exercise already; a
    // close stores it only when its boxes can be stored.
    storeShown();
    try {
        db::Database db = db::Database::open(seat_.database());
        CloseCatalogue(db);
    } catch (const std::exception&) {
        throw ui::UnstoredChange("The set methods of the exercises could not be reset.",
                                 trainer::PersistentFileFailureAdvice);
    }
}

void frmEditExercise::makeCurrent(int index)
{
    // Choosing the exercise already shown does nothing, so it is not stored again.
    if (index == current_ || index < 0 || index >= int(exercises_.size()))
        return;
    // The shown exercise is stored before another is shown; when that fails, the grid's selection
    // is put back with filling_ set, so the move does not re-enter here.
    if (current_ >= 0 && !storeCurrent("choose the exercise")) {
        // Stay on the exercise whose entries need correcting.
        filling_ = true;
        dbGrid1_->setCurrentCell(current_, 2);
        filling_ = false;
        return;
    }
    current_ = index;
    showExercise();
}

void frmEditExercise::showExercise()
{
    const EditedExercise& e = exercises_[std::size_t(current_)];
    filling_ = true;
    dbGrid1_->setCurrentCell(current_, 2);
    lblData1_->setText(QStringLiteral("Exercise %1 of %2").arg(current_ + 1).arg(exercises_.size()));
    lblId_->setText(IdText(e.id));
    lblExName_->setText(Text(e.name));
    label2_->setText(QString::number(e.can));
    // The picture is the file named after the ID beside the database, so ID 12 shows 12.gif from
    // the database's folder.
    browser_->showPictureAtPaint(
        QString::fromStdString((seat_.database().parent_path() / (trainer::FieldText(e.id) + ".gif")).string()));
    // A floorly exercise hides unit, step, 1RM and set methods, and storeShown does not check
    // those boxes for it.
    const bool gym = !e.floorly();
    for (QGroupBox* frame : {frame2_, frame3_, frame4_, frame5_})
        frame->setVisible(gym);
    opMeasure_[e.inPounds() ? 0 : 1]->setChecked(true);
    text1_->setText(Text(StepText(e.inPounds(), e.step)));
    lblMeasure_[0]->setText(Text(e.weightUnit));
    for (int i = 0; i < kAllowedSetCount; ++i)
        check2_[std::size_t(i)]->setChecked(e.sets[std::size_t(i)]);
    // Any nonzero availability, 1 or 3, checks YES.
    option1_[e.can == 0 ? 0 : 1]->setChecked(true);
    // The stored 1RM goes in whole, past the seven typed characters, so 40.603004 is not cut.
    text2_->setText(Text(basic::ShortestNumberText(e.maxW)));
    filling_ = false;
    // The flags are cleared after filling: the freshly shown exercise counts as unchanged, and
    // only boxes typed from now on are checked.
    changed_ = false;
    stepTyped_ = false;
    maximumTyped_ = false;
}

// Turns a failed write into a message with the retry words and a false result, so the caller stays
// on the exercise.
bool frmEditExercise::storeCurrent(std::string_view retry)
{
    try {
        return storeShown();
    } catch (const ui::UnstoredChange& e) {
        e.tell(services().messages, retry);
        return false;
    }
}

bool frmEditExercise::storeShown()
{
    EditedExercise* e = current();
    // With nothing shown or nothing read there is nothing to store, and the caller may go on.
    if (e == nullptr || !loaded_)
        return true;
    if (!e->floorly()) {
        EntryProblem problem = EntryProblem::None;
        // Only boxes typed since the exercise was shown are checked, the step first, so one
        // message is shown at a time; a stored value the user never touched passes.
        if (stepTyped_)
            problem = CheckTypedStep(e->inPounds(), text1_->text().toStdString());
        if (problem == EntryProblem::None && maximumTyped_)
            problem = CheckTypedMaximum(text2_->text().toStdString());
        if (problem != EntryProblem::None) {
            services().messages.inform(EntryProblemText(problem).arg(Text(e->name)));
            QLineEdit* box =
                problem == EntryProblem::Step || problem == EntryProblem::PoundStepBelowAHundredth ? text1_ : text2_;
            // Focus goes to the box with the problem only when that box is visible.
            if (box->isVisible())
                box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // With no change since the exercise was shown or last stored, nothing is written.
    if (!changed_)
        return true;
    try {
        db::Database db = db::Database::open(seat_.database());
        StoreEditedExercise(db, *e);
    } catch (const std::exception&) {
        // changed_ stays set on failure, so the next store of this exercise tries again.
        throw ui::UnstoredChange("The changes to " + e->name + " could not be stored.",
                                 trainer::PersistentFileFailureAdvice);
    }
    changed_ = false;
    return true;
}

void frmEditExercise::chooseValidity(bool valid)
{
    EditedExercise* e = current();
    if (e == nullptr)
        return;
    // A valid exercise keeps its candidate mark (1 or 3); only an exercise
    // switched off becomes a candidate when switched on.
    if (!valid)
        e->can = 0;
    else if (e->can == 0)
        e->can = 1;
    // NO gives 0, and YES turns 0 into 1 but keeps 3; the new value is shown in both the label and
    // the grid's Valid column, whose row exists because onLoad made one per exercise.
    changed_ = true;
    label2_->setText(QString::number(e->can));
    dbGrid1_->item(current_, 1)->setText(QString::number(e->can));
}

void frmEditExercise::changeUnit(bool toPounds)
{
    EditedExercise* e = current();
    // Clicking the unit already set does nothing, so the step is not converted twice.
    if (e == nullptr || e->inPounds() == toPounds)
        return;
    // The unit changes before the box is rewritten, because that rewrite reaches stepEdited, which
    // converts the box in the exercise's unit.
    e->weightUnit = std::string(toPounds ? trainer::kPoundUnit : trainer::kKilogramUnit);
    lblMeasure_[0]->setText(Text(e->weightUnit));
    changed_ = true;
    // The shown number is converted, not the stored kilograms: a kilogram box of 0.45 becomes 0.45
    // ÷ 0.45 = 1 in pounds, and stepEdited then stores it back in kilograms and marks the step as
    // typed.
    text1_->setText(Text(StepTextAfterUnitChange(toPounds, basic::Val(text1_->text().toStdString()))));
}

void frmEditExercise::stepEdited()
{
    EditedExercise* e = current();
    // filling_ keeps showExercise's own setText from counting as typing.
    if (filling_ || e == nullptr)
        return;
    // A step that is no number yet (the box being retyped) is checked when
    // the exercise is left.
    e->step = StepInKilograms(e->inPounds(), basic::Val(text1_->text().toStdString()));
    stepTyped_ = true;
    changed_ = true;
}

void frmEditExercise::forward()
{
    // Moves on only once the shown exercise is stored or nothing needs storing.
    if (!storeCurrent("click [Forward]"))
        return;
    // The seat decides where Forward leads: back to the analysis screen, or on to the recovery
    // screen.
    common::GoToScreen(*this, seat_.returnsToAnalysis() ? common::kAnalysisScreen : kRecoveryScreen);
}

} // namespace zuv::setup
