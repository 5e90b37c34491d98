// The muscle selection by sport.
#include "trainer/setup/frm_s_sports.h"

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/setup/body_figure.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// Wraps a string_view by pointer and length, so the view need not end in a null, and reads its
// bytes as UTF-8.
QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A box on the figure: white on a dark ground, readable over any muscle.
const QString kOnFigureStyle =
    QStringLiteral("QCheckBox { color: white; background: rgba(0, 0, 0, 170); padding: 0 3px; }");

} // namespace

FrmSSports::FrmSSports(ScreenSeat seat) : seat_(std::move(seat))
{
    common::SetUpIntakeScreen(*this, 13500, 9300);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Select muscle"), 15.75), 240, 120, 4200, 480);
    // Alone there are no sport buttons, so the figure moves left to 600 twips; with sports it
    // starts at 3900, leaving the left side to the sport options.
    const int figureLeft = seat_.alone() ? 600 : 3900;
    QLabel* figure = MakeBodyFigure(this, seat_.database().parent_path(), figureLeft, 600);
    for (int i = 0; i < kMuscleBoxCount; ++i) {
        auto* box = ui::named(new QCheckBox(Text(MuscleBoxTable()[std::size_t(i)].caption), this), "cM", i);
        box->setStyleSheet(kOnFigureStyle);
        // Sized with the padding and font its style gives it, not before.
        box->ensurePolished();
        box->adjustSize();
        PlaceOnFigure(figure, box, i);
        // Uses clicked, not toggled: setChecked from showBoxes never emits clicked, so only the
        // user's own ticks set entered_.
        connect(box, &QCheckBox::clicked, this, [this] { entered_ = true; });
        cM_[std::size_t(i)] = box;
    }
    auto* cmdNext = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    if (seat_.alone()) {
        // Alone the user ticks the groups by hand; there are no sports.
        SeatAloneWindow(*this, QStringLiteral("Please select muscle to train."));
        setFixedWidth(ui::twipsToPixels(10200));
        PlaceTwips(cmdNext, 8200, 8200, 1770, 885);
    } else {
        auto* sports = new QButtonGroup(this);
        // The loop runs to kSportCount inclusive, giving kSportCount + 1 buttons to fill oS_; each
        // button's group id is k, so checkedId() returns the sport index, or -1 when none is
        // ticked.
        for (int k = 0; k <= kSportCount; ++k) {
            auto* option = ui::named(new QRadioButton(Text(SportCaption(k)), this), "oS", k);
            // Eleven buttons per column: k / 11 picks the column, k % 11 the row; for example, k =
            // 13 lands at x = 240 + 1800 = 2040, y = 840 + 2 * 420 = 1680.
            PlaceTwips(option, 240 + (k / 11) * 1800, 840 + (k % 11) * 420, 1750, 360);
            sports->addButton(option, k);
            connect(option, &QRadioButton::clicked, this, [this] { sportTicked(); });
            oS_[std::size_t(k)] = option;
        }
        PlaceTwips(cmdNext, 11500, 8280, 1770, 885);
        // The instruction line exists only with sports, which is why onLoad starts it only when
        // not alone.
        timer4_ = new trainer::ScrollingInstructionLine(*this);
    }
    // Forward only changes screen; the ticks are stored by onUnload as this screen leaves.
    connect(cmdNext, &QPushButton::clicked, this, [this] { common::GoToScreen(*this, kPriorityScreen); });
}

