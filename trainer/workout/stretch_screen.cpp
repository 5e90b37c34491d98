// The stretch screens' shared parts.
#include "trainer/workout/stretch_screen.h"

#include "platform/db/checked_field.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/picture_view.h"
#include "platform/ui/services.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/workout/training_run.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace zuv::workout {

using common::PlaceTwips;
using common::SetTextColour;

namespace {

// The navigator chooses the option of the number it reads, so the numbers
// the stored rule lets through are exactly the options.
static_assert(trainer::stored::kStretchNumber.lowest == 1 && trainer::stored::kStretchNumber.highest == kStretchCount);

constexpr std::array<const char*, kStretchCount> kStretchNames = {
    "Neck(left)",       "Neck(right)",     "Shoulder 1", "Shoulder 2",  "Abs",
    "Oblique(left)",    "Oblique(right)",  "Hip joint",  "Quads(left)", "Quads(right)",
    "Adds(left)",       "Adds(right)",     "Hams(left)", "Hams(right)", "Wrist(palm side)",
    "Wrist(back side)", "Ankle(out turn)", "Ankle(in)"};

// The room between a stretch's caption and the next column's button.
constexpr int kColumnGapTwips = 150;

const QString kInstruction = QStringLiteral("Please keep stretched position for 20 seconds for each.");

} // namespace

QString StretchCaption(int n)
{
    return QStringLiteral("%1: %2").arg(n).arg(QString::fromUtf8(kStretchNames[std::size_t(n - 1)]));
}

QString StretchPositionCaption(int n)
{
    return QStringLiteral("Stretch %1 of %2").arg(n).arg(kStretchCount);
}

QString StretchPicture(int n)
{
    return QStringLiteral("s%1.gif").arg(n);
}

StretchScreen::StretchScreen(trainer::RunState& run, const StretchLayout& layout) : run_(run), layout_(layout)
{
    common::SetUpIntakeScreen(*this, layout.width, layout.height);

    auto* title = ui::named(new ui::Label(layout.title, this), QStringLiteral("lblTitle"));
    title->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 15.75, true));
    SetTextColour(title, common::kTitleOlive);
    title->adjustSize();
    title->move(ui::twipsToPixels(layout.titleLeft), ui::twipsToPixels(layout.titleTop));

    picture_ = ui::named(new ui::PictureView(this), QStringLiteral("WebBrowser1"));
    PlaceTwips(picture_, layout.pictureLeft, layout.pictureTop, 5610, 4230);

    auto* frame = ui::named(new QFrame(this), QStringLiteral("Frame1"));
    frame->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12));
    PlaceTwips(frame, layout.frameLeft, layout.frameTop, layout.width - layout.frameLeft, 3225);
    for (int n = 1; n <= kStretchCount; ++n) {
        auto* option = ui::named(new QRadioButton(StretchCaption(n), frame), QStringLiteral("Option1"), n - 1);
        options_[std::size_t(n - 1)] = option;
        connect(option, &QRadioButton::clicked, this, [this, n] { chooseStretch(n); });
    }

    data1_ = ui::named(new ui::DataControl(this), QStringLiteral("Data1"));
    data1_->setCaption(StretchPositionCaption(chosen_));
    // Its right edge stays here; showEvent widens it to the left as far as
    // its captions need.
    PlaceTwips(data1_, layout.dataLeft, layout.dataTop, 2250, 375);
    // Its arrows choose the stretch they move to, as the options do.
    connect(data1_, &ui::DataControl::repositioned, this, [this] { followNavigator(); });

    instructionLine_ = new trainer::ScrollingInstructionLine(*this, QStringLiteral("Timer5"));
}

StretchScreen::~StretchScreen() = default;

// The columns are as wide as the longest caption ("15: Wrist(palm side)") in
// the font the shown screen draws, with a gap before the next column's
// button; the screens are wide enough for both. So is the navigator.
void StretchScreen::showEvent(QShowEvent* event)
{
    int widest = 0;
    for (QRadioButton* option : options_)
        widest = std::max(widest, option->sizeHint().width());
    const int columnLeft = ui::twipsToPixels(40);
    const int columnStep = widest + ui::twipsToPixels(kColumnGapTwips);
    for (int n = 1; n <= kStretchCount; ++n) {
        const int row = (n - 1) / 2;
        options_[std::size_t(n - 1)]->setGeometry(columnLeft + (n % 2 == 1 ? 0 : columnStep),
                                                  ui::twipsToPixels(400 + 300 * row), widest, ui::twipsToPixels(300));
    }
    // The navigator holds its longest caption ("Stretch 18 of 18") between
    // its arrows, in the font the shown screen draws.
    const QFontMetrics metrics = data1_->fontMetrics();
    const int arrows = data1_->sizeHint().width() - metrics.horizontalAdvance(data1_->caption().trimmed());
    const int needed = arrows + metrics.horizontalAdvance(StretchPositionCaption(kStretchCount));
    const QRect place = data1_->geometry();
    const int width = std::max(place.width(), needed);
    data1_->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
    ui::Screen::showEvent(event);
}

QPushButton* StretchScreen::addButton(const char* name, const QString& caption, int left, int top)
{
    QPushButton* button = common::MakeNavigationButton(this, name, caption);
    PlaceTwips(button, left, top, 1770, 885);
    return button;
}

void StretchScreen::onLoad()
{
    // The stretch table only follows the choice; without it the stretches
    // and their pictures still serve, so a missing str.mdb stops nothing.
    try {
        stretches_.emplace(db::Database::open(run_.file("str.mdb")));
        data1_->open(*stretches_, "StrTable");
    } catch (const std::exception&) {
        stretches_.reset();
        data1_->setEnabled(false);
    }
    ui::chooseOption(control<QRadioButton>(QStringLiteral("Option1"), 0));
    common::WriteInstruction(*this, kInstruction + QString(layout_.blanksAfterInstruction, QLatin1Char(' ')));
    instructionLine_->start();
}

void StretchScreen::onUnload()
{
    instructionLine_->stop();
}

void StretchScreen::chooseStretch(int n)
{
    chosen_ = n;
    data1_->setCaption(StretchPositionCaption(n));
    picture_->showPicture(QString::fromStdString(run_.file(StretchPicture(n).toStdString()).string()));
    if (!data1_->isOpen())
        return;
    db::Recordset& rs = data1_->recordset();
    if (rs.recordCount() == 0)
        return;
    rs.findFirst("ID = " + std::to_string(n));
    data1_->showCurrentRow();
}

void StretchScreen::followNavigator()
{
    double id = 0;
    try {
        id = db::requiredBy(data1_->recordset(), trainer::stored::kStretchNumber);
    } catch (const db::DbError& refused) {
        // A damaged number chooses no stretch: the choice stays, and the
        // user learns which row of which file to correct.
        services().messages.inform(QStringLiteral("The stretch list str.mdb names no stretch here. ") +
                                   QString::fromStdString(refused.what()));
        return;
    }
    if (int(id) == chosen_)
        return;
    ui::chooseOption(options_[std::size_t(id) - 1]);
}

} // namespace zuv::workout
