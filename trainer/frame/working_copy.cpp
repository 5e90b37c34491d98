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
// program is the one written; something that is no file of its own in the
// place of the written file, or of either file's journal, is named with
// what to do.
CopyResult safeCopy(const RunState& run, std::string_view from, std::string_view to)
{
    try {
        db::copyDatabaseFile(run.file(from), run.file(to));
        return {};
    } catch (const db::DbError& e) {
        for (const std::string_view file : {to, from})
            if (std::string inTheWay = NotAFileCause(run.installationFolder, file); !inTheWay.empty())
                return {false, std::move(inTheWay), e.what()};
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
    const fs::file_status status = fs::symlink_status(file, error);
    if (!error && fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, error);
}

// The journal SQLite keeps beside a database while it writes it: written
// through a link, it would change a file elsewhere, and read through one it
// could undo the database's pages with another file's.
std::string journalNotAFileCause(const fs::path& folder, std::string_view name)
{
    const std::string journal = db::journalOf(fs::path(name)).string();
    const std::string what = db::whatStandsInsteadOfAFile(folder / journal);
    if (what.empty())
        return {};
    return "\"" + journal + "\" in " + folder.string() + " is " + what + ", not a file. ZUV keeps a journal of " +
           std::string(name) + " under that name, as a file of its own, only while it writes " + std::string(name) +
           ": please move what stands there out of that folder or remove it. None of your records is kept in it.";
}

} // namespace

std::string NotAFileCause(const fs::path& folder, std::string_view name)
{
    const std::string what = db::whatStandsInsteadOfAFile(folder / name);
    if (what.empty())
        return journalNotAFileCause(folder, name);
    const std::string stands = "\"" + std::string(name) + "\" in " + folder.string() + " is " + what + ", not a file.";
    if (name == kWorkingDatabase)
        return stands + " Please move it out of that folder or remove it: START makes the day's working copy anew "
                        "from temp.mdb.";
    return stands + " ZUV keeps your records in temp.mdb and writes it only as a file of its own in that folder: "
                    "please move what stands there out of the folder and put the file temp.mdb in its place.";
}

CopyResult MakeWorkingCopy(RunState& run)
{
    setDayNames(run);
    // The day's end writes temp.mdb back whole, never through a link: what
    // would stop it there is told now, before the day is entered.
    if (std::string inTheWay = NotAFileCause(run.installationFolder, kMasterDatabase); !inTheWay.empty())
        return {false, std::move(inTheWay), {}};
    makeWorkingCopyWritable(run);
    return safeCopy(run, kMasterDatabase, kWorkingDatabase);
}

CopyResult CommitDay(RunState& run)
{
    setDayNames(run);
    // Today's entries are in the day's working copy alone: whatever stands
    // in its place holds none of them and is never read, and the way on is
    // to put that copy back, since a copy made anew would hold none of them.
    const std::string what = db::whatStandsInsteadOfAFile(run.file(kWorkingDatabase));
    if (!what.empty())
        return {false,
                "\"" + std::string(kWorkingDatabase) + "\" in " + run.installationFolder.string() + " is " + what +
                    ", not a file. Today's entries are kept only in the day's working copy of that name: if it was "
                    "moved, please put it back in place of what stands there.",
                {}};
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
    return copy.error.empty() ? message : message + "\n\n" + copy.error;
}

std::string DroppedDayMessage(std::string_view told, const CopyResult& renewal)
{
    if (renewal)
        return std::string(told);
    return std::string(told) + "\n\n" +
           CopyFailureMessage(renewal,
                              "The working copy 123.mdb could not be made anew from temp.mdb, so what of today's "
                              "entries had been stored in it stays there until ZUV's next START, and the statistics "
                              "program may show it until then. None of today's entries is kept: ZUV's next START "
                              "makes the working copy anew from temp.mdb.",
                              {});
}

} // namespace zuv::trainer
