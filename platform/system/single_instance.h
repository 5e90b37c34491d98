// The second-copy test: one lock file per program, in the work folder or in
// a folder of the program's choosing (the main program's day lock lives with
// the installation folder, so one installation runs one day at a time
// whatever the environment). The first copy holds the lock for as long as it
// runs; a second copy learns that it is second. A copy that died without
// letting go leaves a lock whose process is gone, and the next copy takes it
// over. A lock that cannot be made at all is an error, never a first copy.
//
// Other programs of the suite ask whether a program runs without touching
// its lock (isLockHeldElsewhere): taking it even for a moment would make the
// program, starting in that moment, believe it is a second copy. So the
// holder also keeps a record lock on the lock file's first byte, which the
// kernel lets go when the holder ends however it ends, and which others can
// query without taking.
#pragma once

#include <QLockFile>
#include <QString>

#include <filesystem>
#include <memory>
#include <string_view>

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
  // std::runtime_error when the lock file cannot be made or read, or when
  // the folder's name is no text the lock can be named by.
  bool isSecondCopy();
  // Lets go of a lock this copy holds; nothing when it holds none.
  void release();

 private:
  static void releaseAtEnd(void* self);
  void holdRunningMark();

  std::filesystem::path file_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
  int markFile_ = -1;  // holds the record lock others query
  int endTicket_ = 0;
};

// Whether another process holds the named lock in the folder, asked without
// taking it. Throws std::runtime_error when the lock file exists but cannot
// be read.
bool isLockHeldElsewhere(std::string_view name, const std::filesystem::path& folder);

}  // namespace zuv::sys
