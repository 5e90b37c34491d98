// The gym equipment screen of the setup: the pieces of "29" one at a time,
// each answered YES or NO before the navigator moves on; Forward switches
// off every exercise that needs a piece the gym lacks.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <optional>

class QLabel;
class QRadioButton;
class QPushButton;

namespace zuv::ui {
class DataControl;
class Label;
} // namespace zuv::ui
namespace zuv::trainer {
struct RunState;
}

namespace zuv::setup {

class frmAUTO : public ui::Screen {
    Q_OBJECT

public:
    explicit frmAUTO(trainer::RunState& run);
    ~frmAUTO() override;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void showRow();
    void answer(int can);
    void forward();

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    ui::DataControl* data1_;
    QRadioButton* oYes_;
    QRadioButton* oNo_;
    ui::Label* lblName_;
    QLabel* counter_; // the shown piece's number, before total_ ("/22")
    QLabel* total_;
    QPushButton* cmdNext_;
};

} // namespace zuv::setup
