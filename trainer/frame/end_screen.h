// The end screen frmEnd: a day's last window. OK commits the day by copying
// the working copy 123.mdb over temp.mdb and starts the launcher; Re-Try
// drops the day and makes the working copy anew from temp.mdb. A commit
// that fails says so and leaves temp.mdb as it was; the screen stays, so
// the user can try OK again or drop the day. Only those
// two buttons end the day: the window shows no close box and offers no
// other way out, so a close from the window manager (a close box of its
// own, Alt+F4) leaves it as it was rather than drop a finished day unasked.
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

private:
    void commit();
    void drop();

    RunState& run_;
    QPushButton* command1_;
    QPushButton* command2_;
    bool leaving_ = false;
};

} // namespace zuv::trainer
