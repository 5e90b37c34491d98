// The run-wide state of the main program: the values its screens hand on to
// each other besides the database and the main window's controls. One
// RunState lives for one run; every screen of the run sees the same one.
// Nothing of it is saved: each run rebuilds it from the database.
//
// The members keep the program's own names (gDatabaseName, ...) so the
// screens read as the rest of the program talks about them.
#pragma once

#include "platform/db/database_files.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::trainer {

// The database files and program the day works with, by their fixed names.
inline constexpr std::string_view kMasterDatabase = db::kPersistentFile;
inline constexpr std::string_view kWorkingDatabase = db::kWorkingCopyFile;
inline constexpr std::string_view kLauncherProgram = "launcher.exe";

// Where the day's sheets are shown: in the main program's day, over its
// working copy, or in the re-print tool, over its own snapshot of the last
// committed day, which nothing else reads.
enum class SheetSeat { Day, Reprint };

struct RunState {
    // The folder the database names are relative to: the installation
    // folder, which is the program's current folder.
    explicit RunState(std::filesystem::path folder = std::filesystem::current_path())
        : installationFolder(std::move(folder))
    {}

    std::filesystem::path installationFolder;

    // A file of the installation folder by its name ("temp.mdb").
    std::filesystem::path file(std::string_view name) const { return installationFolder / name; }
    // The database the screens of the day open.
    std::filesystem::path databasePath() const { return file(gDatabaseName); }

    SheetSeat sheetSeat = SheetSeat::Day;
    // The nutrition sheet says once a run that its food list cannot be used.
    bool foodListProblemTold = false;

    // Files, folders and settings taken at start.
    std::string gDatabaseName;       // "123.mdb" for a day, "temp.mdb" on the training-only run
    std::string gMasterDatabaseName; // "temp.mdb" once START or the end screen set it
    std::string gPalmBackupFolder;   // longer than 40 characters: not set
    std::string gPalmDesktopFolder;  // longer than 40 characters: not set
    int16_t gWeightInPounds = 0;
    int16_t gLengthInInches = 0;
    int16_t gFloorlyMode = 0; // 0 gym, 1 Floorly

    // The day's direction run.
    int16_t gMaxExercises = 0;
    int16_t gExerciseCount = 0;
    int16_t gChangeSpeed = 0;
    int16_t gHandheldRowId = 0; // never reset within a run
    int16_t gProgressCount = 0;
    int16_t gMoreMealsPossible = 0;
    int16_t gMealScheduleRedo = 0;
    int16_t gReturnToAnalysis = 0;

    // Screens' own helpers.
    int16_t gPulsePhase = 0;
    std::vector<std::uint8_t> gSoundBuffer;
    int16_t gSoundFile = 0;
    int16_t gPrintHintShown = 0;
    int16_t gPriorityCount = 0;
    int16_t gDragFromIndex = 0;
    int16_t gDragToIndex = 0;
    // Repetitions typed on the Floorly workout in this run, by exercise ID:
    // sets 1 and 2 as last typed. An exercise not shown yet in the run has
    // no entry, so what the work list holds for it stays.
    std::map<int32_t, std::array<int16_t, 2>> gFloorlyRepsCache;
    // The nutrition feedback's boxes as typed in this run and not stored
    // yet (protein, carbohydrate and fat of meals 1..8), kept while the user
    // looks back at the training feedback; empty when there is nothing.
    std::vector<std::string> gTypedNutritionFeedback;
};

} // namespace zuv::trainer
