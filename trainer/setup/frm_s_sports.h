// The muscle selection by sport: a sport ticks its muscle groups, or the
// user ticks them on the body figure. Ticking a sport stores it with its
// default priority; closing the screen stores the ticked groups and the
// exercise candidates that follow from them.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/muscle_selection.h"
#include "trainer/setup/wizard_screens.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace zuv::trainer {
class ScrollingInstructionLine;
}

namespace zuv::setup {

class FrmSSports : public ui::Screen {
    Q_OBJECT

public:
    explicit FrmSSports(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void sportTicked();
    // The ticked sport's boxes and stored priority, or the stored boxes.
    void applySport();
    void showBoxes(const MuscleBoxes& boxes);
    MuscleBoxes boxes() const;

    ScreenSeat seat_;
    bool loaded_ = false;
    std::array<QRadioButton*, kSportCount + 1> oS_{};
    std::array<QCheckBox*, kMuscleBoxCount> cM_{};
    trainer::ScrollingInstructionLine* timer4_ = nullptr;
};

} // namespace zuv::setup
