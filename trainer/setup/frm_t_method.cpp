// The set-method screen.
#include "trainer/setup/frm_t_method.h"

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// The general advice shown in Label8 above the tabs, in Times New Roman at 8.25, and readable even
// while the pages are locked.
const QString kGeneralText = QStringLiteral(
    " We do not have much evidence that particular set-method is superior to others. The most important thing to "
    "build power and muscle is to make the best effort for each set until you get \"burn-feeling\" in the target "
    "muscle. \"Best effort\" means that you should not consider to keep energy for second and third set while you "
    "are doing the first set. Please remember that our aim of training is to turn on the switch of "
    "muscle-development not to complete all directed sets.\n"
    " ZUV changes the method of lifting (method of set) when your performance stagnates.  You don't have to know "
    "what they are. The difference is only the interval between sets and the way of increasing/decreasing weight. "
    "If your performance of bench-press with \"straight sets\" gets into a slump ZUV will choose \"drop "
    "(descending) set\" for it and continue to monitor the results.");

// Each page's explanation goes into that page's Label3/5/6/7, at the right of its boxes.
const QString kStraightText = QStringLiteral(
    "You do every set without changing weight. If you make the best effort for the first set, you may not complete "
    "directed reps for second or third set, but you do not need worry about this. All you need to do is to do your "
    "best for each set and write actual weight and reps on the direction-sheet(screen).\n\n"
    "[Advantage]\nSaving time (because you don't need to change weight)\n\n"
    "[Disadvantage]\nIt may be difficult to make the best effort from the first set.");

const QString kPyramidText = QStringLiteral(
    "You increase weight step by step for each set (ZUV does not direct decline way from the top). Remember, 1st and "
    "2nd set is not for 3rd set to be the best like power-lifting competition. Please do the best (reps) from the "
    "first set. Sometimes, direction may indicate more than 20 reps for the first set if you are using light "
    "weight, but it is not program's error (forget about \"8 to 12 reps is the best for building muscle\"). Please "
    "try to do it.\n\n"
    "[Advantage] [Disadvantage]\nOpposite of \"Straight set\"");

const QString kRestAndPoseText = QStringLiteral(
    "In ZUV, this set-method is not really the same as the general \"Rest and Pause method\". You do maximum reps as "
    "you can for the first set, and then with only 10 to 30 seconds interval, you do the next set with the same "
    "weight. The direction may indicate the same reps for 2nd and 3rd set as the 1st one, but you do not need to "
    "complete directed reps (it is not possible). Just do the reps as many as possible. The most important thing "
    "for this method is to fatigue the target muscle completely.");

const QString kDropText = QStringLiteral(
    "After the warm-up-set, you start with heavy weight (not 1RM) for maximum reps, and then, with very short "
    "interval, you do the next set with about 20% dropped weight for possible reps. The most important thing for "
    "this method is to fatigue the target muscle completely (not to keep energy for 2nd and 3rd set).\n\n"
    "[Advantage]\nYou can definitely get \"burn-feel\" and \"pump-up\".\n\n"
    "[Disadvantage]\nVery high-level concentration is required.\n"
    "You need a training partner or personal trainer if you use free weight for quick change of weight.");

// Used both by the consistency check and by onUnload, where a sentence saying the earlier loads
// are kept is added to it.
const QString kPyramidProblem = QStringLiteral("Weight must be increased step by step for pyramid set.");
const QString kDropProblem = QStringLiteral("Weight must be decreased step by step for drop set.");

// Indexed by int(page), so the order must follow the values of SetMethodPage: Straight, Pyramid,
// RestAndPose, Drop.
const char* const kLabelNames[kSetMethodPageCount] = {"Label3", "Label5", "Label6", "Label7"};

