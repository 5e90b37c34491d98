// The first-byte record lock; see first_byte_lock.h.
#include "platform/system/first_byte_lock.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace zuv::sys {

namespace {

// One byte at offset 0 from the file's start. The zero-initialised struct leaves l_pid at 0, which
// the open-file-description calls require.
struct flock firstByte(short type) {
  struct flock mark {};
  mark.l_type = type;
  mark.l_whence = SEEK_SET;
  mark.l_start = 0;
  mark.l_len = 1;
  return mark;
}

[[noreturn]] void cannotAsk(int error) {
  throw std::system_error(error, std::generic_category(), "the lock cannot be asked for");
}

}  // namespace

bool takeFirstByte(int fd) {
  struct flock mark = firstByte(F_WRLCK);
  // The call does not wait. Success means this open file holds the write lock. EAGAIN or EACCES
  // mean a conflicting lock is held elsewhere, and any other errno throws.
  if (::fcntl(fd, F_OFD_SETLK, &mark) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  cannotAsk(errno);
}

bool isFirstByteHeld(int fd) {
  struct flock mark = firstByte(F_WRLCK);
  // The kernel rewrites l_type to F_UNLCK when a write lock would not conflict. Otherwise it
  // describes the conflicting lock.
  if (::fcntl(fd, F_OFD_GETLK, &mark) != 0) cannotAsk(errno);
  return mark.l_type != F_UNLCK;
}

int openLockable(const std::filesystem::path& file, int flags) {
  return ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
}

bool isPlainFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool isStillNamed(int fd, const std::filesystem::path& file) {
  struct stat opened {};
  struct stat named {};
  // The same device and inode means the descriptor and the name reach one file; lstat makes a
  // symbolic link left in its place count as different.
  return ::fstat(fd, &opened) == 0 && ::lstat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace zuv::sys
