// The muscle priority screen.
#include "trainer/setup/frm_option.h"

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/setup/body_figure.h"
#include "trainer/setup/muscle_priority.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// Body labels are white on blue, with the chosen group's label twice the normal point size.
const QColor kBodyLabelBlue(0, 0, 192);
constexpr double kNormalPoints = 9;
constexpr double kHighlightPoints = 18;

} // namespace

frmOption::frmOption(ScreenSeat seat) : seat_(std::move(seat))
{
    common::SetUpIntakeScreen(*this, 13500, 9300);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Set muscle priority"), 15.75), 240, 120, 5000, 480);
    PlaceTwips(ui::named(new ui::Label(QStringLiteral("Muscle Priority"), this), "Label1", 0), 240, 720, 2600, 330);
    list1_ = ui::named(new QListWidget(this), "List1");
    list1_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    PlaceTwips(list1_, 240, 1080, 2600, 5400);
    // Mouse events reach the list's viewport, not the list, so the drag reorder watches the
    // viewport.
    list1_->viewport()->installEventFilter(this);
    // A group is chosen by the mouse or by the arrow keys alike. Entering
    // the list by the keyboard only marks its first item, choosing nothing.
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        // moveByButton clears the selection, which also emits this signal; the empty check keeps
        // that from counting as a choice.
        if (!list1_->selectedItems().isEmpty())
            itemChosen();
    });

    cmdUp_ = common::MakeNavigationButton(this, "cmdUp", QStringLiteral("upgrade"));
    cmdDown_ = common::MakeNavigationButton(this, "cmdDown", QStringLiteral("downgrade"));
    PlaceTwips(cmdUp_, 3000, 2400, 1500, 500);
    PlaceTwips(cmdDown_, 3000, 3100, 1500, 500);
    connect(cmdUp_, &QPushButton::clicked, this, [this] { moveByButton(-1); });
    connect(cmdDown_, &QPushButton::clicked, this, [this] { moveByButton(1); });
    // The buttons start greyed, because moving needs a chosen group.
    enableMoveButtons(false);

    QLabel* figure = MakeBodyFigure(this, seat_.database().parent_path(), 4700, 600);
    for (int i = 0; i < kMuscleBoxCount; ++i) {
        // A label shows the same text as its list item, which is how highlight finds a group's
        // label from the list text.
        const std::string text = PriorityListText(MuscleBoxTable()[std::size_t(i)].rowName);
        auto* label = ui::named(new ui::Label(QString::fromStdString(text), this), "Label2", i);
        label->setAutoFillBackground(true);
        common::SetBackColour(label, kBodyLabelBlue);
        common::SetTextColour(label, Qt::white);
        PlaceOnFigure(figure, label, i);
        label2_[std::size_t(i)] = label;
    }
    // Empty text leaves every label at normal size.
    highlight(QString());

    if (seat_.alone()) {
        SeatAloneWindow(*this, QStringLiteral("Set muscle priority"));
        AddEndMenu(*this);
    } else {
        auto* back = common::MakeNavigationButton(this, "Command1", QStringLiteral("<<Back"));
        PlaceTwips(back, 240, 8280, 1770, 885);
        connect(back, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, kSportScreen); });
        auto* cmdNext = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
        PlaceTwips(cmdNext, 11500, 8280, 1770, 885);
        connect(cmdNext, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, kNutritionLimitsScreen); });
        // The instruction line exists only in the setup; onLoad starts it only there.
        timer4_ = new trainer::ScrollingInstructionLine(*this);
    }
}

void frmOption::onLoad()
{
    if (!seat_.alone()) {
        common::WriteInstruction(*this, QStringLiteral("You can change the muscle priority. If not necessary, please "
                                                       "click [Forward].") +
                                            QString(16, QChar(' ')));
        timer4_->start();
    }
    try {
        db::Database db = db::Database::open(seat_.database());
        showItems(ListedMuscles(db));
        // Set only once the list was read. A screen that failed to read never stores its empty
        // list over the stored order.
        loaded_ = true;
    } catch (const std::exception& e) {
        services().messages.inform(UnreadableMessage(QStringLiteral("The muscle priority"), seat_.database(),
                                                     QStringLiteral("this screen changes nothing"),
                                                     QString::fromUtf8(e.what())),
                                   {}, ui::BoxIcon::Critical);
    }
}

