// Running another program and waiting until it has ended, for work whose
// result the caller reads next (the handheld converter writes a file the
// caller then opens or deletes). The program is started by its path with an
// argument list, never through a shell, so no file name or argument can
// turn into a command; the caller's event loop keeps running meanwhile.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace zuv::sys {

struct RunOutcome {
  enum class Status { Ended, NotStarted, Crashed, TimedOut };
  Status status = Status::NotStarted;
  int exitCode = -1;    // the program's exit code when it ended
  std::string output;   // what it wrote on its standard output stream
  std::string errors;   // and on its error stream (warnings, say), kept apart
  std::string message;  // why it did not end normally

  bool ended() const { return status == Status::Ended; }
  // Ended with exit code 0.
  explicit operator bool() const { return ended() && exitCode == 0; }
};

// Runs `program` (a path; a bare name is not looked up anywhere) with
// `arguments`, its standard input closed, from the current folder, and
// waits until it ends. Pending events of the caller's application are
// processed while it waits, user input excepted, so windows repaint but no
// second run can be set off from them. A program still running after
// `limit` is killed and reported as timed out.
RunOutcome runProgramAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             std::chrono::milliseconds limit = std::chrono::minutes(2));

}  // namespace zuv::sys
