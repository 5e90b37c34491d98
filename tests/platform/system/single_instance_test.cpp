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
  EXPECT_FALSE(zuv::sys::isLockHeldElsewhere("trainer", work_));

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

TEST_F(SecondCopy, AFolderWhoseNameIsNotUtf8IsSaidToBeUnusable) {
  const fs::path latin1 = file("Caf\xe9");  // "Café" as Latin-1 names it
  fs::create_directories(latin1);
  SingleInstance trainer("trainer", latin1);
  try {
    trainer.isSecondCopy();
    ADD_FAILURE() << "taken";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "The name of the folder " + latin1.string() +
                                         " cannot be used: it is not UTF-8 text. Please rename the folder, or move "
                                         "ZUV into one whose name is.");
  }
  EXPECT_FALSE(zuv::sys::isLockHeldElsewhere("trainer", latin1));
}

// Asking whether a program runs never takes its lock for a moment: a program
// that starts while another program asks again and again is never told that
// it is a second copy. Both ways round: a settings tool asking about the main
// program, and the main program asking about the settings tools.
struct AskingCase {
  const char* name;
  const char* asked;  // what the other process asks about
  const char* lock;   // the lock this process takes again and again
};

class AskingAboutALock : public SecondCopy, public ::testing::WithParamInterface<AskingCase> {};

TEST_P(AskingAboutALock, NeverMakesTheHolderASecondCopy) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  QProcess asking;
  asking.start(ZUV_SYSTEM_PROBE,
               {"watch-lock", GetParam().asked, QString::fromStdString(installation.string()),
                QString::fromStdString(file("stop").string()), QString::fromStdString(file("counts").string())});
  ASSERT_TRUE(asking.waitForStarted());

  int refused = 0;
  for (int i = 0; i < 500; ++i) {
    SingleInstance own(GetParam().lock, installation);
    if (own.isSecondCopy()) ++refused;
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // long enough to be seen held
  }
  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(asking.waitForFinished(10000));
  std::ifstream counts(file("counts"));
  int seenHeld = 0;
  int seenFree = 0;
  counts >> seenHeld >> seenFree;

  EXPECT_EQ(refused, 0);
  EXPECT_GT(seenHeld, 0);  // the question still sees the lock held
  EXPECT_GT(seenFree, 0);
}

INSTANTIATE_TEST_SUITE_P(BothWays, AskingAboutALock,
                         ::testing::Values(AskingCase{"AToolAsksAboutTheMainProgram", "trainer", "trainer"},
                                           AskingCase{"TheMainProgramAsksAboutTheTools", "tools", "restdays"}),
                         [](const auto& info) { return std::string(info.param.name); });
