// Opening the gym feedback screen on a folder whose working copy holds a
// planned gym day, until its first page is painted: the screen loaded, its
// prescription worked out, the page filled from the work list and its
// history charts drawn and painted. The benchmark opens it again and again
// in its own process; zuv_feedback_first_open opens it once in a fresh one.
// Beside it, the plain reading of the rows the opening needs.
#pragma once

#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"

#include <filesystem>

namespace zuv::bench {

class GymFeedbackOpening {
public:
    // Defines the program's screens on the folder and shows the main window,
    // as it stands when a day comes to its feedback.
    explicit GymFeedbackOpening(const std::filesystem::path& folder);
    GymFeedbackOpening(const GymFeedbackOpening&) = delete;
    GymFeedbackOpening& operator=(const GymFeedbackOpening&) = delete;

    // Loads the screen and runs the event loop until its first page is
    // painted; null when it was not within ten seconds.
    ui::Screen* open();
    // Unloads the screen, which books the day into the working copy.
    void close(ui::Screen* screen);

private:
    trainer::RunState run_;
    ui::ScriptedServices services_;
    ui::ScreenHost host_;
    trainer::ScreenRegistry registry_;
};

// What opening the screen reads, with plain SQLite on the working copy: the
// work list, the repetition table, the set methods, the settings row and
// the catalogue rows of the day's exercises for the prescription, and the
// whole history of the first page's four exercises for their charts.
// Answers the number of values read.
int PlainReadForOpening(const std::filesystem::path& workingCopy);

} // namespace zuv::bench
