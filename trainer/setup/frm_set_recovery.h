// The recovery-days screen of the setup: the least days a muscle group
// rests after it was trained, one box per group over a body figure, with
// the "general study" values on request; stored whenever the screen closes.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/recovery_days.h"

#include <array>
#include <string>

class QLineEdit;

namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::setup {

class frmSetRecovery : public ui::Screen {
    Q_OBJECT

public:
    explicit frmSetRecovery(trainer::RunState& run);

protected:
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<std::string, kRecoveryBoxCount> texts() const;
    void forward();

    trainer::RunState& run_;
    bool loaded_ = false;
    std::array<QLineEdit*, kRecoveryBoxCount> txtMname_{};
    trainer::ScrollingInstructionLine* timer4_;
};

} // namespace zuv::setup
