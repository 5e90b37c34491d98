// Program runs that the caller waits for.
#include "platform/system/program_runner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace zuv::sys {

namespace fs = std::filesystem;

namespace {
// How long one wait lasts before the caller's events get their turn.
constexpr int kWaitSliceMs = 10;

// The path goes through Qt's local file-name decoding, so a name with non-ASCII bytes reaches
// QFileInfo as it stands on disk.
QString pathText(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }
}  // namespace

RunOutcome runProgramAndWait(const fs::path& program, const std::vector<std::string>& arguments,
                             std::chrono::milliseconds limit) {
  RunOutcome outcome;
  std::error_code ec;
  const fs::path absolute = fs::absolute(program, ec);
  // When absolute() fails, the path as given is checked instead.
  const QFileInfo info(pathText(ec ? program : absolute));
  // An empty path counts as missing before any other check.
  if (program.empty() || !info.exists()) {
    outcome.message = "The program " + program.string() + " is missing.";
    return outcome;
  }
  if (!info.isFile() || !info.isExecutable()) {
    outcome.message = "The file " + program.string() + " is not a program.";
    return outcome;
  }

  QStringList args;
  for (const std::string& a : arguments) args << QString::fromLocal8Bit(a);
  QProcess process;
  process.setProgram(info.absoluteFilePath());
  process.setArguments(args);
  // Standard input comes from the null device, so the program reads end of file at once instead of
  // waiting for input.
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted()) {
    outcome.message =
        "The program " + program.string() + " could not be started: " + process.errorString().toStdString();
    return outcome;
  }

  // steady_clock keeps changes to the wall clock from stretching or shortening the limit.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (process.state() != QProcess::NotRunning) {
    if (std::chrono::steady_clock::now() >= deadline) {
      process.kill();
      // After the kill, waiting collects the ended process, so output written before the kill can
      // still be read.
      process.waitForFinished();
      outcome.status = RunOutcome::Status::TimedOut;
      outcome.output = process.readAllStandardOutput().toStdString();
      outcome.errors = process.readAllStandardError().toStdString();
      outcome.message = "The program " + program.string() + " did not end in time and was stopped.";
      return outcome;
    }
    // processEvents needs an application object; without one the loop only waits.
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Each pass waits at most 10 ms. The deadline is therefore checked about a hundred times a
    // second, and a two-minute limit is overrun by at most one slice plus the time spent on
    // events.
    process.waitForFinished(kWaitSliceMs);
  }
  outcome.output = process.readAllStandardOutput().toStdString();
  outcome.errors = process.readAllStandardError().toStdString();
  // A crash leaves exitCode at -1, but the output read so far is still returned.
  if (process.exitStatus() == QProcess::CrashExit) {
    outcome.status = RunOutcome::Status::Crashed;
    outcome.message = "The program " + program.string() + " ended abnormally.";
    return outcome;
  }
  outcome.status = RunOutcome::Status::Ended;
  // A nonzero exit code is still Ended; the outcome's bool is then false.
  outcome.exitCode = process.exitCode();
  return outcome;
}

}  // namespace zuv::sys