// Converts using the view's pointer and length, so the view needs no terminating zero.
QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Word-wrapped and anchored top-left, so long text grows downward within the size PlaceTwips gives
// it.
QLabel* WrappedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = ui::named(new ui::Label(text, parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Where a load box stands on its page: the pyramid's along a rising line,
// the drop set's along a falling one, the others alone.
void PlaceLoadBox(QWidget* box, QLabel* number, SetMethodPage page, int index)
{
    // The single load box of Straight and RestAndPose. Pyramid example: index 1 goes to (480,
    // 1560) and index 2 to (1480, 1140), so each box stands 1000 to the right and 420 higher than
    // the one before; a drop set moves 420 lower instead.
    int left = 240;
    int top = 720;
    if (page == SetMethodPage::Pyramid) {
        left = 480 + (index - 1) * 1000;
        top = 1560 - (index - 1) * 420;
    } else if (page == SetMethodPage::Drop) {
        left = 480 + (index - 1) * 1000;
        top = 720 + (index - 1) * 420;
    }
    // Every box is 800 by 360; its number sits 200 to its left and 30 lower, so it lines up with
    // the box's text.
    PlaceTwips(box, left, top, 800, 360);
    if (number != nullptr)
        PlaceTwips(number, left - 200, top + 30, 180, 300);
}

} // namespace

// Built in reading order: title and lock note, the two locks, general advice, the four tabbed
// pages, then the check button and the way on, which depends on whether the screen stands alone.
frmTMethod::frmTMethod(ScreenSeat seat) : seat_(std::move(seat))
{
    common::SetUpIntakeScreen(*this, 11400, 8520);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Set (set)methodology"), 15.75), 240, 120, 5400, 480);
    auto* lockNote = WrappedLabel(this, QStringLiteral("Label4(4)"),
                                  QStringLiteral("You need to unlock both [Lock1] and [Lock2] to change this setting. "
                                                 "If you are beginner of weight-training, please do not change this "
                                                 "setting."));
    PlaceTwips(lockNote, 5800, 120, 5400, 660);
    // Both locks start ticked. Each toggle re-runs applyLocks, so the pages open only once both
    // are unticked.
    for (int i = 0; i < 2; ++i) {
        check1_[std::size_t(i)] = common::MakeCheckBox(this, ui::Screen::arrayName(QStringLiteral("Check1"), i),
                                                       QStringLiteral("Lock%1").arg(i + 1));
        PlaceTwips(check1_[std::size_t(i)], 5800 + i * 1300, 800, 1200, 330);
        check1_[std::size_t(i)]->setChecked(true);
        connect(check1_[std::size_t(i)], &QCheckBox::toggled, this, [this] { applyLocks(); });
    }
    auto* general = WrappedLabel(this, QStringLiteral("Label8"), kGeneralText);
    general->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 8.25));
    PlaceTwips(general, 240, 1200, 10900, 1800);

    ssTab1_ = ui::named(new QTabWidget(this), "SSTab1");
    ssTab1_->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 1px solid #808080; }"
                                          "QTabBar::tab { background: #404040; color: white; padding: 3px 12px; }"
                                          "QTabBar::tab:selected { background: #808080; }"
                                          "QTabBar::tab:disabled { color: #c0c0c0; }"
                                          "QTabBar::tab:selected:disabled { background: #505050; }"
                                          "QLabel { color: white; } QLabel:disabled { color: #a0a0a0; }"));
    PlaceTwips(ssTab1_, 240, 3060, 10900, 3480);
    addPage(SetMethodPage::Straight, QStringLiteral("Straight Set"), kStraightText);
    addPage(SetMethodPage::Pyramid, QStringLiteral("Pyramid Set"), kPyramidText);
    addPage(SetMethodPage::RestAndPose, QStringLiteral("Rest and Pause Set"), kRestAndPoseText);
    addPage(SetMethodPage::Drop, QStringLiteral("Drop Set"), kDropText);
    // Alone, the screen opens on the straight-set page; in the setup it opens on rest-and-pause.
    ssTab1_->setCurrentIndex(int(seat_.alone() ? SetMethodPage::Straight : SetMethodPage::RestAndPose));

    PlaceTwips(WrappedLabel(this, QStringLiteral("Label2"),
                            QStringLiteral("(50% RM * 10 reps) is required for every exercise as warmup.")),
               240, 6660, 6000, 330);
    PlaceTwips(WrappedLabel(this, QStringLiteral("Label1"),
                            QStringLiteral("Before going forward to the next screen, please click [Check "
                                           "consistency].")),
               240, 7020, 6000, 600);
    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("Check consistency"));
    // The button the note asks for, in a dark olive that reads on its face.
    common::SetTextColour(command1_, QColor(96, 96, 0));
    PlaceTwips(command1_, 6300, 7320, 2600, 885);
    // The only path to a passing check, and so the only way to turn the way on back on after a
    // load is changed.
    connect(command1_, &QPushButton::clicked, this, [this] { checkSetMethodConsistency(); });

    // Only one of cmdNext_ and mnuEnd_ is ever made, so setWayOnEnabled checks each for null.
    if (seat_.alone()) {
        SeatAloneWindow(*this, QStringLiteral("Set-method"));
        // findChild returns null when no action has that name; mnuEnd_ then stays null.
        mnuEnd_ = AddEndMenu(*this)->findChild<QAction*>(QStringLiteral("mnuEnd"));
    } else {
        cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
        PlaceTwips(cmdNext_, 9300, 7320, 1770, 885);
        connect(cmdNext_, &QPushButton::clicked, this, [this] {
            common::GoToScreen(*this, seat_.returnsToAnalysis() ? common::kAnalysisScreen : kCatalogueScreen);
        });
        timer4_ = new trainer::ScrollingInstructionLine(*this);
    }
    // The pages open closed: the note says both locks must be undone to
    // change them.
    ssTab1_->setEnabled(false);
    // Alone, END can be used from the start. In the setup, Forward waits for a passing check.
    setWayOnEnabled(seat_.alone());
}

