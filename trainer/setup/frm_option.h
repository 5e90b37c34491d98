// The muscle priority screen: the selected muscle groups as a list, first
// priority first, reordered by the "upgrade" and "downgrade" buttons or by
// dragging; the chosen group is highlighted on the body figure. The list
// positions are stored as the priority when the screen closes.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/muscle_selection.h"
#include "trainer/setup/wizard_screens.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace zuv::trainer {
class ScrollingInstructionLine;
}

namespace zuv::setup {

class frmOption : public ui::Screen {
    Q_OBJECT

public:
    explicit frmOption(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void itemChosen();
    void moveByButton(int step);
    // The two move buttons work on the chosen group, so they are on only
    // while a group is chosen.
    void enableMoveButtons(bool enabled);
    void highlight(const QString& text);
    std::vector<std::string> items() const;
    void showItems(const std::vector<std::string>& items);

    ScreenSeat seat_;
    bool loaded_ = false;
    int dragFromIndex_ = -1;
    QListWidget* list1_;
    QPushButton* cmdUp_;
    QPushButton* cmdDown_;
    std::array<QLabel*, kMuscleBoxCount> label2_{};
    trainer::ScrollingInstructionLine* timer4_ = nullptr;
};

} // namespace zuv::setup
