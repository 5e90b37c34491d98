// Causes of database failures, and how they are put to the user.
#include "platform/db/failure_cause.h"

#include <sqlite3.h>

#include <cerrno>

namespace zuv::db {

FailureCause causeOf(const std::exception& failure)
{
    // The cast yields null for any other exception, a plain DbError included, so only a
    // CausedDbError carries a cause other than Other.
    const auto* caused = dynamic_cast<const CausedDbError*>(&failure);
    return caused ? caused->cause() : FailureCause::Other;
}

FailureCause causeOfSqliteCode(int code)
{
    // Extended result codes keep the primary code in their low byte, so masking lets every variant
    // map with its family. SQLITE_BUSY_SNAPSHOT reads as Busy, and SQLITE_CORRUPT_VTAB reads as
    // Damaged.
    switch (code & 0xff) {
    case SQLITE_FULL:
        return FailureCause::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return FailureCause::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return FailureCause::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FailureCause::Busy;
    default:
        return FailureCause::Other;
    }
}

FailureCause causeOfErrno(int error)
{
    switch (error) {
    case ENOSPC:
    // A quota that has run out is reported to the user the same way as a full disk.
    case EDQUOT:
        return FailureCause::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FailureCause::ReadOnly;
    default:
        return FailureCause::Other;
    }
}

FailureCause causeOfNoSpace(const struct statvfs& room)
{
    // NoNewFile needs three things at once: blocks left for the caller, a fixed number of entries,
    // and none of them left for the caller. So f_bavail 500, f_files 1000, f_favail 0 gives
    // NoNewFile. With f_bavail 0, or f_files 0, the answer is DiskFull.
    return room.f_bavail > 0 && room.f_files > 0 && room.f_favail == 0 ? FailureCause::NoNewFile
                                                                       : FailureCause::DiskFull;
}

FailureCause causeOfErrnoAt(int error, const std::filesystem::path& place)
{
    const FailureCause cause = causeOfErrno(error);
    // Only ENOSPC has two meanings to tell apart; every other number maps directly.
    if (error != ENOSPC)
        return cause;
    // A place that does not exist yet fails statvfs, so each folder above it is asked in turn. For
    // "a/b/new.mdb" with a/b missing, the names asked are a/b/new.mdb, a/b, a and then ".". If
    // even "." or the root cannot be asked, the plain answer (DiskFull) stands.
    for (std::filesystem::path asked = place;; asked = asked.parent_path()) {
        if (asked.empty())
            asked = ".";
        struct statvfs room {};
        if (::statvfs(asked.c_str(), &room) == 0)
            return causeOfNoSpace(room);
        if (asked == "." || asked == asked.root_path())
            return cause;
    }
}

std::string causeSentence(FailureCause cause, std::string_view file)
{
    const std::string name(file);
    // Other breaks out of the switch to the empty answer after it, as does any value outside the
    // enum.
    switch (cause) {
    case FailureCause::DiskFull:
        return "The disk is full: " + name + " cannot be written. Please make room on the disk.";
    case FailureCause::NoNewFile:
        return "No new file can be made on the disk of " + name +
               ": it has room, but holds as many files as it can. Please remove files you no longer need from "
               "that disk.";
    case FailureCause::Damaged:
        return name + " is damaged.";
    case FailureCause::ReadOnly:
        return name + " may not be written (it or its folder is read-only).";
    case FailureCause::Busy:
        return name + " is in use by another program. Please close any other program that uses it.";
    case FailureCause::Other:
        break;
    }
    return {};
}

std::string causeFirst(const std::exception& failure, std::string_view file)
{
    const std::string sentence = causeSentence(causeOf(failure), file);
    // An empty sentence stays empty, so a message without a cause does not open with blank lines.
    return sentence.empty() ? sentence : sentence + "\n\n";
}

std::string whatStandsInsteadOfAFile(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status looks at the name itself, not at what a link leads to. A failed look and an
    // empty name both answer empty.
    const fs::file_status itself = fs::symlink_status(file, error);
    if (error || itself.type() == fs::file_type::not_found)
        return {};
    if (fs::is_symlink(itself)) {
        // status follows the link: a dangling link reports not_found, and a looping one sets
        // `error` and reports none.
        const fs::file_status behind = fs::status(file, error);
        // A link that leads nowhere, or round in a circle.
        if (behind.type() == fs::file_type::not_found || behind.type() == fs::file_type::none)
            return "a link to nothing";
        if (fs::is_directory(behind))
            return "a link to a folder";
        // Whatever a link leads to lies elsewhere: written through, it
        // would change a file the suite does not own.
        const fs::path target = fs::canonical(file, error);
        // When the target cannot be resolved to a real path, the link's own stored text is named
        // instead.
        return "a link to \"" + (error ? fs::read_symlink(file, error) : target).string() + "\"";
    }
    // Not a link: only a regular file answers empty, and every other kind is named.
    switch (itself.type()) {
    case fs::file_type::regular:
        return {};
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    default:
        return "a special file";
    }
}

} // namespace zuv::db
