// The sheets' database files; see sheet_seat.h.
#include "trainer/sheets/sheet_seat.h"

namespace zuv::sheets {

std::filesystem::path SheetDatabase(trainer::RunState& run)
{
    // In the day this sets gDatabaseName to the working copy, so databasePath() and any later open
    // of the run's database reach that file.
    if (run.sheetSeat == trainer::SheetSeat::Day)
        run.gDatabaseName = std::string(trainer::kWorkingDatabase);
    return run.databasePath();
}

std::filesystem::path HandheldFolderDatabase(const trainer::RunState& run)
{
    return run.file(run.sheetSeat == trainer::SheetSeat::Day ? trainer::kWorkingDatabase : trainer::kMasterDatabase);
}

} // namespace zuv::sheets
