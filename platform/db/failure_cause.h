// Why a database or file step failed, where the user can set it right: the
// disk is full, the disk can take no new file though it has room (every
// file entry of it is taken), the file is damaged, the file may not be
// written, or another program holds it. The layer throws such failures as
// a CausedDbError, so a message can say the cause first and leave the
// technical line after it.
#pragma once

#include "platform/db/db_error.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/statvfs.h>

namespace zuv::db {

enum class FailureCause { Other, DiskFull, NoNewFile, Damaged, ReadOnly, Busy };

class CausedDbError : public DbError {
public:
    CausedDbError(const std::string& what, FailureCause cause) : DbError(what), cause_(cause) {}
    FailureCause cause() const { return cause_; }

private:
    FailureCause cause_;
};

// The cause of any failure: Other unless it is a CausedDbError.
FailureCause causeOf(const std::exception& failure);
// The cause an SQLite result code stands for.
FailureCause causeOfSqliteCode(int code);
// The cause a system error number stands for (a failed rename, unlink).
FailureCause causeOfErrno(int error);
// The same, telling the two kinds of "no space left" apart by the file
// system that holds `place` (a file, or the folder a new file goes in; the
// nearest folder above it that exists is asked).
FailureCause causeOfErrnoAt(int error, const std::filesystem::path& place);
// What "no space left" means on a file system with this much room left:
// NoNewFile where blocks are left but every file entry (inode) is taken,
// which free space alone never shows; DiskFull otherwise. A file system
// without a fixed number of entries counts none (f_files 0).
FailureCause causeOfNoSpace(const struct statvfs& room);

// The sentence a message about a failure of `file` opens with, saying the
// cause in plain words ("The disk is full: …"); empty for other causes,
// whose technical line says what there is to say.
std::string causeSentence(FailureCause cause, std::string_view file);

// The same for any failure, followed by an empty line, so it can lead a
// message: empty for a failure without such a cause.
std::string causeFirst(const std::exception& failure, std::string_view file);

// What stands under a database's name in its folder when it is no file of
// its own, in words that follow "is": "a folder", "a link to nothing", "a
// link to a folder", a link to "<where it leads>", "a named pipe", "a
// socket", "a device" or "a special file"; empty when a file, or nothing at
// all, is there. A link to a file counts too: what is written through it
// changes a file outside the folder. Such a thing is never the suite's own
// making, so it is named for the user to move aside rather than removed.
std::string whatStandsInsteadOfAFile(const std::filesystem::path& file);

} // namespace zuv::db
