// Second-copy lock over QLockFile, with a record lock others can query.
#include "platform/system/single_instance.h"

#include "platform/system/program_end.h"
#include "platform/system/work_folder.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>

namespace zuv::sys {

namespace {

std::filesystem::path lockPath(std::string_view name, const std::filesystem::path& folder) {
  return folder / (std::string(name) + ".lock");
}

// The running mark: the first byte of the lock file. An open-file-description
// lock, so a query from the holder's own process sees it too, and it does not
// pass to a program the holder starts.
struct flock runningMark(short type) {
  struct flock mark {};
  mark.l_type = type;
  mark.l_whence = SEEK_SET;
  mark.l_start = 0;
  mark.l_len = 1;
  return mark;
}

[[noreturn]] void cannotRead(const std::filesystem::path& file) {
  throw std::runtime_error("The lock file " + file.string() + " cannot be read.");
}

[[noreturn]] void cannotMake(const QLockFile& lock) {
  throw std::runtime_error("The lock file " + lock.fileName().toStdString() +
                           " cannot be made, so ZUV cannot tell whether it is already open.");
}

}  // namespace

SingleInstance::SingleInstance(const QString& programName) : SingleInstance(programName, ensureWorkFolder()) {}

SingleInstance::SingleInstance(const QString& programName, const std::filesystem::path& folder)
    : file_(lockPath(programName.toStdString(), folder)) {
  lock_ = std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(file_.string())));
  // Never stale by age: a copy may run for days. A lock is taken over only
  // when the process that wrote it is gone.
  lock_->setStaleLockTime(0);
  endTicket_ = registerEndStep(&SingleInstance::releaseAtEnd, this);
}

SingleInstance::~SingleInstance() {
  forgetEndStep(endTicket_);
  release();
}

bool SingleInstance::isSecondCopy() {
  if (held_) return false;
  // Qt names files by text: a folder name that is not UTF-8 would name
  // another lock file, which could not be made, or one no other copy looks at.
  if (QFile::encodeName(lock_->fileName()).toStdString() != file_.string()) {
    throw std::runtime_error("The name of the folder " + file_.parent_path().string() +
                             " cannot be used: it is not UTF-8 text. Please rename the folder, or move ZUV into "
                             "one whose name is.");
  }
  held_ = lock_->tryLock(0);
  if (!held_ && lock_->error() != QLockFile::LockFailedError) cannotMake(*lock_);
  if (held_) holdRunningMark();
  return !held_;
}

void SingleInstance::holdRunningMark() {
  markFile_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  struct flock mark = runningMark(F_RDLCK);
  if (markFile_ < 0 || ::fcntl(markFile_, F_OFD_SETLK, &mark) != 0) {
    release();
    cannotMake(*lock_);
  }
}

void SingleInstance::release() {
  if (markFile_ >= 0) {
    ::close(markFile_);
    markFile_ = -1;
  }
  if (held_) {
    lock_->unlock();
    held_ = false;
  }
}

void SingleInstance::releaseAtEnd(void* self) { static_cast<SingleInstance*>(self)->release(); }

bool isLockHeldElsewhere(std::string_view name, const std::filesystem::path& folder) {
  const std::filesystem::path file = lockPath(name, folder);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;  // nobody has run since the folder was made, or the holder ended
    cannotRead(file);
  }
  struct flock mark = runningMark(F_WRLCK);
  const int asked = ::fcntl(fd, F_OFD_GETLK, &mark);
  ::close(fd);
  if (asked != 0) cannotRead(file);
  return mark.l_type != F_UNLCK;
}

}  // namespace zuv::sys
