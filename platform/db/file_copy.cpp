// Whole-file copy of a database. While the bytes are copied, a read
// transaction on the source keeps other writers from committing, so the
// copy is one consistent state of the file. The copy is written to a
// temporary file beside the target, synced, and renamed over the target.
#include "platform/db/file_copy.h"

#include "connection.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuv::db {

namespace {

[[noreturn]] void failWith(const std::string& what, int error)
{
    throw DbError(what + ": " + std::strerror(error) + ".");
}

// Holds a shared lock on a database file for the life of the object.
class ReadLock {
public:
    explicit ReadLock(const std::filesystem::path& file)
    {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw DbError("Cannot open '" + file.string() + "' to copy it.");
        sqlite3_busy_timeout(db_, 5000);
        if (sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DbError("Cannot copy '" + file.string() + "': " + sqlite3_errmsg(db_) + ".");
    }
    ~ReadLock()
    {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

void copyBytes(int from, int to, const std::filesystem::path& source, const std::filesystem::path& target)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failWith("Cannot read '" + source.string() + "'", errno);
        if (got == 0)
            return;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                failWith("Cannot write '" + target.string() + "'", errno);
            done += put;
        }
    }
}

} // namespace

void copyDatabaseFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        throw DbError("Cannot copy '" + from.string() + "': the file does not exist.");
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : std::filesystem::path(".");

    ReadLock lock(from);
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0)
        failWith("Cannot read '" + from.string() + "'", errno);
    struct stat sourceStat {};
    if (::fstat(source.get(), &sourceStat) != 0)
        failWith("Cannot read '" + from.string() + "'", errno);

    std::string pattern = (folder / ("." + to.filename().string() + ".copy-XXXXXX")).string();
    FileDescriptor temp(::mkstemp(pattern.data()));
    if (temp.get() < 0)
        failWith("Cannot write in the folder of '" + to.string() + "'", errno);
    const std::filesystem::path tempPath = pattern;
    try {
        copyBytes(source.get(), temp.get(), from, to);
        if (::fchmod(temp.get(), sourceStat.st_mode & 0777) != 0 || ::fsync(temp.get()) != 0)
            failWith("Cannot write '" + to.string() + "'", errno);
        if (::close(temp.release()) != 0)
            failWith("Cannot write '" + to.string() + "'", errno);
        if (::rename(tempPath.c_str(), to.c_str()) != 0)
            failWith("Cannot replace '" + to.string() + "'", errno);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    // Make the rename itself durable; a failure here loses nothing already done.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());

    // A connection this program still holds on the target would go on using
    // the replaced file's old contents; point it at the new file.
    if (auto live = detail::Connection::live(to))
        live->reopen();
}

} // namespace zuv::db
