// The second-copy test: one lock file per program in the work folder. The
// first copy holds the lock for as long as it runs; a second copy learns that
// it is second. A copy that died without letting go leaves a lock whose
// process is gone, and the next copy takes it over.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace zuv::sys {

class SingleInstance {
 public:
  // programName names the lock ("launcher" holds "launcher.lock").
  explicit SingleInstance(const QString& programName);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another running copy holds the lock. Asked again, it tries
  // again (the other copy may have ended meanwhile).
  bool isSecondCopy();

 private:
  static void releaseAtEnd(void* self);

  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
  int endTicket_ = 0;
};

}  // namespace zuv::sys
