// Work folder: one private folder per user, made on demand.
#include "platform/system/work_folder.h"

#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace zuv::sys {

namespace fs = std::filesystem;

fs::path workFolderPath() {
  if (const char* dir = std::getenv("ZUV_WORK_DIR"); dir != nullptr && *dir != '\0') {
    return fs::path(dir);
  }
  // The runtime folder is private and local to the session; the cache folder
  // serves where there is none (a session without a login manager).
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    std::error_code ec;
    if (fs::is_directory(runtime, ec)) {
      return fs::path(runtime) / "zuv";
    }
  }
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return fs::path(cache.toStdString()) / "zuv" / "work";
}

fs::path ensureWorkFolder() {
  const fs::path folder = workFolderPath();
  std::error_code ec;
  if (fs::is_symlink(folder, ec)) {
    throw std::runtime_error("The work folder " + folder.string() + " is a symbolic link.");
  }
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    throw std::runtime_error("The work folder " + folder.string() +
                             " cannot be made: " + (ec ? ec.message() : std::string("not a folder")));
  }
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) {
    throw std::runtime_error("The work folder " + folder.string() + " cannot be made private: " + ec.message());
  }
  return folder;
}

}  // namespace zuv::sys
