// A run's own work file, across real processes: a run ended by a signal
// leaves its file, which the next run of the prefix removes with the files
// beside it, while the file of a run still going stays.
#include "platform/system/run_file.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using zuv::sys::RunFile;

namespace {

class RunFiles : public ::testing::Test {
 protected:
  fs::path folder() const { return fs::path(dir_.path().toStdString()); }
  fs::path work() const { return folder() / "work"; }
  RunFiles() { fs::create_directories(work()); }

  // A run of the probe that holds its own file until it is killed; answers
  // the file's path.
  fs::path startRun(QProcess& run, const char* ready) {
    const fs::path readyFile = folder() / ready;
    run.start(ZUV_SYSTEM_PROBE, {"hold-run-file", "lastsheets-", QString::fromStdString(work().string()),
                                 QString::fromStdString(readyFile.string())});
    if (!run.waitForStarted(zuv::test::kEventBoundMs)) return {};
    zuv::test::PollUntil([&readyFile] { return fs::exists(readyFile); });
    std::string path;
    std::getline(std::ifstream(readyFile), path);
    return path;
  }
  static void killRun(QProcess& run) {
    ::kill(pid_t(run.processId()), SIGKILL);
    run.waitForFinished(zuv::test::kEventBoundMs);
  }

  QTemporaryDir dir_;
};

TEST_F(RunFiles, TheNextRunRemovesWhatARunEndedByASignalLeftAndKeepsARunningOnes) {
  QProcess killed;
  const fs::path left = startRun(killed, "ready1");
  ASSERT_FALSE(left.empty());
  killRun(killed);
  ASSERT_TRUE(fs::exists(left));
  ASSERT_TRUE(fs::exists(left.string() + "-journal"));
  // Beside a file that has gone: belongs to no run.
  const fs::path stray = work() / "lastsheets-Zz99Zz-journal";
  std::ofstream(stray) << "journal";
  // Another program's file is no run's of this prefix.
  const fs::path other = work() / "charts-Ab12Cd";
  std::ofstream(other) << "other";

  QProcess running;
  const fs::path kept = startRun(running, "ready2");
  ASSERT_FALSE(kept.empty());
  EXPECT_FALSE(fs::exists(left));
  EXPECT_FALSE(fs::exists(left.string() + "-journal"));
  EXPECT_FALSE(fs::exists(stray));
  EXPECT_TRUE(fs::exists(other));

  {
    const RunFile mine("lastsheets-", work());
    EXPECT_TRUE(fs::exists(mine.path()));
    EXPECT_NE(mine.path(), kept);
    EXPECT_TRUE(fs::exists(kept)) << "the file of a run still going stays";
    EXPECT_TRUE(fs::exists(kept.string() + "-journal"));
    std::ofstream(mine.path().string() + "-journal") << "journal";
  }
  killRun(running);
  // A run that ends in order takes its files with it.
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(work())) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"charts-Ab12Cd", kept.filename().string(),
                                             kept.filename().string() + "-journal"}));
}

}  // namespace
