// The re-print tool's copy of the last committed day; see last_day_copy.h.
#include "lastsheets/last_day_copy.h"

#include "platform/db/database.h"
#include "platform/db/file_copy.h"
#include "platform/system/program_end.h"
#include "platform/system/work_folder.h"
#include "trainer/frame/run_state.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zuv::lastsheets {

namespace fs = std::filesystem;

namespace {

const char kNoDirection[] = "There is no direction to print yet. Please make the day's direction with ZUV first.";

void removeCopy(const fs::path& path)
{
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(fs::path(path.string() + suffix), ec);
}

// A new empty file of its own in the work folder, named for this run.
fs::path makeCopyFile()
{
    std::string name = (sys::ensureWorkFolder() / "lastsheets-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("The work folder cannot take a copy of the last direction: " +
                                 std::error_code(errno, std::generic_category()).message() + ".");
    ::close(fd);
    return fs::path(name);
}

// The committed day has a work list, a nutrition direction and the user's
// settings row.
bool holdsDirection(db::Database& db)
{
    for (const char* table : {"11", "18", "27"}) {
        if (!db.tableExists(table) || db.openRecordset(table).recordCount() == 0)
            return false;
    }
    return true;
}

} // namespace

LastDayCopy::LastDayCopy(const fs::path& installationFolder)
{
    const fs::path master = installationFolder / trainer::kMasterDatabase;
    std::error_code ec;
    if (!fs::is_regular_file(master, ec))
        throw std::runtime_error(kNoDirection);
    path_ = makeCopyFile();
    // An immediate end skips destructors; the copy goes all the same.
    endTicket_ = sys::registerEndStep([](void* self) { removeCopy(static_cast<LastDayCopy*>(self)->path_); }, this);
    std::string failure;
    try {
        db::copyDatabaseFile(master, path_);
        open_ = db::Database::open(path_);
        if (!holdsDirection(*open_))
            failure = kNoDirection;
    } catch (const std::exception& e) {
        failure = std::string("The last direction cannot be read: ") + e.what();
    }
    if (!failure.empty()) {
        open_.reset();
        sys::forgetEndStep(endTicket_);
        removeCopy(path_);
        throw std::runtime_error(failure);
    }
}

LastDayCopy::~LastDayCopy()
{
    open_.reset();
    sys::forgetEndStep(endTicket_);
    removeCopy(path_);
}

std::future<std::unique_ptr<LastDayCopy>> StartLastDayCopy(fs::path installationFolder)
{
    return std::async(std::launch::async,
                      [folder = std::move(installationFolder)] { return std::make_unique<LastDayCopy>(folder); });
}

} // namespace zuv::lastsheets
