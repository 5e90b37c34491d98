// The day's working copy: START copies the persistent database temp.mdb to
// 123.mdb and the day's screens work on the copy; the end screen's commit
// copies it back whole, and a day that is dropped has its copy made anew
// from temp.mdb at once, so no program that reads 123.mdb (the statistics
// program) shows what was dropped. All copies go through the database
// layer's safe copy, so a failed copy leaves its target exactly as it was
// and is reported instead of half done.
#pragma once

#include "trainer/frame/run_state.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zuv::trainer {

struct CopyResult {
    bool ok = true;
    std::string cause; // a failure's cause in plain words, where the user can act on it; else empty
    std::string error; // what failed, as the database layer tells it
    explicit operator bool() const { return ok; }
};

// What stands in place of the database `name` (123.mdb or temp.mdb) of the
// installation folder, or in place of its journal ("temp.mdb-journal"),
// when it is no file of its own (a folder, a link of any kind, a pipe ...),
// said with what to do; empty when a file, or nothing, is there. Every
// program that writes the two files asks here first and tells it so.
std::string NotAFileCause(const std::filesystem::path& folder, std::string_view name);

// Sets gDatabaseName to "123.mdb" and gMasterDatabaseName to "temp.mdb" and
// copies temp.mdb over 123.mdb, whatever state 123.mdb is in, as long as
// both are files of their own (NotAFileCause).
CopyResult MakeWorkingCopy(RunState& run);

// Sets the same names and copies 123.mdb over temp.mdb.
CopyResult CommitDay(RunState& run);

// Drops the day: the working copy is made anew from temp.mdb, as at START.
CopyResult DropDay(RunState& run);

// The message of a failed copy: its cause first where there is one the user
// can set right, else the advice to close the programs that may hold the
// files; then what failed and what to do (`advice`), then the technical line.
std::string CopyFailureMessage(const CopyResult& copy, std::string_view whatFailed, std::string_view advice);

// What the user is told when a day is dropped (`told`), and when the
// working copy could not be made anew, that what of the day had been stored
// in it stays there until the next START, yet none of it is kept.
std::string DroppedDayMessage(std::string_view told, const CopyResult& renewal);

} // namespace zuv::trainer
