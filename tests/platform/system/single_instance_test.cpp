// The second-copy lock, across real processes.
#include "platform/system/single_instance.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using zuv::sys::SingleInstance;

namespace {

class SecondCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    work_ = fs::path(dir_.path().toStdString()) / "work";
    setenv("ZUV_WORK_DIR", work_.c_str(), 1);
  }
  void TearDown() override { unsetenv("ZUV_WORK_DIR"); }

  std::string waitFor(const fs::path& file) {
    for (int i = 0; i < 400 && !fs::exists(file); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
  }
  fs::path file(const char* name) const { return fs::path(dir_.path().toStdString()) / name; }

  QTemporaryDir dir_;
  fs::path work_;
};

}  // namespace

TEST_F(SecondCopy, ASecondCopyLearnsItIsSecondUntilTheFirstEnds) {
  QProcess first;
  first.start(ZUV_SYSTEM_PROBE, {"hold-lock", "launcher", QString::fromStdString(file("ready").string()),
                                 QString::fromStdString(file("stop").string())});
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_EQ(waitFor(file("ready")), "first");

  SingleInstance launcher("launcher");
  EXPECT_TRUE(launcher.isSecondCopy());
  SingleInstance charts("charts");  // each program has its own lock
  EXPECT_FALSE(charts.isSecondCopy());

  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_FALSE(launcher.isSecondCopy());  // asked again after the first copy ended
}

TEST_F(SecondCopy, ALockLeftByADeadCopyIsTakenOver) {
  QProcess crashed;
  crashed.start(ZUV_SYSTEM_PROBE, {"abandon-lock", "trainer", QString::fromStdString(file("ready").string())});
  ASSERT_TRUE(crashed.waitForFinished(10000));
  ASSERT_EQ(waitFor(file("ready")), "first");
  ASSERT_TRUE(fs::exists(work_ / "trainer.lock"));

  SingleInstance trainer("trainer");
  EXPECT_FALSE(trainer.isSecondCopy());
}

TEST_F(SecondCopy, TheLockGoesWithTheCopyThatHeldIt) {
  {
    SingleInstance first("charts");
    ASSERT_FALSE(first.isSecondCopy());
    EXPECT_TRUE(fs::exists(work_ / "charts.lock"));
  }
  EXPECT_FALSE(fs::exists(work_ / "charts.lock"));
}

TEST_F(SecondCopy, ALockInAFolderHoldsWhateverTheEnvironmentOfEitherCopy) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  QProcess first;
  QProcessEnvironment elsewhere = QProcessEnvironment::systemEnvironment();
  elsewhere.insert("ZUV_WORK_DIR", QString::fromStdString(file("other-work").string()));
  elsewhere.insert("XDG_RUNTIME_DIR", QString::fromStdString(file("other-runtime").string()));
  first.setProcessEnvironment(elsewhere);
  first.start(ZUV_SYSTEM_PROBE,
              {"hold-lock", "trainer", QString::fromStdString(file("ready").string()),
               QString::fromStdString(file("stop").string()), QString::fromStdString(installation.string())});
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_EQ(waitFor(file("ready")), "first");

  // This copy's work folder cannot even be used: the lock does not need it.
  fs::create_directories(file("real-work"));
  fs::create_directory_symlink(file("real-work"), work_);
  SingleInstance trainer("trainer", installation);
  EXPECT_TRUE(trainer.isSecondCopy());

  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_FALSE(trainer.isSecondCopy());
}

TEST_F(SecondCopy, ALockThatCannotBeMadeIsAnErrorNotAFirstCopy) {
  SingleInstance nowhere("trainer", file("no-such-folder"));
  EXPECT_THROW(nowhere.isSecondCopy(), std::runtime_error);
  // A work folder that is a symbolic link is refused as well.
  fs::create_directories(file("real-work"));
  fs::create_directory_symlink(file("real-work"), work_);
  EXPECT_THROW(SingleInstance("launcher"), std::runtime_error);
}
