// A run's own work file; see run_file.h.
#include "platform/system/run_file.h"

#include "platform/system/first_byte_lock.h"
#include "platform/system/program_end.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace zuv::sys {

namespace {

namespace fs = std::filesystem;

// The letters mkostemp puts after the prefix.
constexpr std::size_t kUniqueLetters = 6;
// A run that ends removes its file between another's making and holding it
// at most once per run that ends; past this many something else is wrong.
constexpr int kAttempts = 16;

// The files of the folder whose names begin with `name`, the file itself
// last, so that what is removed while it is held is never seen without it.
void removeWithFilesBeside(const fs::path& file) {
  std::error_code ec;
  const std::string name = file.filename().string();
  std::vector<fs::path> beside;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string other = entry.path().filename().string();
    if (other.size() > name.size() && other.starts_with(name)) beside.push_back(entry.path());
  }
  for (const fs::path& path : beside) fs::remove(path, ec);
  fs::remove(file, ec);
}

[[noreturn]] void fail(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

}  // namespace

void removeAbandonedRunFiles(const std::string& prefix, const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> runs;
  std::vector<fs::path> others;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    (name.size() == prefix.size() + kUniqueLetters ? runs : others).push_back(entry.path());
  }
  for (const fs::path& run : runs) {
    const int fd = openLockable(run, O_RDWR);
    if (fd < 0) continue;
    try {
      // Held while it goes, so the run that made it, were it only starting,
      // finds it gone and makes another.
      if (isPlainFile(fd) && takeFirstByte(fd) && isStillNamed(fd, run)) removeWithFilesBeside(run);
    } catch (const std::system_error&) {
      // Whether it is held cannot be told: it stays.
    }
    ::close(fd);
  }
  // Files beside a run's file that has gone belong to no run.
  for (const fs::path& other : others) {
    const fs::path run = folder / other.filename().string().substr(0, prefix.size() + kUniqueLetters);
    if (!fs::exists(run, ec) && !ec) fs::remove(other, ec);
  }
}

RunFile::RunFile(const std::string& prefix, const fs::path& folder) {
  removeAbandonedRunFiles(prefix, folder);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name = (folder / (prefix + std::string(kUniqueLetters, 'X'))).string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) fail(errno, "the file cannot be made");
    bool taken = false;
    try {
      taken = takeFirstByte(fd);
    } catch (const std::system_error&) {
      ::close(fd);
      ::unlink(name.c_str());
      throw;
    }
    // Another run's sweep may hold it, or have removed it, since it was made.
    if (taken && isStillNamed(fd, name)) {
      path_ = name;
      held_ = fd;
      endTicket_ = registerEndStep(&RunFile::removeAtEnd, this);
      return;
    }
    ::close(fd);
  }
  fail(EBUSY, "the file cannot be held");
}

RunFile::~RunFile() {
  forgetEndStep(endTicket_);
  remove();
}

void RunFile::remove() {
  if (held_ < 0) return;
  removeWithFilesBeside(path_);
  ::close(held_);
  held_ = -1;
}

void RunFile::removeAtEnd(void* self) { static_cast<RunFile*>(self)->remove(); }

}  // namespace zuv::sys
