// Which database files the sheets, the export and the folder choosers open,
// by where they are shown. In the main program's day the sheets work on the
// working copy 123.mdb and the handheld folders are stored there, to be
// committed with the day. In the re-print tool the sheets work on the tool's
// private snapshot of the last committed day (so their prescription and
// marks reach no file the next day reads), and a folder the user chooses is
// a setting, stored in the persistent temp.mdb.
#pragma once

#include "trainer/frame/run_state.h"

#include <filesystem>

namespace zuv::sheets {

// The file the sheets open; in the day it also makes the working copy the
// run's database.
std::filesystem::path SheetDatabase(trainer::RunState& run);

// The file whose first "sokutei" row holds the two handheld folders.
std::filesystem::path HandheldFolderDatabase(const trainer::RunState& run);

} // namespace zuv::sheets
