// The set-method screen: the loads and rests of the four gym set methods on
// four tabbed pages, guarded by two locks; a consistency check (rising
// pyramid loads, falling drop-set loads) is the way on, and a later change of
// a load takes it away again. Stored into the first row of "md" whenever the
// screen closes, never with loads that break the rule.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/set_methods.h"
#include "trainer/setup/wizard_screens.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace zuv::trainer {
class ScrollingInstructionLine;
}

namespace zuv::setup {

class frmTMethod : public ui::Screen {
    Q_OBJECT

public:
    explicit frmTMethod(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void addPage(SetMethodPage page, const QString& title, const QString& explanation);
    void applyDefaults(SetMethodPage page);
    void applyLocks();
    void checkSetMethodConsistency();
    void setWayOnEnabled(bool enabled);
    SetMethodTexts texts() const;

    ScreenSeat seat_;
    bool loaded_ = false;
    std::array<QComboBox*, kSetMethodBoxCount> boxes_{};
    std::array<QCheckBox*, 2> check1_{};
    QTabWidget* ssTab1_;
    QPushButton* command1_;
    QPushButton* cmdNext_ = nullptr;
    QAction* mnuEnd_ = nullptr;
    trainer::ScrollingInstructionLine* timer4_ = nullptr;
};

} // namespace zuv::setup
