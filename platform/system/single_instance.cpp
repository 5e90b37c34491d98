// Second-copy lock: a record lock on the first byte of the lock file.
#include "platform/system/single_instance.h"

#include "platform/db/failure_cause.h"
#include "platform/system/first_byte_lock.h"
#include "platform/system/program_end.h"
#include "platform/system/work_folder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zuv::sys {

namespace {

namespace fs = std::filesystem;

fs::path lockPath(std::string_view name, const fs::path& folder) { return folder / (std::string(name) + ".lock"); }

std::string reason(int error) { return std::error_code(error, std::generic_category()).message(); }

[[noreturn]] void unusable(const fs::path& file, const std::string& cause, const std::string& remedy = {}) {
  throw std::runtime_error("The lock file " + file.string() + " " + cause +
                           ", so ZUV cannot tell whether it is already open." + (remedy.empty() ? "" : " " + remedy));
}

// What stands in the folder under the lock file's name, when it is no file.
[[noreturn]] void notAFile(const fs::path& file) {
  struct stat status {};
  const bool seen = ::lstat(file.c_str(), &status) == 0;
  if (seen && S_ISDIR(status.st_mode)) unusable(file, "is a folder", "Please remove or rename that folder.");
  if (seen && S_ISLNK(status.st_mode)) unusable(file, "is a symbolic link", "Please remove the link.");
  unusable(file, "is not a plain file", "Please remove it.");
}

[[noreturn]] void cannotOpen(const fs::path& file, int error) {
  switch (error) {
    case ENOSPC:
      // A disk whose file entries are all taken answers as a full one,
      // while its free space says otherwise.
      if (db::causeOfErrnoAt(error, file.parent_path()) == db::FailureCause::NoNewFile) {
        unusable(file,
                 "cannot be made because no new file can be made on its disk: the disk has room, but holds as many "
                 "files as it can",
                 "Please remove files you no longer need from that disk.");
      }
      unusable(file, "cannot be made because the disk is full", "Please make room on the disk.");
    case EDQUOT:
      unusable(file, "cannot be made because your disk quota is used up", "Please make room on the disk.");
    case EISDIR:
    case ELOOP:
      notAFile(file);
    default:
      unusable(file, "cannot be made or opened (" + reason(error) + ")");
  }
}

[[noreturn]] void cannotRead(const fs::path& file) {
  throw std::runtime_error("The lock file " + file.string() + " cannot be read.");
}

// A copy that ends removes its file between our open and our lock at most
// once per copy that ends; past this many the lock changes hands too fast to
// be ours.
constexpr int kAttempts = 16;

}  // namespace

SingleInstance::SingleInstance(const QString& programName) : SingleInstance(programName, ensureWorkFolder()) {}

SingleInstance::SingleInstance(const QString& programName, const std::filesystem::path& folder)
    : file_(lockPath(programName.toStdString(), folder)) {
  endTicket_ = registerEndStep(&SingleInstance::releaseAtEnd, this);
}

SingleInstance::~SingleInstance() {
  forgetEndStep(endTicket_);
  release();
}

bool SingleInstance::isSecondCopy() {
  if (held_ >= 0) return false;
  // The suite names files by text: in a folder whose name is not UTF-8 the
  // other programs could not find their files, nor another copy this lock.
  if (QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(file_.string()))).toStdString() != file_.string()) {
    throw std::runtime_error("The name of the folder " + file_.parent_path().string() +
                             " cannot be used: it is not UTF-8 text. Please rename the folder, or move ZUV into "
                             "one whose name is.");
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = openLockable(file_, O_RDWR | O_CREAT);
    if (fd < 0) cannotOpen(file_, errno);
    if (!isPlainFile(fd)) {
      ::close(fd);
      notAFile(file_);
    }
    bool taken = false;
    try {
      taken = takeFirstByte(fd);
    } catch (const std::system_error& e) {
      ::close(fd);
      unusable(file_, "cannot be locked (" + reason(e.code().value()) + ")");
    }
    if (!taken) {
      ::close(fd);
      return true;  // a running copy holds it
    }
    if (isStillNamed(fd, file_)) {
      held_ = fd;
      return false;
    }
    ::close(fd);
  }
  return true;
}

void SingleInstance::release() {
  if (held_ < 0) return;
  // Removed while still held, so no copy takes a file that is on its way out.
  ::unlink(file_.c_str());
  ::close(held_);
  held_ = -1;
}

void SingleInstance::releaseAtEnd(void* self) { static_cast<SingleInstance*>(self)->release(); }

bool isLockHeldElsewhere(std::string_view name, const std::filesystem::path& folder) {
  const fs::path file = lockPath(name, folder);
  const int fd = openLockable(file, O_RDONLY);
  if (fd < 0) {
    // Nobody has run since the folder was made, the holder ended, or a link
    // stands there that no copy would take.
    if (errno == ENOENT || errno == ELOOP) return false;
    cannotRead(file);
  }
  bool held = false;
  try {
    held = isPlainFile(fd) && isFirstByteHeld(fd);
  } catch (const std::system_error&) {
    ::close(fd);
    cannotRead(file);
  }
  ::close(fd);
  return held;
}

}  // namespace zuv::sys
