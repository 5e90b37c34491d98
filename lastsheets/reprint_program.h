// The re-print tool as a whole: its run in the re-print seat, its copy of
// the last committed day, and its screen host with the frame "Re-Output
// Directions", the three sheets of the main program and their toolbar.
// main() makes one and starts it; tests make one with scripted services.
#pragma once

#include "lastsheets/last_day_copy.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/run_state.h"

#include <filesystem>
#include <future>
#include <memory>

namespace zuv::lastsheets {

class ReprintProgram {
public:
    explicit ReprintProgram(ui::Services services,
                            std::filesystem::path installationFolder = std::filesystem::current_path());
    // With the copy of the installation folder's last day already under way
    // (StartLastDayCopy).
    ReprintProgram(ui::Services services, std::future<std::unique_ptr<LastDayCopy>> copy,
                   std::filesystem::path installationFolder = std::filesystem::current_path());
    ~ReprintProgram();
    ReprintProgram(const ReprintProgram&) = delete;
    ReprintProgram& operator=(const ReprintProgram&) = delete;

    // Shows the workout sheet of the last committed day (gym or Floorly, by
    // its training place) in the frame. When there is no day to show, says
    // so and ends.
    void start();

    trainer::RunState& run() { return run_; }
    ui::ScreenHost& host() { return host_; }

private:
    trainer::RunState run_;
    std::future<std::unique_ptr<LastDayCopy>> pendingCopy_;
    std::unique_ptr<LastDayCopy> copy_;
    ui::ScreenHost host_;
};

// The application object of the re-print tool: its name, its message boxes'
// title and the suite's icon on its windows, the old screens' fonts, and no
// end between two sheets.
void SetUpReprintApplication();

} // namespace zuv::lastsheets
