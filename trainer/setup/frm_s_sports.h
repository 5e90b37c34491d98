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
    // The ticked sport's boxes, or the stored ones for a modified sport.
    void showSport(db::Database& db);
    // The rows the selection needs beside its ticks: the ticked sport's
    // priority, and the option rows. Stored as the screen opens and as a
    // sport is ticked (`held` says which); one that fails is told, and
    // stored again on leaving.
    void storeSportRows(ui::UnstoredChange::Held held);
    void storeSportRows(db::Database& db);
    void showBoxes(const MuscleBoxes& boxes);
    MuscleBoxes boxes() const;

    ScreenSeat seat_;
    bool loaded_ = false;
    bool sportRowsUnstored_ = false;
    // Whether the user has ticked a box or a sport: until then, what the
    // screen has to store is only what it showed as it opened.
    bool entered_ = false;
    std::array<QRadioButton*, kSportCount + 1> oS_{};
    std::array<QCheckBox*, kMuscleBoxCount> cM_{};
    trainer::ScrollingInstructionLine* timer4_ = nullptr;
};

} // namespace zuv::setup