void FrmSSports::onLoad()
{
    if (!seat_.alone()) {
        common::WriteInstruction(*this, QStringLiteral("You can select muscle to train.") + QString(46, QChar(' ')));
        timer4_->start();
    }
    try {
        db::Database db = db::Database::open(seat_.database());
        if (seat_.alone()) {
            showBoxes(StoredMuscleBoxes(db));
        } else {
            // The stored index must lie within 0..kSportCount. setChecked emits no clicked, so
            // sportTicked does not run and entered_ stays false.
            oS_[std::size_t(StoredSport(db))]->setChecked(true);
            // showSport reads the checked id, so it must come after the radio is set.
            showSport(db);
        }
        // Set only once the boxes show stored values; onUnload stores nothing otherwise, so unread
        // ticks are never overwritten.
        loaded_ = true;
    } catch (const std::exception& e) {
        services().messages.inform(UnreadableMessage(QStringLiteral("The muscle selection"), seat_.database(),
                                                     seat_.alone()
                                                         ? QStringLiteral("this window changes nothing and closes")
                                                         : QStringLiteral("this screen changes nothing"),
                                                     QString::fromUtf8(e.what())),
                                   {}, ui::BoxIcon::Critical);
        // Alone, the window leads only to the priority list, which is read
        // from the same selection: the tool stops here instead.
        if (seat_.alone())
            QTimer::singleShot(0, this, [this] { host().unload(this); });
        return;
    }
    // Nothing was entered yet, so a failure here is told as holding only what the screen opened
    // with.
    storeSportRows(ui::UnstoredChange::Held::AsOpened);
}

void FrmSSports::onUnload()
{
    if (!loaded_)
        return;
    try {
        db::Database db = db::Database::open(seat_.database());
        // Rows that could not be stored before go with the ticks.
        if (sportRowsUnstored_)
            storeSportRows(db);
        // The candidates follow the boxes as they stand now, whether set by a sport or by hand.
        UpdateExerciseCandidates(db, boxes());
    } catch (const std::exception&) {
        throw ui::UnstoredChange("The muscle selection could not be stored.", trainer::PersistentFileFailureAdvice,
                                 entered_ ? ui::UnstoredChange::Held::Entered : ui::UnstoredChange::Held::Shown);
    }
    // Cleared only after every store succeeded; if anything threw, the flag stays set for the next
    // try.
    sportRowsUnstored_ = false;
}

void FrmSSports::sportTicked()
{
    // Set before reading, so even when the read fails, a later failed store is told as holding
    // entered changes.
    entered_ = true;
    try {
        db::Database db = db::Database::open(seat_.database());
        showSport(db);
    } catch (const std::exception& e) {
        services().messages.inform(UnreadableMessage(QStringLiteral("The muscle selection"), seat_.database(),
                                                     QStringLiteral("the boxes show what they showed before"),
                                                     QString::fromUtf8(e.what())),
                                   {}, ui::BoxIcon::Critical);
        return;
    }
    storeSportRows(ui::UnstoredChange::Held::Entered);
}

void FrmSSports::showSport(db::Database& db)
{
    // All sport buttons share one group, so the first button reaches it; -1, with nothing ticked,
    // leaves the boxes as they are.
    const int sport = oS_[0]->group()->checkedId();
    if (sport >= 0)
        showBoxes(sport == kModifiedSport ? StoredMuscleBoxes(db) : SportPreset(sport));
}

void FrmSSports::storeSportRows(ui::UnstoredChange::Held held)
{
    try {
        db::Database db = db::Database::open(seat_.database());
        storeSportRows(db);
        sportRowsUnstored_ = false;
    } catch (const std::exception&) {
        // Written, never read: the failure is told as a store that failed,
        // and [Forward] stores those rows with the ticks.
        sportRowsUnstored_ = true;
        ui::UnstoredChange("The muscle selection could not be stored.", trainer::PersistentFileFailureAdvice, held)
            .tell(services().messages, "click [Forward]");
    }
}

void FrmSSports::storeSportRows(db::Database& db)
{
    // Alone, oS_ holds no buttons, so the sport is taken as -1 without touching oS_[0].
    const int sport = seat_.alone() ? -1 : oS_[0]->group()->checkedId();
    // Only a preset sport has a default priority to store; a modified sport keeps the stored one.
    if (sport >= 0 && sport != kModifiedSport)
        StoreSportOrder(db, sport);
    AppendOptionRows(db);
}

void FrmSSports::showBoxes(const MuscleBoxes& ticked)
{
    for (int i = 0; i < kMuscleBoxCount; ++i)
        cM_[std::size_t(i)]->setChecked(ticked[std::size_t(i)]);
}

MuscleBoxes FrmSSports::boxes() const
{
    MuscleBoxes ticked{};
    for (int i = 0; i < kMuscleBoxCount; ++i)
        ticked[std::size_t(i)] = cM_[std::size_t(i)]->isChecked();
    return ticked;
}

} // namespace zuv::setup
