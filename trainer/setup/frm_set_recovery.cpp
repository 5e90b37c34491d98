// The recovery-days screen.
#include "trainer/setup/frm_set_recovery.h"

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/setup/body_figure.h"
#include "trainer/setup/wizard_screens.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

// A caption on the figure: white on a dark ground, readable over any muscle.
const QString kOnFigureStyle = QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 170); "
                                              "padding: 0 3px; }");

const QString kExplanation = QStringLiteral(
    "You can set minimum time(days) that an exercise for the part will not be on the direction's list no matter "
    "you have muscular pain or not after the exercise. If you set [2] for pecs, and if you do exercise for pecs "
    "on Monday, pecs' exercise will not be directed till Wednesday. It is said that muscle closer to heart or "
    "muscle consisted of ST muscle-tissue with high ratio (such as Abs) recover faster, however, The concept of "
    "ZUV is based on one's experience rather than theory or general study. Please change them if necessary to "
    "refer to statistical software combined to ZUV. For example, if muscular pain on pecs appears more than 10 "
    "times a month and there is no improvement, the frequency of exercise for pecs too high. Please change it to "
    "4 or 5 and see how it is going. Default value is all 3(days) for all muscle part.");

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

frmSetRecovery::frmSetRecovery(ScreenSeat seat) : seat_(std::move(seat))
{
    common::SetUpIntakeScreen(*this, 13200, 9960);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Set Recovery"), 15.75), 240, 120, 4200, 480);
    auto* label1 = ui::named(new ui::Label(kExplanation, this), "Label1");
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label1, 240, 720, 5400, 5300);
    // The recovery curve: damage, recovery, and too much rest; "A" to "B"
    // is when the next training falls best.
    const std::filesystem::path folder = seat_.database().parent_path();
    MakeSetupPicture(this, QStringLiteral("Image2"), folder / "recovery-curve.gif", 240, 6240);

    // Each box stands on its muscle of the body figure, its caption before it.
    QLabel* figure = MakeBodyFigure(this, folder, 5700, 240);
    for (int i = 0; i < kRecoveryBoxCount; ++i) {
        const RecoveryBox& b = RecoveryBoxes()[std::size_t(i)];
        auto* label = ui::named(new ui::Label(Text(b.caption), this), "lblMname", b.index);
        label->setStyleSheet(kOnFigureStyle);
        // Sized with the padding and font its style gives it, not before.
        label->ensurePolished();
        label->adjustSize();
        PlaceOnFigure(figure, label, FigureBoxOfCaption(label->text()));
        // One typed character per box; a stored value such as 2.5 still shows
        // whole, so the limit is on typing, not on the text.
        QLineEdit* box = common::MakeEntryBox(this, "txtMname", 1, 9);
        box->setObjectName(ui::Screen::arrayName(QStringLiteral("txtMname"), b.index));
        ui::setPlainToolTip(box, Text(b.tooltip));
        box->setGeometry(label->x() + label->width() + 2, label->y() - 1, ui::twipsToPixels(450), label->height() + 2);
        box->raise();
        common::InstallDigitKeyFilter(box, common::KeyFilterVariant::DigitsOneToNineAndPoint);
        common::SelectAllOnFocus(box);
        box->installEventFilter(this);
        txtMname_[std::size_t(i)] = box;
    }

    auto* general = common::MakeNavigationButton(this, "Command1(0)", QStringLiteral("Apply general study"));
    PlaceTwips(general, 5700, 8940, 2600, 885);
    connect(general, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < kRecoveryBoxCount; ++i)
            txtMname_[std::size_t(i)]->setText(Text(RecoveryBoxes()[std::size_t(i)].generalStudy));
    });
    if (seat_.alone()) {
        SeatAloneWindow(*this, QStringLiteral("Set Recovery"));
        AddEndMenu(*this, [this] { return daysComplete(); });
    } else {
        auto* cmdNext = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
        PlaceTwips(cmdNext, 11200, 8940, 1770, 885);
        connect(cmdNext, &QPushButton::clicked, this, [this] { forward(); });
        timer4_ = new trainer::ScrollingInstructionLine(*this);
    }
}

bool frmSetRecovery::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control leaves the box. A window taking the
        // focus (the message asking for this very box's days, a menu,
        // another program) finds it as the user left it, so the message
        // never stands over a box that already reads "2".
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr && box->text().isEmpty() && !ui::isWindowFocusChange(*static_cast<QFocusEvent*>(event)))
            box->setText(QStringLiteral("2"));
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmSetRecovery::onLoad()
{
    if (timer4_ != nullptr) {
        common::WriteInstruction(*this, QStringLiteral("Please change the minimum days required for recovery only "
                                                       "if necessary.") +
                                            QString(20, QChar(' ')));
        timer4_->start();
    }
    try {
        db::Database db = db::Database::open(seat_.database());
        const auto stored = ReadRecoveryDays(db);
        for (int i = 0; i < kRecoveryBoxCount; ++i)
            txtMname_[std::size_t(i)]->setText(QString::fromStdString(stored[std::size_t(i)]));
        loaded_ = true;
    } catch (const std::exception& e) {
        services().messages.inform(UnreadableMessage(QStringLiteral("The recovery days"), seat_.database(),
                                                     QStringLiteral("this screen changes nothing"),
                                                     QString::fromUtf8(e.what())),
                                   {}, ui::BoxIcon::Critical);
    }
}

std::array<std::string, kRecoveryBoxCount> frmSetRecovery::texts() const
{
    std::array<std::string, kRecoveryBoxCount> boxes;
    for (int i = 0; i < kRecoveryBoxCount; ++i)
        boxes[std::size_t(i)] = txtMname_[std::size_t(i)]->text().toStdString();
    return boxes;
}

bool frmSetRecovery::daysComplete()
{
    // A box holding only a point would let the group be trained every day.
    if (const int empty = FirstBoxWithoutDays(texts()); loaded_ && empty >= 0) {
        services().messages.inform(QStringLiteral("Please enter the minimum days of recovery for %1 (1 to 9).")
                                       .arg(Text(RecoveryBoxes()[std::size_t(empty)].caption)));
        txtMname_[std::size_t(empty)]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmSetRecovery::forward()
{
    if (daysComplete())
        common::GoToScreen(*this, seat_.returnsToAnalysis() ? common::kAnalysisScreen : kSportScreen);
}

void frmSetRecovery::onUnload()
{
    // What was never shown is never written back over the stored days; alone,
    // the close box leaves them as they were (only END stores).
    if (!loaded_ || (seat_.alone() && unloadReason() == ui::UnloadReason::UserClose))
        return;
    try {
        db::Database db = db::Database::open(seat_.database());
        StoreRecoveryDays(db, texts());
    } catch (const std::exception&) {
        throw ui::UnstoredChange("The recovery days could not be stored.", trainer::PersistentFileFailureAdvice);
    }
}

} // namespace zuv::setup