void frmTMethod::addPage(SetMethodPage page, const QString& title, const QString& explanation)
{
    // The page takes its place on the tabs before its controls are made:
    // a page placed after them would have the look of each worked out
    // again under the tabs' style sheet.
    auto* widget = new QWidget;
    // Each page takes the screen's font and white text, and the style sheet greys its labels while
    // the tabs are disabled.
    widget->setFont(font());
    common::SetTextColour(widget, Qt::white);
    ssTab1_->addTab(widget, title);
    // The page value given to ui::named tells apart the same-named labels and buttons on the four
    // pages.
    PlaceTwips(ui::named(new ui::Label(QStringLiteral("Weight"), widget), QStringLiteral("lblWeight"), int(page)), 240,
               240, 1400, 330);
    PlaceTwips(
        ui::named(new ui::Label(QStringLiteral("Rest between sets"), widget), QStringLiteral("lblRest"), int(page)),
        240, 2100, 2400, 330);
    // The whole box table is scanned and only this page's entries are kept. Each box keeps its
    // table index i, so boxes_ lines up with SetMethodBoxes() and with texts().
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& b = SetMethodBoxes()[std::size_t(i)];
        if (b.page != page)
            continue;
        auto* list = ui::named(new QComboBox(widget), Text(b.array), b.index);
        for (std::string_view item : b.items)
            list->addItem(Text(item));
        auto* caption = new ui::Label(Text(b.caption), widget);
        // Index 0 sits just under the "Rest between sets" label. Higher indices are load boxes,
        // placed by PlaceLoadBox, and only pyramid and drop boxes get a number.
        if (b.index == 0) {
            PlaceTwips(list, 240, 2460, 800, 360);
            PlaceTwips(caption, 1100, 2490, 1000, 300);
        } else {
            const bool numbered = page == SetMethodPage::Pyramid || page == SetMethodPage::Drop;
            QLabel* number = numbered ? new ui::Label(QString::number(b.index), widget) : nullptr;
            PlaceLoadBox(list, number, page, b.index);
            // The caption is placed 4 to the right of its box, 60 wide and as tall as the box, so
            // it follows the box along the rising or falling line.
            caption->setGeometry(list->x() + list->width() + 4, list->y(), 60, list->height());
        }
        boxes_[std::size_t(i)] = list;
        // A load changed after a passing check has not been checked: the
        // way on waits for the next check.
        if (b.index > 0 && (page == SetMethodPage::Pyramid || page == SetMethodPage::Drop))
            connect(list, &QComboBox::currentIndexChanged, this, [this] {
                // During the first load loaded_ is still false, so setting the stored items does
                // not take the way on away.
                if (loaded_)
                    setWayOnEnabled(false);
            });
    }
    auto* defaults =
        ui::named(new QPushButton(QStringLiteral("default"), widget), QStringLiteral("cmdDefault"), int(page));
    defaults->setAutoDefault(false);
    PlaceTwips(defaults, 2700, 180, 900, 330);
    // page is captured by value, so each page's button restores only its own boxes.
    connect(defaults, &QPushButton::clicked, this, [this, page] { applyDefaults(page); });
    auto* text = WrappedLabel(widget, QString::fromUtf8(kLabelNames[int(page)]), explanation);
    PlaceTwips(text, 3900, 180, 6800, 2900);
}

SetMethodTexts frmTMethod::texts() const
{
    // Holds the current text of every box, in table order; a box with no current item gives an
    // empty text.
    SetMethodTexts texts;
    for (int i = 0; i < kSetMethodBoxCount; ++i)
        texts[std::size_t(i)] = boxes_[std::size_t(i)]->currentText().toStdString();
    return texts;
}

