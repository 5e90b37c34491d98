// What the warm-up and cool-down stretch screens share: the eighteen
// stretches as option buttons in two columns, the picture of the chosen
// stretch, the navigator over the stretch table of str.mdb that follows the
// choice (and whose arrows choose, too), the title and the scrolling instruction line. Each screen adds
// its buttons and where they lead.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <QString>

#include <array>
#include <optional>

class QPushButton;
class QRadioButton;

namespace zuv::ui {
class DataControl;
class PictureView;
} // namespace zuv::ui
namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::workout {

inline constexpr int kStretchCount = 18;

// Where a stretch screen puts its parts, in twips.
struct StretchLayout {
    int width;
    int height;
    QString title;
    int titleLeft, titleTop;
    int pictureLeft, pictureTop;
    int frameLeft, frameTop;
    int dataLeft, dataTop;
    int blanksAfterInstruction;
};

// The caption of stretch n (1 to 18): "10: Quads(right)".
QString StretchCaption(int n);
// The navigator's caption while stretch n is shown: "Stretch 10 of 18".
QString StretchPositionCaption(int n);
// The picture file of stretch n in the installation folder: "s10.gif".
QString StretchPicture(int n);

class StretchScreen : public ui::Screen {
    Q_OBJECT

public:
    StretchScreen(trainer::RunState& run, const StretchLayout& layout);
    ~StretchScreen() override;

    // The stretch whose picture is shown (1 to 18).
    int chosenStretch() const { return chosen_; }

protected:
    void onLoad() override;
    void onUnload() override;
    void showEvent(QShowEvent* event) override;

    // A large button of the screen's foot: "Forward >>", "<<Back".
    QPushButton* addButton(const char* name, const QString& caption, int left, int top);

    trainer::RunState& run_;

private:
    void chooseStretch(int n);
    void followNavigator();

    std::array<QRadioButton*, kStretchCount> options_{};
    StretchLayout layout_;
    std::optional<db::Database> stretches_;
    ui::DataControl* data1_;
    ui::PictureView* picture_;
    trainer::ScrollingInstructionLine* instructionLine_;
    int chosen_ = 1;
};

} // namespace zuv::workout
