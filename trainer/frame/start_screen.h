// The start screen AboutHalvek: the first window of the main program. Its
// load reads what the whole run needs from the settings, creates the
// handheld tables once a backup folder is chosen, refuses a second copy and
// follows the launcher's route word into the training-only run. START makes
// the day's working copy and takes the day's route, unless a settings tool
// is open or the user stops at a computer's date that lies before the last
// day's records; EXIT starts the launcher and ends.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "trainer/frame/day_route.h"

#include <QPushButton>

#include <exception>
#include <functional>
#include <optional>

namespace zuv::trainer {

struct RunState;

inline constexpr const char* kStartScreenName = "AboutHalvek";

class AboutHalvek : public ui::Screen {
    Q_OBJECT

public:
    // isSecondCopy tells whether another copy of the program is running;
    // it throws when that cannot be told.
    AboutHalvek(RunState& run, std::function<bool()> isSecondCopy);

    // EXIT, unless the screen is on its way already.
    void takeWayOut() override { exit(); }

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void start();
    // Says so and leaves as EXIT does when a settings tool is open.
    bool isSettingsToolOpen();
    void exit();
    void takeTrainingRun();
    // Before anything of the day is written: a computer's date before the
    // last direction's or feedback's is asked about; false when the user
    // stops there (the program ends) or the dates cannot be read.
    bool clockAccepted();
    void failOnDayRecords(const std::exception& failure);
    void takeRoute(const RouteDecision& decision);
    void loadNext(const QString& name);
    void closeDatabase();
    void failAndEnd(const QString& message);

    RunState& run_;
    std::function<bool()> isSecondCopy_;
    std::optional<db::Database> database_;
    QPushButton* cmdStart_;
    QPushButton* command1_;
    bool leaving_ = false;
};

} // namespace zuv::trainer
