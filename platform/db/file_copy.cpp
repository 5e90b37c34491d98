// Whole copy of a database through SQLite's online backup. The source is
// read in one read transaction, first checked and then copied, so what is
// copied is what was checked. The copy writes the target's pages under the
// target's own journal, which is what keeps the target whole when the copy
// is cut short; nothing is renamed over a file that other programs may
// hold open as a database. A damaged target is written over all the same:
// one cut short takes the copy in place like any other, and only one that
// SQLite cannot take as a database at all (nothing can have it open as
// one) is replaced by a new file beside it.
#include "platform/db/file_copy.h"

#include "connection.h"
#include "platform/db/failure_cause.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zuv::db {

namespace fs = std::filesystem;

namespace {

// An SQLite connection used only for the copy.
class CopyHandle {
public:
    CopyHandle(const fs::path& file, int flags)
        : db_(detail::openSqliteFile(file, flags, "Cannot open '" + file.string() + "'"))
    {}
    ~CopyHandle() { sqlite3_close_v2(db_); }
    CopyHandle(const CopyHandle&) = delete;
    CopyHandle& operator=(const CopyHandle&) = delete;
    sqlite3* get() const { return db_; }
    std::string error() const { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_ = nullptr;
};

// Holds the source in one read transaction for the life of the object. The
// source is opened for writing where it can be, so a journal left by a
// writer that died is rolled back rather than read around; and without
// following a link, so one put in its place after it was checked is refused.
class CheckedSource {
public:
    explicit CheckedSource(const fs::path& file)
        : file_(file), handle_(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW)
    {
        if (sqlite3_exec(handle_.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
        std::string verdict;
        if (detail::quickCheck(handle_.get(), verdict) != SQLITE_OK)
            fail();
        if (!verdict.empty())
            damaged(verdict);
    }
    ~CheckedSource() { sqlite3_exec(handle_.get(), "COMMIT", nullptr, nullptr, nullptr); }
    CheckedSource(const CheckedSource&) = delete;
    CheckedSource& operator=(const CheckedSource&) = delete;

    sqlite3* get() const { return handle_.get(); }

private:
    // A page so broken that the check itself stops on it is damage too.
    [[noreturn]] void fail() const
    {
        const int code = sqlite3_errcode(handle_.get());
        if (causeOfSqliteCode(code) == FailureCause::Damaged)
            damaged(handle_.error());
        throw CausedDbError("Cannot copy '" + file_.string() + "': " + handle_.error() + ".", causeOfSqliteCode(code));
    }
    [[noreturn]] void damaged(const std::string& verdict) const
    {
        throw CausedDbError("'" + file_.string() + "' is damaged (" + verdict + "), so it is not copied.",
                            FailureCause::Damaged);
    }

    fs::path file_;
    CopyHandle handle_;
};

// The target is opened without following a link: a link put in its place
// after it was checked is refused, never written through.
constexpr int kTargetFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;

// Copies every page of the source into the target in one step, that is in
// one write transaction on the target. Answers an SQLite result code.
int backup(sqlite3* source, sqlite3* target)
{
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
    if (copy == nullptr)
        return sqlite3_errcode(target);
    sqlite3_backup_step(copy, -1);
    return sqlite3_backup_finish(copy);
}

// An empty file is an empty database to SQLite; anything else must begin
// with the file format's own header. Read without following a link, as
// every step on the target is.
bool holdsDatabase(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char header[16] = {};
    const ssize_t read = ::read(fd, header, sizeof header);
    ::close(fd);
    return read == 0 || (read == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0);
}

[[noreturn]] void cannotReplace(const fs::path& to)
{
    const int error = errno;
    throw CausedDbError("Cannot replace '" + to.string() + "': " + std::strerror(error) + ".", causeOfErrno(error));
}

void removeWithJournal(const fs::path& file)
{
    ::unlink(file.c_str());
    ::unlink(journalOf(file).c_str());
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// For a target that holds no database: the copy is made in a file beside
// it, which then takes the target's place. A file of that name left by a
// copy that was cut short is removed first.
void replaceWithNewFile(sqlite3* source, const fs::path& to)
{
    const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
    const fs::path fresh = folder / ("." + to.filename().string() + ".new");
    removeWithJournal(fresh);
    try {
        {
            CopyHandle target(fresh, kTargetFlags);
            if (const int rc = backup(source, target.get()); rc != SQLITE_OK)
                throw CausedDbError("Cannot write '" + to.string() + "': " + target.error() + ".",
                                    causeOfSqliteCode(rc));
        }
        // A journal beside the old file belongs to it, never to the copy.
        if (::unlink(journalOf(to).c_str()) != 0 && errno != ENOENT)
            cannotReplace(to);
        if (::rename(fresh.c_str(), to.c_str()) != 0)
            cannotReplace(to);
    } catch (...) {
        removeWithJournal(fresh);
        throw;
    }
    syncFolder(folder);
}

// Copies into the target file itself, so a program that has it open reads
// the new content. Answers false, with the target as it was, when the
// target is too damaged for SQLite to take it as a database at all.
bool copyInPlace(sqlite3* source, const fs::path& to, bool targetExisted)
{
    try {
        CopyHandle target(to, kTargetFlags);
        // A target cut short would be refused for the size its header
        // states; every page of it is written over, so the size is not held
        // against it.
        sqlite3_exec(target.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
        const int rc = backup(source, target.get());
        if (rc == SQLITE_OK)
            return true;
        const FailureCause cause = causeOfSqliteCode(rc);
        if (targetExisted && cause == FailureCause::Damaged)
            return false;
        throw CausedDbError("Cannot write '" + to.string() + "': " + target.error() + ".", cause);
    } catch (...) {
        // A failed copy leaves the target as it was: where there was none,
        // not the empty file the open made.
        if (!targetExisted)
            removeWithJournal(to);
        throw;
    }
}

// The file named by its folder's real path. The copy opens its files
// without following a link, which guards the names it reads and makes; a
// link on the way to their folder (a home folder reached through one) is
// the user's own business, and SQLite would refuse it all the same. A
// folder that cannot be resolved is left as named, for the copy to report.
fs::path inRealFolder(const fs::path& file)
{
    std::error_code error;
    const fs::path folder = fs::canonical(file.has_parent_path() ? file.parent_path() : fs::path("."), error);
    return error ? file : folder / file.filename();
}

} // namespace

fs::path journalOf(const fs::path& database)
{
    return database.string() + "-journal";
}

void copyDatabaseFile(const fs::path& given, const fs::path& givenTarget)
{
    const fs::path from = inRealFolder(given);
    const fs::path to = inRealFolder(givenTarget);
    // A copy is read from a file of its own: a link in the source's place
    // would hand over whatever file it leads to, an older copy as well.
    if (const std::string what = whatStandsInsteadOfAFile(from); !what.empty())
        throw DbError("Cannot copy '" + from.string() + "': it is " + what + ", not a file.");
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(from, error)))
        throw DbError("Cannot copy '" + from.string() + "': the file does not exist.");
    // A copy goes into a file of its own: never over a folder, nor through
    // a link to wherever it leads.
    if (const std::string what = whatStandsInsteadOfAFile(to); !what.empty())
        throw DbError("Cannot replace '" + to.string() + "': it is " + what + ", not a file.");
    // SQLite opens a journal by its name, following a link there: the
    // target's journal is written, and the source's, read as a journal left
    // by a writer that died, would be played back into the source.
    for (const fs::path& journal : {journalOf(to), journalOf(from)})
        if (const std::string what = whatStandsInsteadOfAFile(journal); !what.empty())
            throw DbError("Cannot copy '" + from.string() + "' to '" + to.string() + "': '" + journal.string() +
                          "' is " + what + ", not a file.");

    CheckedSource source(from);
    const bool targetExisted = fs::exists(to, error);
    const bool copied = targetExisted && !holdsDatabase(to) ? false : copyInPlace(source.get(), to, targetExisted);
    if (!copied)
        replaceWithNewFile(source.get(), to);

    // A connection this program holds on the target reads the new content
    // from now on; what it knew of the old content is forgotten.
    if (auto live = detail::Connection::live(to))
        live->contentReplaced();
}

} // namespace zuv::db
