// Why a database step failed, where the user can set it right: the disk is
// full, the file is damaged, the file may not be written, or another
// program holds it. The layer throws such failures as a CausedDbError, so
// a message can say the cause first and leave the technical line after it.
#pragma once

#include "platform/db/db_error.h"

#include <exception>
#include <string>
#include <string_view>

namespace zuv::db {

enum class FailureCause { Other, DiskFull, Damaged, ReadOnly, Busy };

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

// The sentence a message about a failure of `file` opens with, saying the
// cause in plain words ("The disk is full: …"); empty for other causes,
// whose technical line says what there is to say.
std::string causeSentence(FailureCause cause, std::string_view file);

// The same for any failure, followed by an empty line, so it can lead a
// message: empty for a failure without such a cause.
std::string causeFirst(const std::exception& failure, std::string_view file);

} // namespace zuv::db