void frmTMethod::onLoad()
{
    // In the setup, the instruction line is cleared and started before the database is read, so it
    // runs even when the read fails.
    if (!seat_.alone()) {
        common::WriteInstruction(*this, QString());
        timer4_->start();
    }
    // Example: if a stored rest is "45" and the list lacks it, "45" is added at the end and
    // selected, so storing on close writes "45" back unchanged.
    try {
        db::Database db = db::Database::open(seat_.database());
        const auto texts = ReadSetMethods(db);
        for (int i = 0; i < kSetMethodBoxCount; ++i) {
            QComboBox* list = boxes_[std::size_t(i)];
            const QString text = QString::fromStdString(texts[std::size_t(i)]);
            // A stored value that is no item of the list is kept as it is,
            // so closing the screen does not change what it never showed.
            if (list->findText(text) < 0)
                list->addItem(text);
            list->setCurrentIndex(list->findText(text));
        }
        // Set only after every box shows its stored value. A failed read leaves it false, so
        // onUnload stores nothing.
        loaded_ = true;
    } catch (const std::exception& e) {
        // No list shows an item as if it were stored.
        for (QComboBox* list : boxes_)
            list->setCurrentIndex(-1);
        services().messages.inform(UnreadableMessage(QStringLiteral("The set methods"), seat_.database(),
                                                     QStringLiteral("this screen changes nothing"),
                                                     QString::fromUtf8(e.what())),
                                   {}, ui::BoxIcon::Critical);
    }
}

void frmTMethod::onUnload()
{
    // Nothing was shown as stored, so nothing is written over what the database holds.
    if (!loaded_)
        return;
    try {
        db::Database db = db::Database::open(seat_.database());
        // StoreSetMethods reports which page's loads it kept instead of storing them. Each kept
        // page adds its own sentence, and two sentences are joined with a blank line.
        const KeptSetMethodLoads kept = StoreSetMethods(db, texts());
        QStringList told;
        if (kept.pyramid)
            told << kPyramidProblem + QStringLiteral(" The pyramid loads stored before are kept.");
        if (kept.drop)
            told << kDropProblem + QStringLiteral(" The drop-set loads stored before are kept.");
        if (!told.isEmpty())
            services().messages.inform(told.join(QStringLiteral("\n\n")));
    } catch (const std::exception&) {
        // Any failure while opening or storing becomes an UnstoredChange; the exception's own text
        // is not passed on.
        throw ui::UnstoredChange("The set methods could not be stored.", trainer::PersistentFileFailureAdvice);
    }
}

void frmTMethod::applyDefaults(SetMethodPage page)
{
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& b = SetMethodBoxes()[std::size_t(i)];
        // When a default item is missing from its list, findText gives -1, which clears the box.
        if (b.page == page)
            boxes_[std::size_t(i)]->setCurrentIndex(boxes_[std::size_t(i)]->findText(Text(b.defaultItem)));
    }
}

void frmTMethod::applyLocks()
{
    // Open only when both locks are unticked; one ticked lock keeps the pages disabled.
    const bool open = !check1_[0]->isChecked() && !check1_[1]->isChecked();
    ssTab1_->setEnabled(open);
    if (open) {
        command1_->show();
        // Unlocking takes the way on away until a check passes, because a load may now change
        // without a new check.
        setWayOnEnabled(false);
    } else if (seat_.alone()) {
        // Alone, the check is offered only while the pages are open.
        command1_->hide();
    }
}

void frmTMethod::checkSetMethodConsistency()
{
    const SetMethodProblem problem = CheckSetMethods(texts());
    if (problem != SetMethodProblem::None) {
        // Any problem other than PyramidNotRising is reported with the drop-set message.
        services().messages.inform(problem == SetMethodProblem::PyramidNotRising ? kPyramidProblem : kDropProblem);
        setWayOnEnabled(false);
        return;
    }
    if (seat_.alone()) {
        services().messages.inform(QStringLiteral("There is no inconsistency. Please click [END]."));
        setWayOnEnabled(true);
        return;
    }
    // In the setup a passing check also ticks both locks again. The first setChecked closes the
    // pages through applyLocks, and that path leaves the way on and the check button as they are,
    // so Forward stays enabled.
    services().messages.inform(QStringLiteral("There is no inconsistency. Please click [Forward]."));
    setWayOnEnabled(true);
    check1_[0]->setChecked(true);
    check1_[1]->setChecked(true);
}

void frmTMethod::setWayOnEnabled(bool enabled)
{
    // Enables whichever of Forward or END this seat has.
    if (cmdNext_ != nullptr)
        cmdNext_->setEnabled(enabled);
    if (mnuEnd_ != nullptr)
        mnuEnd_->setEnabled(enabled);
}

} // namespace zuv::setup
