// Starting another program without waiting for it. The suite's programs name
// each other by their old file names ("launcher.exe"); here those are the
// executables without the extension in the installation folder. A program is
// always started by its absolute path with an argument list, never through a
// shell, so no name or argument can turn into a command.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::sys {

struct StartOutcome {
  bool started = false;
  std::string message;  // why the program was not started
  explicit operator bool() const { return started; }
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts the program of that file name in the installation folder (the
  // current folder).
  StartOutcome start(std::string_view fileName, const std::vector<std::string>& arguments = {});
  // Starts the program of that file name in the given folder (a program
  // outside the suite, such as the handheld's install tool); the started
  // program's current folder is the installation folder all the same.
  virtual StartOutcome startIn(const std::filesystem::path& folder, std::string_view fileName,
                               const std::vector<std::string>& arguments) = 0;
  // Starts a program outside the suite that the user named by its full path
  // in a settings file; a name that is not the full path of a file is not
  // started.
  StartOutcome startByPath(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});
};

// The programs the suite names by their old file names ("charts.exe"): its
// own, the converter, and the nutrition calculator the launcher starts.
inline constexpr std::array<std::string_view, 6> kSuiteProgramNames = {"launcher",   "trainer", "charts",
                                                                       "lastsheets", "dbtext",  "nutriguide"};

// The executable a file name stands for in a folder: a suite program's
// trailing ".exe" (any letter case) is dropped, since the suite's
// executables have none; any other name, a user's install command among
// them, is the file's own name. Empty when the name is not a plain file name
// (empty, ".", "..", or holding a "/"), which would reach outside the folder.
std::filesystem::path resolveProgram(const std::filesystem::path& folder, std::string_view fileName);

// Starts real processes, detached.
class DetachedProgramStarter final : public ProgramStarter {
 public:
  StartOutcome startIn(const std::filesystem::path& folder, std::string_view fileName,
                       const std::vector<std::string>& arguments) override;
};

// Records what would have been started; tests read the record. A name made
// absent is reported as missing, as the real starter reports a missing file.
class ScriptedProgramStarter final : public ProgramStarter {
 public:
  struct Start {
    std::filesystem::path folder;
    std::string fileName;
    std::vector<std::string> arguments;
  };

  StartOutcome startIn(const std::filesystem::path& folder, std::string_view fileName,
                       const std::vector<std::string>& arguments) override;
  void makeAbsent(std::string fileName) { absent_.push_back(std::move(fileName)); }
  const std::vector<Start>& starts() const { return starts_; }

 private:
  std::vector<Start> starts_;
  std::vector<std::string> absent_;
};

}  // namespace zuv::sys
