// The end screen frmEnd: a day's last window. OK commits the day by copying
// the working copy 123.mdb over temp.mdb and starts the launcher; Re-Try
// drops the day and makes the working copy anew from temp.mdb. A commit
// that fails says so and leaves temp.mdb as it was; the screen stays, so
// the user can try OK again or drop the day. Only those
// two buttons end the day: a close from the window manager (its close box,
// Alt+F4) is refused, as it would drop a finished day unasked.
#pragma once

#include "platform/ui/screen.h"

#include <QPushButton>

namespace zuv::trainer {

struct RunState;

inline constexpr const char* kEndScreenName = "frmEnd";

class frmEnd : public ui::Screen {
    Q_OBJECT

public:
    explicit frmEnd(RunState& run);

    bool agreesToUserClose() override { return false; }

private:
    void commit();
    void drop();

    RunState& run_;
    QPushButton* command1_;
    QPushButton* command2_;
    bool leaving_ = false;
};

} // namespace zuv::trainer
