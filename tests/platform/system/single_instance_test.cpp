// The second-copy lock, across real processes.
#include "platform/system/single_instance.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
  void TearDown() override {
    unsetenv("ZUV_WORK_DIR");
    // Qt takes file names for UTF-8 and cannot remove one that is not (a
    // Latin-1 folder below); the standard library takes names as bytes.
    std::error_code error;
    fs::remove_all(dir_.path().toStdString(), error);
  }

  std::string waitFor(const fs::path& file) {
    zuv::test::PollUntil([&file] { return fs::exists(file); });
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
  }
  fs::path file(const char* name) const { return fs::path(dir_.path().toStdString()) / name; }
  // A copy of the probe that takes the named lock in the folder and holds it
  // until the stop file exists; answers what it learnt.
  std::string startHolder(QProcess& holder, const fs::path& folder) {
    holder.start(ZUV_SYSTEM_PROBE,
                 {"hold-lock", "trainer", QString::fromStdString(file("ready").string()),
                  QString::fromStdString(file("stop").string()), QString::fromStdString(folder.string())});
    return holder.waitForStarted(zuv::test::kEventBoundMs) ? waitFor(file("ready")) : "not started";
  }

  QTemporaryDir dir_;
  fs::path work_;
};

}  // namespace

TEST_F(SecondCopy, ASecondCopyLearnsItIsSecondUntilTheFirstEnds) {
  QProcess first;
  first.start(ZUV_SYSTEM_PROBE, {"hold-lock", "launcher", QString::fromStdString(file("ready").string()),
                                 QString::fromStdString(file("stop").string())});
  ASSERT_TRUE(first.waitForStarted(zuv::test::kEventBoundMs));
  ASSERT_EQ(waitFor(file("ready")), "first");

  SingleInstance launcher("launcher");
  EXPECT_TRUE(launcher.isSecondCopy());
  SingleInstance charts("charts");  // each program has its own lock
  EXPECT_FALSE(charts.isSecondCopy());

  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(first.waitForFinished(zuv::test::kEventBoundMs));
  EXPECT_FALSE(launcher.isSecondCopy());  // asked again after the first copy ended
}

TEST_F(SecondCopy, ALockLeftByADeadCopyIsTakenOver) {
  QProcess crashed;
  crashed.start(ZUV_SYSTEM_PROBE, {"abandon-lock", "trainer", QString::fromStdString(file("ready").string())});
  ASSERT_TRUE(crashed.waitForFinished(zuv::test::kEventBoundMs));
  ASSERT_EQ(waitFor(file("ready")), "first");
  ASSERT_TRUE(fs::exists(work_ / "trainer.lock"));
  EXPECT_FALSE(zuv::sys::isLockHeldElsewhere("trainer", work_));

  SingleInstance trainer("trainer");
  EXPECT_FALSE(trainer.isSecondCopy());
}

// Only a running copy's record lock means a second copy. A file that no
// running copy holds is taken over whatever it says, by a new program
// started for real.
struct LeftoverCase {
  const char* name;
  std::function<void(const fs::path& lockFile)> leave;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class LeftoverLockFile : public SecondCopy, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverLockFile, IsTakenOverByTheNextCopy) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  GetParam().leave(installation / "trainer.lock");
  ASSERT_FALSE(zuv::sys::isLockHeldElsewhere("trainer", installation));

  QProcess next;
  EXPECT_EQ(startHolder(next, installation), "first");
  SingleInstance after("trainer", installation);
  EXPECT_TRUE(after.isSecondCopy());  // and it holds the lock it took over
  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(next.waitForFinished(zuv::test::kEventBoundMs));
}

std::string thisHostName() {
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  return name;
}

