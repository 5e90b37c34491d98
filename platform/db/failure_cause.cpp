// Causes of database failures, and how they are put to the user.
#include "platform/db/failure_cause.h"

#include <sqlite3.h>

#include <cerrno>

namespace zuv::db {

FailureCause causeOf(const std::exception& failure)
{
    const auto* caused = dynamic_cast<const CausedDbError*>(&failure);
    return caused ? caused->cause() : FailureCause::Other;
}

FailureCause causeOfSqliteCode(int code)
{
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

std::string causeSentence(FailureCause cause, std::string_view file)
{
    const std::string name(file);
    switch (cause) {
    case FailureCause::DiskFull:
        return "The disk is full: " + name + " cannot be written. Please make room on the disk.";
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
    return sentence.empty() ? sentence : sentence + "\n\n";
}

} // namespace zuv::db
