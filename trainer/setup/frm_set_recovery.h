// The recovery-days screen of the setup: the least days a muscle group
// rests after it was trained, one box per group over a body figure, with
// the "general study" values on request. In the setup it stores whenever
// the screen closes; alone it stores only by "END", and its close box
// leaves the stored days as they were.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/recovery_days.h"
#include "trainer/setup/wizard_screens.h"

#include <array>
#include <string>

class QLineEdit;

namespace zuv::trainer {
class ScrollingInstructionLine;
}

namespace zuv::setup {

class frmSetRecovery : public ui::Screen {
    Q_OBJECT

public:
    explicit frmSetRecovery(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<std::string, kRecoveryBoxCount> texts() const;
    // False, having said which box lacks its days, when one does.
    bool daysComplete();
    void forward();

    ScreenSeat seat_;
    bool loaded_ = false;
    std::array<QLineEdit*, kRecoveryBoxCount> txtMname_{};
    trainer::ScrollingInstructionLine* timer4_ = nullptr;
};

} // namespace zuv::setup
