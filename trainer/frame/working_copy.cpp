// Making, committing and dropping the working copy.
#include "trainer/frame/working_copy.h"

#include "platform/db/failure_cause.h"
#include "platform/db/file_copy.h"

#include <exception>

namespace zuv::trainer {

namespace {

namespace fs = std::filesystem;

void setDayNames(RunState& run)
{
    run.gDatabaseName = kWorkingDatabase;
    run.gMasterDatabaseName = kMasterDatabase;
}

// The copy names the file a cause concerns: a damaged file is the one read,
// a full disk, a file that may not be written or one held by another
// program is the one written.
CopyResult safeCopy(const RunState& run, std::string_view from, std::string_view to)
{
    try {
        db::copyDatabaseFile(run.file(from), run.file(to));
        return {};
    } catch (const db::DbError& e) {
        const db::FailureCause cause = db::causeOf(e);
        return {false, db::causeSentence(cause, cause == db::FailureCause::Damaged ? from : to), e.what()};
    } catch (const std::exception& e) {
        return {false, {}, e.what()};
    }
}

// The working copy is the program's own file, made anew every day: one left
// write-protected is made writable again rather than keep every day out.
void makeWorkingCopyWritable(const RunState& run)
{
    std::error_code error;
    const fs::path file = run.file(kWorkingDatabase);
    const fs::file_status status = fs::status(file, error);
    if (!error && fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
}

} // namespace

CopyResult MakeWorkingCopy(RunState& run)
{
    setDayNames(run);
    makeWorkingCopyWritable(run);
    CopyResult copy = safeCopy(run, kMasterDatabase, kWorkingDatabase);
    // A folder or a link under the working copy's name is not the program's
    // own making, so it is left alone; it would stop every START the same
    // way, so the user learns first what stands there and how to get past it.
    if (!copy) {
        if (const std::string what = db::whatStandsInsteadOfAFile(run.file(kWorkingDatabase)); !what.empty()) {
            copy.cause = "\"123.mdb\" in " + run.installationFolder.string() + " is " + what +
                         ", not a file. Please move it out of that folder or remove it: START makes the day's "
                         "working copy anew from temp.mdb.";
        }
    }
    return copy;
}

CopyResult CommitDay(RunState& run)
{
    setDayNames(run);
    return safeCopy(run, kWorkingDatabase, kMasterDatabase);
}

CopyResult DropDay(RunState& run)
{
    return MakeWorkingCopy(run);
}

std::string CopyFailureMessage(const CopyResult& copy, std::string_view whatFailed, std::string_view advice)
{
    std::string message = copy.cause.empty() ? std::string() : copy.cause + "\n\n";
    message += whatFailed;
    if (copy.cause.empty())
        message += " Please close any other program that uses these files.";
    if (!advice.empty())
        message += " " + std::string(advice);
    return message + "\n\n" + copy.error;
}

std::string DroppedDayMessage(std::string_view told, const CopyResult& renewal)
{
    if (renewal)
        return std::string(told);
    return std::string(told) + "\n\n" +
           CopyFailureMessage(renewal,
                              "The working copy 123.mdb could not be made anew from temp.mdb, so it still holds "
                              "today's entries, and the statistics program may show them until ZUV's next START.",
                              {});
}

} // namespace zuv::trainer
