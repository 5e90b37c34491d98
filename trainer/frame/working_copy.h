// The day's working copy: START copies the persistent database temp.mdb to
// 123.mdb and the day's screens work on the copy; the end screen's commit
// copies it back whole. Both copies go through the database layer's safe
// copy, so a failed copy leaves its target exactly as it was and is
// reported instead of half done.
#pragma once

#include "trainer/frame/run_state.h"

#include <string>

namespace zuv::trainer {

struct CopyResult {
    bool ok = true;
    std::string error; // why the copy failed
    explicit operator bool() const { return ok; }
};

// Sets gDatabaseName to "123.mdb" and gMasterDatabaseName to "temp.mdb" and
// copies temp.mdb over 123.mdb.
CopyResult MakeWorkingCopy(RunState& run);

// Sets the same names and copies 123.mdb over temp.mdb.
CopyResult CommitDay(RunState& run);

} // namespace zuv::trainer
