// The re-print tool's copy of the last committed day; see last_day_copy.h.
#include "lastsheets/last_day_copy.h"

#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "platform/db/file_copy.h"
#include "platform/system/run_file.h"
#include "platform/system/work_folder.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/working_copy.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace zuv::lastsheets {

namespace fs = std::filesystem;

namespace {

const char kNoDirection[] = "There is no direction to print yet. Please make the day's direction with ZUV first.";
const char kCannotShow[] = " The last direction cannot be shown.";

std::string copyName(const fs::path& workFolder)
{
    return "the copy of the last direction in the work folder " + workFolder.string();
}

// A new empty file of its own in the work folder, held for this run; the
// copies that runs ended by a signal left there go first.
std::unique_ptr<sys::RunFile> makeCopyFile()
{
    const fs::path folder = sys::ensureWorkFolder();
    try {
        return std::make_unique<sys::RunFile>("lastsheets-", folder);
    } catch (const std::system_error& e) {
        const int error = e.code().value();
        const std::string cause = db::causeSentence(db::causeOfErrno(error), copyName(folder));
        throw std::runtime_error(
            (cause.empty() ? "The work folder cannot take a copy of the last direction." : cause + kCannotShow) +
            "\n\n" + std::error_code(error, std::generic_category()).message() + ".");
    }
}

// What keeps temp.mdb from showing a committed day: its damage when it
// lacks what every installation has (the tables, the settings row, the
// work list's row), else that the day has not come yet (no nutrition
// direction); empty when it holds one.
std::string missingDirection(db::Database& db)
{
    const char* const tables[] = {"11", "18", "27"};
    for (const char* table : tables) {
        if (!db.tableExists(table))
            return db::causeSentence(db::FailureCause::Damaged, "temp.mdb") + " It has no table \"" + table + "\"." +
                   kCannotShow;
    }
    for (const char* table : {"11", "27"}) {
        if (db.openRecordset(table).recordCount() == 0)
            return db::causeSentence(db::FailureCause::Damaged, "temp.mdb") + " Its table \"" + table +
                   "\" holds no row." + kCannotShow;
    }
    return db.openRecordset("18").recordCount() == 0 ? kNoDirection : std::string();
}

// A failed copy, its cause first: a damaged temp.mdb or one another program
// holds is the file read; a full disk or a write refused is the copy's.
std::string copyFailure(const db::DbError& e, const fs::path& copy)
{
    const db::FailureCause cause = db::causeOf(e);
    const bool readSide = cause == db::FailureCause::Damaged || cause == db::FailureCause::Busy;
    const std::string sentence = db::causeSentence(cause, readSide ? "temp.mdb" : copyName(copy.parent_path()));
    if (sentence.empty())
        return std::string("The last direction cannot be read: ") + e.what();
    return sentence + kCannotShow + "\n\n" + e.what();
}

} // namespace

LastDayCopy::LastDayCopy(const fs::path& installationFolder)
{
    const fs::path master = installationFolder / trainer::kMasterDatabase;
    // A folder or a link where temp.mdb belongs is named, not taken for a
    // missing file: what the user does about it differs.
    if (const std::string inTheWay = trainer::NotAFileCause(installationFolder, trainer::kMasterDatabase);
        !inTheWay.empty())
        throw std::runtime_error(inTheWay + kCannotShow);
    std::error_code ec;
    if (!fs::is_regular_file(master, ec))
        throw std::runtime_error("temp.mdb is missing from the installation folder " + installationFolder.string() +
                                 "." + kCannotShow);
    file_ = makeCopyFile();
    const fs::path& copy = file_->path();
    std::string failure;
    try {
        // SQLite takes an empty file for an empty database; no installation
        // has one.
        if (fs::file_size(master) == 0)
            throw db::CausedDbError("It is empty (0 bytes).", db::FailureCause::Damaged);
        db::copyDatabaseFile(master, copy);
        open_ = db::Database::open(copy);
        // The sheets read the copy, but damage they find lasts in temp.mdb.
        open_->copyOf(master);
        failure = missingDirection(*open_);
    } catch (const db::DbError& e) {
        failure = copyFailure(e, copy);
    } catch (const std::exception& e) {
        failure = std::string("The last direction cannot be read: ") + e.what();
    }
    if (!failure.empty()) {
        open_.reset();
        file_->remove();
        if (failure == kNoDirection)
            throw NoDirectionYet(failure);
        throw std::runtime_error(failure);
    }
}

LastDayCopy::~LastDayCopy()
{
    // Closed before the file goes: the file's lock is let go of with it.
    open_.reset();
}

std::future<std::unique_ptr<LastDayCopy>> StartLastDayCopy(fs::path installationFolder)
{
    return std::async(std::launch::async,
                      [folder = std::move(installationFolder)] { return std::make_unique<LastDayCopy>(folder); });
}

} // namespace zuv::lastsheets
