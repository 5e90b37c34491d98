// Program starts by file name.
#include "platform/system/program_starter.h"

#include "platform/basic/letter_case.h"
#include "platform/system/settings_tools.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <system_error>

namespace zuv::sys {

namespace fs = std::filesystem;

namespace {
// More than four characters are needed, so ".exe" alone is not stripped. Letter case is ignored
// here, so "charts.EXE" qualifies.
bool endsWithExe(std::string_view name) {
  return name.size() > 4 && basic::EqualsIgnoringCase(name.substr(name.size() - 4), ".exe");
}

// Name matching is exact, letter case included. It checks both the suite list and the settings
// tools' program names, so "Charts.exe" keeps its extension.
bool isSuiteProgram(std::string_view name) {
  const auto named = [name](std::string_view program) { return program == name; };
  return std::any_of(kSuiteProgramNames.begin(), kSuiteProgramNames.end(), named) ||
         std::any_of(kSettingsTools.begin(), kSettingsTools.end(),
                     [&](const SettingsToolName& tool) { return named(tool.program); });
}
}  // namespace

StartOutcome ProgramStarter::start(std::string_view fileName, const std::vector<std::string>& arguments) {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  // When the current folder cannot be read, nothing is started and the outcome carries the error
  // text.
  if (ec) return {false, "The installation folder cannot be read: " + ec.message()};
  return startIn(here, fileName, arguments);
}

StartOutcome ProgramStarter::startByPath(const fs::path& program, const std::vector<std::string>& arguments) {
  // A relative path, or one with no file name (ending in a separator), is refused. Otherwise it
  // splits into folder and name and passes the same checks as start().
  if (!program.is_absolute() || !program.has_filename()) {
    return {false, "\"" + program.string() + "\" is not the full path of a program."};
  }
  return startIn(program.parent_path(), program.filename().string(), arguments);
}

fs::path resolveProgram(const fs::path& folder, std::string_view fileName) {
  // Example: "trainer.exe" becomes "trainer", while "setup.exe" keeps its name because "setup" is
  // in neither list.
  if (endsWithExe(fileName) && isSuiteProgram(fileName.substr(0, fileName.size() - 4))) fileName.remove_suffix(4);
  // A NUL would cut the name short at the system call. "." and ".." name the folder or its parent
  // rather than a file in it.
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string_view::npos ||
      fileName.find('\0') != std::string_view::npos) {
    return {};
  }
  // A relative folder is made absolute against the current folder.
  return fs::absolute(folder / fs::path(std::string(fileName)));
}

StartOutcome DetachedProgramStarter::startIn(const fs::path& folder, std::string_view fileName,
                                             const std::vector<std::string>& arguments) {
  const fs::path program = resolveProgram(folder, fileName);
  if (program.empty()) return {false, "\"" + std::string(fileName) + "\" is not a program name."};
  const QFileInfo info(QString::fromStdString(program.string()));
  if (!info.exists()) return {false, "The program " + program.string() + " is missing."};
  if (!info.isFile() || !info.isExecutable()) {
    return {false, "The file " + program.string() + " is not a program."};
  }
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  std::error_code ec;
  // The started program runs in the caller's current folder, not `folder`. When that cannot be
  // read, no working folder is set.
  const fs::path here = fs::current_path(ec);
  QProcess process;
  process.setProgram(info.absoluteFilePath());
  process.setArguments(args);
  if (!ec) process.setWorkingDirectory(QString::fromStdString(here.string()));
  // startDetached does not wait for the program. False means it could not be launched at all.
  if (!process.startDetached()) {
    return {false, "The program " + program.string() + " could not be started."};
  }
  return {true, {}};
}

StartOutcome ScriptedProgramStarter::startIn(const fs::path& folder, std::string_view fileName,
                                             const std::vector<std::string>& arguments) {
  // Absent names are compared with the name exactly as passed, before any ".exe" is dropped; a
  // match records no start.
  if (std::find(absent_.begin(), absent_.end(), fileName) != absent_.end()) {
    return {false, "The program " + std::string(fileName) + " is missing."};
  }
  // Folder and name are recorded unresolved, so tests see what the caller asked for.
  starts_.push_back({folder, std::string(fileName), arguments});
  return {true, {}};
}

}  // namespace zuv::sys
