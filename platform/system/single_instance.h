// The second-copy test: one lock file per program, in the work folder or in
// a folder of the program's choosing (the main program's day lock lives with
// the installation folder, so one installation runs one day at a time
// whatever the environment). The first copy holds the lock for as long as it
// runs; a second copy learns that it is second. A copy that died without
// letting go leaves a lock whose process is gone, and the next copy takes it
// over. A lock that cannot be made at all is an error, never a first copy.
#pragma once

#include <QLockFile>
#include <QString>

#include <filesystem>
#include <memory>

namespace zuv::sys {

class SingleInstance {
 public:
  // programName names the lock ("launcher" holds "launcher.lock"), which
  // lives in the work folder. Throws std::runtime_error when there is no
  // usable work folder.
  explicit SingleInstance(const QString& programName);
  // The lock in the given folder.
  SingleInstance(const QString& programName, const std::filesystem::path& folder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another running copy holds the lock. Asked again, it tries
  // again (the other copy may have ended meanwhile). Throws
  // std::runtime_error when the lock file cannot be made or read.
  bool isSecondCopy();
  // Lets go of a lock this copy holds; nothing when it holds none.
  void release();

 private:
  static void releaseAtEnd(void* self);

  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
  int endTicket_ = 0;
};

}  // namespace zuv::sys
