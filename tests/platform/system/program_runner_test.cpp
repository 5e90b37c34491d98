// Waited program runs: arguments reach the program untouched, its exit code
// comes back, the caller's events keep running while it waits, and a
// program that cannot start or never ends is reported, not waited for.
#include "platform/system/program_runner.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using zuv::sys::RunOutcome;
using zuv::sys::runProgramAndWait;

namespace {

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = fs::path(dir_.path().toStdString());
  }

  QTemporaryDir dir_;
  fs::path folder_;
};

}  // namespace

TEST_F(ProgramRunner, WaitsForTheProgramAndPassesArgumentsAsGiven) {
  const fs::path record = folder_ / "out file \"1\".txt";
  const auto outcome = runProgramAndWait(ZUV_SYSTEM_PROBE, {"record", record.string(), "a b", "$(touch x); *"});
  ASSERT_TRUE(outcome) << outcome.message;
  EXPECT_EQ(outcome.exitCode, 0);
  // Written before the run returned: no polling needed.
  EXPECT_EQ(readFile(record), fs::current_path().string() + "\na b\n$(touch x); *\n");
  EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

TEST_F(ProgramRunner, ReturnsTheExitCodeOfAFailedRun) {
  const auto outcome = runProgramAndWait(ZUV_SYSTEM_PROBE, {"unknown-mode", "x"});
  EXPECT_TRUE(outcome.ended());
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.exitCode, 2);
}

TEST_F(ProgramRunner, ReportsAProgramThatCannotStart) {
  std::ofstream(folder_ / "notes") << "not a program";
  for (const fs::path& program : {folder_ / "missing", folder_ / "notes", fs::path(folder_), fs::path()}) {
    const auto outcome = runProgramAndWait(program, {});
    EXPECT_EQ(outcome.status, RunOutcome::Status::NotStarted) << program;
    EXPECT_FALSE(outcome.message.empty());
  }
}

TEST_F(ProgramRunner, KeepsTheCallersEventsRunningWhileItWaits) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  // The probe waits for the stop file, which only an event of ours makes.
  const fs::path ready = folder_ / "ready", stop = folder_ / "stop";
  QTimer::singleShot(50, [&] { std::ofstream(stop) << "stop"; });
  const auto outcome = runProgramAndWait(ZUV_SYSTEM_PROBE, {"hold-lock", "runner-test", ready.string(), stop.string()},
                                         zuv::test::kEventBound);
  ASSERT_TRUE(outcome) << outcome.message;
  EXPECT_TRUE(fs::exists(ready));
}

TEST_F(ProgramRunner, StopsAProgramThatRunsPastItsLimit) {
  const fs::path ready = folder_ / "ready", stop = folder_ / "never";
  const auto started = std::chrono::steady_clock::now();
  const auto outcome = runProgramAndWait(ZUV_SYSTEM_PROBE, {"hold-lock", "runner-limit", ready.string(), stop.string()},
                                         std::chrono::milliseconds(300));
  EXPECT_EQ(outcome.status, RunOutcome::Status::TimedOut);
  EXPECT_FALSE(outcome);
  // Well before the probe would end on its own, at the tests' bound.
  EXPECT_LT(std::chrono::steady_clock::now() - started, zuv::test::kEventBound / 2);
}
