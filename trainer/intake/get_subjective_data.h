// The muscular-pain screen, the last intake screen: a body map, front and
// back, with a label per muscle group. A click on a label opens a small
// frame of six pain degrees beside it; the degree chosen is stored at once
// in the day's row of "26" and colours the label. Four check boxes take the
// joint pains, stored in the day's row of "3" when the screen unloads.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRect;
class QRadioButton;

namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::intake {

class GetSubjectiveData : public ui::Screen {
    Q_OBJECT

public:
    explicit GetSubjectiveData(trainer::RunState& run);

protected:
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectLabel(int index);
    void chooseDegree(int degree);
    void closeDegreeFrame();
    // Shows every label of the map but those a frame there would cover in part.
    void showMapLabelsClearOf(const QRect& frame);

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    std::optional<db::Recordset> pain_;
    std::optional<db::Recordset> condition_;

    QLabel* image1_;
    std::array<QLabel*, 20> labels_{}; // Label2(1..19); 0 unused
    QGroupBox* frame1_;
    std::array<QRadioButton*, 6> options_{}; // o1..o6
    std::array<QCheckBox*, 4> joints_{};     // Check1..Check4
    QLabel* lblMname_;
    QLabel* lblMindex_;
    QPushButton* cmdNext_;
    QPushButton* command1_;
    trainer::ScrollingInstructionLine* timer4_;
};

} // namespace zuv::intake
