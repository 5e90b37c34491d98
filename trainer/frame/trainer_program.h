// The main program as a whole: its run-wide state, its screen host with
// every screen defined, and the second-copy lock. main() makes one and
// starts it; tests make one with scripted services.
#pragma once

#include "platform/ui/screen_host.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"

#include <memory>

namespace zuv::sys {
class SingleInstance;
}

namespace zuv::trainer {

// Registers the screens this area builds.
void RegisterFrameScreens(ScreenRegistry& registry);

class TrainerProgram {
public:
    TrainerProgram(ui::Services services, const ScreenRegistry& registry, RunState run = RunState());
    ~TrainerProgram();
    TrainerProgram(const TrainerProgram&) = delete;
    TrainerProgram& operator=(const TrainerProgram&) = delete;

    // Loads the start screen.
    void start();

    RunState& run() { return run_; }
    ui::ScreenHost& host() { return host_; }

private:
    bool isSecondCopy();

    RunState run_;
    std::unique_ptr<sys::SingleInstance> lock_;
    ui::ScreenHost host_;
};

} // namespace zuv::trainer
