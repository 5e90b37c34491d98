// The second-copy test: one lock file per program, in the work folder or in
// a folder of the program's choosing (the main program's day lock lives with
// the installation folder, so one installation runs one day at a time
// whatever the environment). The first copy holds the lock for as long as it
// runs; a second copy learns that it is second.
//
// What holds the lock is a record lock on the lock file's first byte, never
// what the file says: the kernel lets go of it when the holder ends however
// it ends, so a file that no running copy holds, whatever it contains (empty,
// left by a copy killed the moment it made the file, or anything else), is
// taken over by the next copy. A lock file that cannot be used at all (a
// full disk, a folder or a link of that name) is an error naming its cause,
// never a first copy.
//
// Other programs of the suite ask whether a program runs without touching
// its lock (isLockHeldElsewhere): taking it even for a moment would make the
// program, starting in that moment, believe it is a second copy. The record
// lock can be queried without taking it.
#pragma once

#include <QString>

#include <filesystem>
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
  // std::runtime_error, naming the cause, when the lock file cannot be made
  // or used, or when the folder's name is no text the suite can name it by.
  bool isSecondCopy();
  // Lets go of a lock this copy holds and removes its file; nothing when it
  // holds none.
  void release();

 private:
  static void releaseAtEnd(void* self);

  std::filesystem::path file_;
  int held_ = -1;  // the open lock file whose first byte this copy locks
  int endTicket_ = 0;
};

// Whether another process holds the named lock in the folder, asked without
// taking it. Throws std::runtime_error when the lock file exists but cannot
// be read.
bool isLockHeldElsewhere(std::string_view name, const std::filesystem::path& folder);

}  // namespace zuv::sys
