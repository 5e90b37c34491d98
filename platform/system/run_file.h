// A file of the work folder that belongs to one run of a program: made
// under a name of its own that begins with the program's prefix
// ("lastsheets-Ab12Cd"), and held for as long as the run lasts by the
// first-byte lock, which the kernel lets go of however the run ends. Files
// the run keeps beside it begin with its name ("lastsheets-Ab12Cd-journal").
// A run that ends in order, or by the suite's immediate end, removes its
// file and those beside it; one ended by a signal cannot, so every new run
// of the prefix first removes the files no running run holds.
#pragma once

#include <filesystem>
#include <string>

namespace zuv::sys {

class RunFile {
 public:
  // Removes the files that runs of the prefix left behind in the folder,
  // then makes this run's own, empty. Throws std::system_error, with the
  // cause's errno, when the file cannot be made or held.
  RunFile(const std::string& prefix, const std::filesystem::path& folder);
  ~RunFile();
  RunFile(const RunFile&) = delete;
  RunFile& operator=(const RunFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Removes the file and those beside it, then lets go of it; nothing when
  // that has been done already.
  void remove();

 private:
  static void removeAtEnd(void* self);

  std::filesystem::path path_;
  int held_ = -1;  // the open file whose first byte this run locks
  int endTicket_ = 0;
};

// Removes the files of the prefix's runs that no running run holds, with
// the files beside them; a file that cannot be read is left as it is.
void removeAbandonedRunFiles(const std::string& prefix, const std::filesystem::path& folder);

}  // namespace zuv::sys
