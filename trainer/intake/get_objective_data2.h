// The body-size screen, the weekly intake screen: girth of chest, arm and
// thigh and the body-fat ratio, each checked against a plausible range for
// the user's length unit, saved with the day's weight into the day's row of
// "33", with the history of the measure being entered in a chart.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "trainer/intake/intake_rules.h"

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuv::db {
struct NumberRule;
}
namespace zuv::ui {
class Chart;
class PictureView;
} // namespace zuv::ui
namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::intake {

class GetObjectiveData2 : public ui::Screen {
    Q_OBJECT

public:
    explicit GetObjectiveData2(trainer::RunState& run);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    struct SizeBox {
        QLineEdit* box;
        const char* chartTitle;
        const db::NumberRule* field; // the measure's field of "33"
        int picture;                 // the large picture standing in for an empty chart; -1 none
    };

    void RefreshBodySizeForward();
    std::optional<BodySizeBox> CheckBodySizeRanges();
    void DrawMeasurementChart(const SizeBox& size);
    void focusBox(const SizeBox& size);
    void save();

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    std::optional<db::Recordset> condition_;
    std::optional<db::Recordset> settings_;
    std::optional<db::Recordset> bodySize_;

    std::array<QGroupBox*, 3> frames_{};
    std::array<QLabel*, 3> examples_{};
    std::array<SizeBox, 4> sizes_{};
    std::array<ui::PictureView*, 3> pictures_{};
    QLineEdit* txtM1_;
    ui::Chart* msChart1_;
    QPushButton* cmdNext_;
    QPushButton* command1_;
    trainer::ScrollingInstructionLine* timer4_;
};

} // namespace zuv::intake
