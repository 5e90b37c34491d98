// Work folder: one private folder per user, made on demand.
#include "platform/system/work_folder.h"

#include <QStandardPaths>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zuv::sys {

namespace fs = std::filesystem;

namespace {

// The work folder and the variable that put it there, which a user sets to
// move it elsewhere.
struct WorkFolderPlace {
  fs::path folder;
  const char* variable;
};

WorkFolderPlace workFolderPlace() {
  if (const char* dir = std::getenv("ZUV_WORK_DIR"); dir != nullptr && *dir != '\0') {
    return {fs::path(dir), "ZUV_WORK_DIR"};
  }
  // The runtime folder is private and local to the session; the cache folder
  // serves where there is none (a session without a login manager).
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    std::error_code ec;
    if (fs::is_directory(runtime, ec)) {
      return {fs::path(runtime) / "zuv", "XDG_RUNTIME_DIR"};
    }
  }
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return {fs::path(cache.toStdString()) / "zuv" / "work", "XDG_RUNTIME_DIR"};
}

bool ownedByThisUser(const struct stat& info) { return info.st_uid == ::geteuid(); }

// What the user can do about a work folder that cannot be used where it is.
std::string moveItElsewhere(const WorkFolderPlace& place) {
  return "Please set " + std::string(place.variable) + " to a folder of your own";
}

// A work folder that cannot be made, or made private, where it is: the
// system's reason, and the way to move it to a folder that can be written.
[[noreturn]] void unusable(const WorkFolderPlace& place, const std::string& cannot, const std::string& reason) {
  throw std::runtime_error("The work folder " + place.folder.string() + " " + cannot + ": " + reason + ". " +
                           moveItElsewhere(place) + " that you may write.");
}

// A link in the work folder's own place is taken only where the user made
// it and it leads to a folder of the user's: one that anybody else put
// there could lead our files wherever that one chose.
void refuseAnotherUsersLink(const WorkFolderPlace& place) {
  struct stat link {};
  struct stat behind {};
  if (::lstat(place.folder.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return;
  // A link of the user's that leads nowhere is left to the making below,
  // which says that the folder cannot be made.
  if (ownedByThisUser(link) && (::stat(place.folder.c_str(), &behind) != 0 || ownedByThisUser(behind))) return;
  throw std::runtime_error("The work folder " + place.folder.string() +
                           " is a link that another user made, or one that leads to another user's folder, so it is "
                           "not used. " +
                           moveItElsewhere(place) + ".");
}

}  // namespace

fs::path ensureWorkFolder() {
  const WorkFolderPlace place = workFolderPlace();
  const fs::path& folder = place.folder;
  refuseAnotherUsersLink(place);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) unusable(place, "cannot be made", ec ? ec.message() : "not a folder");
  // The files are made by the folder's real path: the programs open them
  // without following a link, which guards the names they make, and a link
  // on the way to the folder (a home folder reached through one) would
  // count against them as well.
  const fs::path real = fs::canonical(folder, ec);
  if (ec) unusable(place, "cannot be made", ec.message());
  fs::permissions(real, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) unusable(place, "cannot be made private", ec.message());
  return real;
}

}  // namespace zuv::sys