void frmOption::onUnload()
{
    if (!loaded_)
        return;
    // The whole shown order is stored; any failure is thrown as an UnstoredChange to whoever
    // closes the screen.
    try {
        db::Database db = db::Database::open(seat_.database());
        StorePriorityOrder(db, items());
    } catch (const std::exception&) {
        throw ui::UnstoredChange("The muscle priority could not be stored.", trainer::PersistentFileFailureAdvice);
    }
}

bool frmOption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list1_->viewport()) {
        // While the button is held the selection follows the pointer; the
        // item selected when it goes up is where the dragged item lands.
        if (event->type() == QEvent::MouseButtonPress) {
            // A press on empty space gives row -1, so the release that follows moves nothing.
            dragFromIndex_ = list1_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
        } else if (event->type() == QEvent::MouseButtonRelease && dragFromIndex_ >= 0) {
            const int from = dragFromIndex_;
            int to = list1_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
            // Released off an item, the drop goes to the row the selection followed last.
            if (to < 0)
                to = list1_->currentRow();
            dragFromIndex_ = -1;
            // From row 4 to row 1, MoveListItem reorders the texts, the list is rebuilt, and row 1
            // becomes current.
            if (to >= 0 && to != from) {
                std::vector<std::string> moved = items();
                MoveListItem(moved, from, to);
                showItems(moved);
                list1_->setCurrentRow(to);
            }
        }
    }
    // Passed on, not consumed, so the list still handles the press and release itself.
    return ui::Screen::eventFilter(watched, event);
}

void frmOption::itemChosen()
{
    enableMoveButtons(true);
    highlight(list1_->selectedItems().constFirst()->text());
}

void frmOption::moveByButton(int step)
{
    const int n = list1_->count();
    const int p = list1_->currentRow();
    // Moves that would leave the list end quietly: p=0 with step -1 gives -1 and returns.
    if (n <= 1 || p < 0 || p + step < 0 || p + step >= n)
        return;
    std::vector<std::string> moved = items();
    MoveListItem(moved, p, p + step);
    showItems(moved);
    // After a move nothing is chosen and the buttons grey, so each further move needs a new
    // choice.
    list1_->clearSelection();
    list1_->setCurrentRow(-1);
    enableMoveButtons(false);
}

void frmOption::enableMoveButtons(bool enabled)
{
    cmdUp_->setEnabled(enabled);
    cmdDown_->setEnabled(enabled);
    // Greyed, the buttons say what they wait for.
    ui::setPlainToolTip(cmdUp_, enabled ? QStringLiteral("upgrade: moves the chosen group one place up")
                                        : QStringLiteral("upgrade: choose a group in the list first"));
    ui::setPlainToolTip(cmdDown_, enabled ? QStringLiteral("downgrade: moves the chosen group one place down")
                                          : QStringLiteral("downgrade: choose a group in the list first"));
}

void frmOption::highlight(const QString& text)
{
    bool found = false;
    for (QLabel* label : label2_) {
        // Only the first label with matching text is enlarged and bold, even if later labels carry
        // the same text.
        const bool chosen = !found && !text.isEmpty() && label->text() == text;
        found = found || chosen;
        label->setFont(
            ui::screenFont(QStringLiteral("MS Sans Serif"), chosen ? kHighlightPoints : kNormalPoints, chosen));
        // Resizes the label to its new font, so an enlarged label is not cut off.
        label->adjustSize();
    }
}

std::vector<std::string> frmOption::items() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < list1_->count(); ++i)
        texts.push_back(list1_->item(i)->text().toStdString());
    return texts;
}

void frmOption::showItems(const std::vector<std::string>& texts)
{
    list1_->clear();
    for (const std::string& text : texts)
        list1_->addItem(QString::fromStdString(text));
}

} // namespace zuv::setup
