// The first screen of the first-run setup: the ten-repetition maxima of the
// bench press and the squat, from which every exercise of the catalogue
// gets its start weight when the screen closes.
#pragma once

#include "platform/ui/screen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::setup {

class RegistName : public ui::Screen {
    Q_OBJECT

public:
    explicit RegistName(trainer::RunState& run);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void refreshForward();

    trainer::RunState& run_;
    QLineEdit* txtBench_;
    QLineEdit* txtSquat_;
    QLabel* lblMeasure1_;
    QLabel* lblMeasure2_;
    QPushButton* cmdNext_;
    trainer::ScrollingInstructionLine* timer4_;
};

} // namespace zuv::setup
