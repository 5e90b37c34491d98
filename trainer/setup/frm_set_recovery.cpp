// The recovery-days screen.
#include "trainer/setup/frm_set_recovery.h"

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/common/screen_look.h"
#include "trainer/setup/wizard_screens.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::setup {

using common::PlaceTwips;

namespace {

const QString kExplanation = QStringLiteral(
    "You can set minimum time(days) that an exercise for the part will not be on the direction's list no matter "
    "you have muscular pain or not after the exercise. If you set [2] for pecs, and if you do exercise for pecs "
    "on Monday, pecs' exercise will not be directed till Wednesday. It is said that muscle closer to heart or "
    "muscle consisted of ST muscle-tissue with high ratio (such as Abs) recover faster, however, The concept of "
    "ZUV is based on one's experience rather than theory or general study. Please change them if necessary to "
    "refer to statistical software combined to ZUV. For example, if muscular pain on pecs appears more than 10 "
    "times a month and there is no improvement, the frequency of exercise for pecs too high. Please change it to "
    "4 or 5 and see how it is going. Default value is all 3(days) for all muscle part.");

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

frmSetRecovery::frmSetRecovery(trainer::RunState& run)
    : run_(run)
{
    common::SetUpIntakeScreen(*this, 11400, 7800);
    PlaceTwips(common::MakeTitle(this, "lblTitle", QStringLiteral("Set Recovery"), 15.75), 240, 120, 4200, 480);
    auto* label1 = ui::named(new QLabel(kExplanation, this), "Label1");
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label1, 240, 720, 5400, 5200);

    // The boxes stand in two columns on the right half, front muscles left
    // and back muscles right, top of the body first.
    for (int i = 0; i < kRecoveryBoxCount; ++i) {
        const RecoveryBox& b = RecoveryBoxes()[std::size_t(i)];
        const int left = 6000 + (i / 8) * 2700;
        const int top = 720 + (i % 8) * 720;
        auto* label = ui::named(new QLabel(Text(b.caption), this), "lblMname", b.index);
        PlaceTwips(label, left, top + 60, 1400, 330);
        // One typed character per box; a stored value such as 2.5 still shows
        // whole, so the limit is on typing (eventFilter), not on the text.
        QLineEdit* box = common::MakeEntryBox(this, "txtMname", 32767);
        box->setObjectName(ui::Screen::arrayName(QStringLiteral("txtMname"), b.index));
        box->setToolTip(Text(b.tooltip));
        PlaceTwips(box, left + 1450, top, 600, 450);
        common::InstallDigitKeyFilter(box, common::KeyFilterVariant::DigitsOneToNineAndPoint);
        common::SelectAllOnFocus(box);
        box->installEventFilter(this);
        txtMname_[std::size_t(i)] = box;
    }

    auto* general = common::MakeNavigationButton(this, "Command1(0)", QStringLiteral("Apply general study"));
    PlaceTwips(general, 6000, 6600, 2600, 885);
    connect(general, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < kRecoveryBoxCount; ++i)
            txtMname_[std::size_t(i)]->setText(Text(RecoveryBoxes()[std::size_t(i)].generalStudy));
    });
    auto* cmdNext = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    PlaceTwips(cmdNext, 9300, 6600, 1770, 885);
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        common::GoToScreen(*this, run_.gReturnToAnalysis == 1 ? common::kAnalysisScreen : kSportScreen);
    });
    timer4_ = new trainer::ScrollingInstructionLine(*this);
}

bool frmSetRecovery::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool inserts = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (box != nullptr && inserts && box->text().size() - box->selectedText().size() >= 1)
            return true;
    }
    if (event->type() == QEvent::FocusOut) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr && box->text().isEmpty())
            box->setText(QStringLiteral("2"));
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmSetRecovery::onLoad()
{
    common::WriteInstruction(*this, QStringLiteral("Please change the minimum days required for recovery only if "
                                                   "necessary.") + QString(20, QChar(' ')));
    timer4_->start();
    try {
        db::Database db = db::Database::open(SetupDatabasePath(run_));
        const auto texts = ReadRecoveryDays(db);
        for (int i = 0; i < kRecoveryBoxCount; ++i)
            txtMname_[std::size_t(i)]->setText(QString::fromStdString(texts[std::size_t(i)]));
    } catch (const std::exception& e) {
        services().messages.inform(QStringLiteral("The recovery days could not be read.\n\n") +
                                       QString::fromUtf8(e.what()),
                                   {}, ui::BoxIcon::Critical);
    }
}

void frmSetRecovery::onUnload()
{
    std::array<std::string, kRecoveryBoxCount> texts;
    for (int i = 0; i < kRecoveryBoxCount; ++i)
        texts[std::size_t(i)] = txtMname_[std::size_t(i)]->text().toStdString();
    try {
        db::Database db = db::Database::open(SetupDatabasePath(run_));
        StoreRecoveryDays(db, texts);
    } catch (const std::exception& e) {
        services().messages.inform(QStringLiteral("The recovery days could not be stored.\n\n") +
                                       QString::fromUtf8(e.what()),
                                   {}, ui::BoxIcon::Critical);
    }
}

} // namespace zuv::setup