INSTANTIATE_TEST_SUITE_P(WhateverItHolds, LeftoverLockFile,
                         ::testing::Values(
                             // What a copy killed between making the file and marking it leaves.
                             LeftoverCase{"AnEmptyFile", [](const fs::path& lock) { std::ofstream{lock}; }},
                             LeftoverCase{"RandomBytes",
                                          [](const fs::path& lock) {
                                            std::ofstream(lock, std::ios::binary)
                                                << std::string("\x9c\0\xff\n\x01z", 6);
                                          }},
                             // Words naming a process that runs (this test): a process number is
                             // reused, after a restart for one, and proves nothing.
                             LeftoverCase{"WordsNamingARunningProgram",
                                          [](const fs::path& lock) {
                                            std::ofstream(lock)
                                                << ::getpid() << "\n"
                                                << fs::read_symlink("/proc/self/exe").filename().string() << "\n"
                                                << thisHostName() << "\n";
                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondCopy, AKilledCopyLetsGoAndAStoppedOneHoldsOn) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  QProcess first;
  ASSERT_EQ(startHolder(first, installation), "first");

  ::kill(pid_t(first.processId()), SIGSTOP);  // alive, though it does nothing
  {
    SingleInstance trainer("trainer", installation);
    EXPECT_TRUE(trainer.isSecondCopy());
  }
  ::kill(pid_t(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(zuv::test::kEventBoundMs));
  ASSERT_TRUE(fs::exists(installation / "trainer.lock"));
  SingleInstance trainer("trainer", installation);
  EXPECT_FALSE(trainer.isSecondCopy());
}

// What stands under the lock file's name but cannot be a lock file is named,
// and never touched: it is neither a second copy nor a first one.
struct UnusableCase {
  const char* name;
  std::function<void(const fs::path& lockFile)> make;
  const char* cause;
};

void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableLockFile : public SecondCopy, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableLockFile, IsNamedWithItsCause) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  const fs::path lock = installation / "trainer.lock";
  GetParam().make(lock);
  SingleInstance trainer("trainer", installation);
  try {
    trainer.isSecondCopy();
    ADD_FAILURE() << "answered";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "The lock file " + lock.string() + " " + GetParam().cause);
  }
  EXPECT_FALSE(zuv::sys::isLockHeldElsewhere("trainer", installation));  // no copy can hold it
  EXPECT_FALSE(fs::exists(file("elsewhere")));                           // nothing made through a link
}

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, UnusableLockFile,
    ::testing::Values(
        UnusableCase{"AFolder", [](const fs::path& lock) { fs::create_directory(lock); },
                     "is a folder, so ZUV cannot tell whether it is already open. Please remove or rename that "
                     "folder."},
        UnusableCase{"ALinkToItself", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); },
                     "is a symbolic link, so ZUV cannot tell whether it is already open. Please remove the link."},
        UnusableCase{
            "ALinkToAFileThatIsNotThere",
            [](const fs::path& lock) { fs::create_symlink(lock.parent_path().parent_path() / "elsewhere", lock); },
            "is a symbolic link, so ZUV cannot tell whether it is already open. Please remove the link."},
        UnusableCase{"ANamedPipe", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0600); },
                     "is not a plain file, so ZUV cannot tell whether it is already open. Please remove it."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondCopy, AFullDiskIsNamed) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  QProcess copy;
  copy.start(ZUV_SYSTEM_PROBE, {"lock-on-full-disk", "trainer", QString::fromStdString(installation.string())});
  ASSERT_TRUE(copy.waitForFinished(zuv::test::kEventBoundMs));
  if (copy.exitCode() == 3) GTEST_SKIP() << "this system lets no program filter its own system calls";
  EXPECT_EQ(copy.readAllStandardOutput().toStdString(),
            "The lock file " + (installation / "trainer.lock").string() +
                " cannot be made because the disk is full, so ZUV cannot tell whether it is already open. Please "
                "make room on the disk.");
}

// A disk with room left but no file entry free answers a new file as a
// full one does; the message must not send the user to free space that is
// there already.
TEST_F(SecondCopy, ADiskThatTakesNoNewFileThoughItHasRoomIsNamed) {
  const fs::path installation = file("installation");
  fs::create_directories(installation);
  QProcess copy;
  copy.start(ZUV_SYSTEM_PROBE, {"lock-without-file-entries", "trainer", QString::fromStdString(installation.string())});
  ASSERT_TRUE(copy.waitForFinished(zuv::test::kEventBoundMs));
  if (copy.exitCode() == 3) GTEST_SKIP() << "this system lets no program mount a small disk of its own";
  EXPECT_EQ(copy.readAllStandardOutput().toStdString(),
            "The lock file " + (installation / "trainer.lock").string() +
                " cannot be made because no new file can be made on its disk: the disk has room, but holds as many "
                "files as it can, so ZUV cannot tell whether it is already open. Please remove files you no longer "
                "need from that disk.");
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
  ASSERT_TRUE(first.waitForStarted(zuv::test::kEventBoundMs));
  ASSERT_EQ(waitFor(file("ready")), "first");

  // This copy's work folder cannot even be used: the lock does not need it.
  std::ofstream(work_) << "a file where the work folder belongs";
  SingleInstance trainer("trainer", installation);
  EXPECT_TRUE(trainer.isSecondCopy());

  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(first.waitForFinished(zuv::test::kEventBoundMs));
  EXPECT_FALSE(trainer.isSecondCopy());
}

TEST_F(SecondCopy, ALockThatCannotBeMadeIsAnErrorNotAFirstCopy) {
  SingleInstance nowhere("trainer", file("no-such-folder"));
  EXPECT_THROW(nowhere.isSecondCopy(), std::runtime_error);
  // A work folder that is a link to another user's folder is refused as
  // well. Without the superuser's right to give a folder away, a folder of
  // the system's stands for another user's.
  fs::create_directories(file("real-work"));
  const bool superuser = ::geteuid() == 0;
  fs::create_directory_symlink(superuser ? file("real-work") : fs::path("/"), work_);
  if (superuser) {
    ASSERT_EQ(::chown(file("real-work").c_str(), 65534, 65534), 0);
  }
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
                QString::fromStdString(file("stop").string()), QString::fromStdString(file("counts").string()),
                QString::fromStdString(file("seen").string())});
  ASSERT_TRUE(asking.waitForStarted(zuv::test::kEventBoundMs));

  // At least 500 turns, and on until the question has seen the lock both
  // held and free: a busy machine may start the asking program late.
  int refused = 0;
  const auto bound = std::chrono::steady_clock::now() + zuv::test::kEventBound;
  for (int i = 0; i < 500 || (!fs::exists(file("seen")) && std::chrono::steady_clock::now() < bound); ++i) {
    SingleInstance own(GetParam().lock, installation);
    if (own.isSecondCopy()) ++refused;
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // long enough to be seen held
  }
  std::ofstream(file("stop")) << "";
  ASSERT_TRUE(asking.waitForFinished(zuv::test::kEventBoundMs));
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
