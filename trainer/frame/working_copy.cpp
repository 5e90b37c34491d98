// Making and committing the working copy.
#include "trainer/frame/working_copy.h"

#include "platform/db/file_copy.h"

#include <exception>

namespace zuv::trainer {

namespace {

void setDayNames(RunState& run)
{
    run.gDatabaseName = kWorkingDatabase;
    run.gMasterDatabaseName = kMasterDatabase;
}

CopyResult safeCopy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    try {
        db::copyDatabaseFile(from, to);
        return {};
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
}

} // namespace

CopyResult MakeWorkingCopy(RunState& run)
{
    setDayNames(run);
    return safeCopy(run.file(run.gMasterDatabaseName), run.file(run.gDatabaseName));
}

CopyResult CommitDay(RunState& run)
{
    setDayNames(run);
    return safeCopy(run.file(run.gDatabaseName), run.file(run.gMasterDatabaseName));
}

} // namespace zuv::trainer
