// Second-copy lock over QLockFile.
#include "platform/system/single_instance.h"

#include "platform/system/program_end.h"
#include "platform/system/work_folder.h"

#include <stdexcept>

namespace zuv::sys {

SingleInstance::SingleInstance(const QString& programName) : SingleInstance(programName, ensureWorkFolder()) {}

SingleInstance::SingleInstance(const QString& programName, const std::filesystem::path& folder) {
  const QString path = QString::fromStdString(folder.string()) + '/' + programName + ".lock";
  lock_ = std::make_unique<QLockFile>(path);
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
  held_ = lock_->tryLock(0);
  if (!held_ && lock_->error() != QLockFile::LockFailedError) {
    throw std::runtime_error("The lock file " + lock_->fileName().toStdString() +
                             " cannot be made, so ZUV cannot tell whether it is already open.");
  }
  return !held_;
}

void SingleInstance::release() {
  if (held_) {
    lock_->unlock();
    held_ = false;
  }
}

void SingleInstance::releaseAtEnd(void* self) { static_cast<SingleInstance*>(self)->release(); }

}  // namespace zuv::sys
