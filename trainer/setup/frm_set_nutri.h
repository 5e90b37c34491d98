// The nutrition limits screen of the setup: the lowest and highest daily
// energy, the highest protein per meal and the meals a day, guarded by two
// lock boxes; a change needs both locks open and a passing consistency
// check before Forward stores it. Alone it is the first window of a
// settings tool, without the way back.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/wizard_screens.h"

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zuv::trainer {
class ScrollingInstructionLine;
}

namespace zuv::setup {

class frmSetNutri : public ui::Screen {
    Q_OBJECT

public:
    explicit frmSetNutri(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override {}

private:
    void applyLocks();
    void checkConsistency();
    // The meal count ticked, none where the stored one was no count offered.
    std::optional<int> tickedMeals() const;
    void forward();

    ScreenSeat seat_;
    bool loaded_ = false;
    // Whether the user has typed a limit or ticked a meal count: until then
    // the screen shows the limits as stored, and a Forward that cannot
    // store them again loses nothing entered.
    bool entered_ = false;
    std::array<QCheckBox*, 2> check1_{};
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    QLineEdit* protein_;
    std::array<QRadioButton*, 9> option2_{}; // 3..8
    QLineEdit* txtNumMeal_;
    QPushButton* command1_;
    QLabel* checkNote_;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_;
    trainer::ScrollingInstructionLine* timer4_ = nullptr;
};

} // namespace zuv::setup
