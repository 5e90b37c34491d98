// Program starts: the scripted starter records what a screen started, the
// real one starts the named program detached with its arguments untouched.
#include "platform/system/program_starter.h"
#include "tests/support/desktop_language.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using zuv::sys::DetachedProgramStarter;
using zuv::sys::ScriptedProgramStarter;

namespace {

std::string readWhenThere(const fs::path& file) {
  // A detached start returns before the program writes, so the file is polled for before it is
  // read.
  zuv::test::PollUntil([&file] { return fs::exists(file); });
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An installation-like folder holding the probe under a suite program's name.
class InstallationFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = fs::path(dir_.path().toStdString());
    // The probe is copied as "launcher", a suite name without its extension. The working folder is
    // switched to folder_, which the probe writes as the first line of its record.
    fs::copy_file(ZUV_SYSTEM_PROBE, folder_ / "launcher");
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  // The previous folder is restored, so later tests do not run inside a removed temporary folder.
  void TearDown() override { fs::current_path(previous_); }

  QTemporaryDir dir_;
  fs::path folder_;
  fs::path previous_;
};

// The old extension is told in any letter case, the same on every desktop.
class ResolveProgramOnEveryDesktop : public ::testing::TestWithParam<std::string> {
 protected:
  // Built from the parameter and kept alive for the whole test, so every case resolves under that
  // desktop.
  const zuv::test::DesktopLanguage desktop_{GetParam()};
};

}  // namespace

TEST(ScriptedProgramStarter, RecordsEachStartWithItsArguments) {
  ScriptedProgramStarter starter;
  // A start of charts.exe fails with a message and is not recorded, so starts() holds two entries.
  starter.makeAbsent("charts.exe");
  EXPECT_TRUE(starter.start("launcher.exe"));
  EXPECT_TRUE(starter.startIn("/palm", "Instapp.exe", {"/tmp/w/train.pdb", "/tmp/w/nutri.pdb"}));
  const auto missing = starter.start("charts.exe");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.message.empty());

  ASSERT_EQ(starter.starts().size(), 2u);
  EXPECT_EQ(starter.starts()[0].fileName, "launcher.exe");
  EXPECT_TRUE(starter.starts()[0].arguments.empty());
  EXPECT_EQ(starter.starts()[1].folder, fs::path("/palm"));
  EXPECT_EQ(starter.starts()[1].arguments, (std::vector<std::string>{"/tmp/w/train.pdb", "/tmp/w/nutri.pdb"}));
}

TEST_P(ResolveProgramOnEveryDesktop, DropsTheOldExtensionOfSuiteProgramsOnlyAndStaysInTheFolder) {
  const fs::path folder("/opt/zuv");
  // Suite names lose .exe in any letter case, and dbtext has none to lose. Any other name stays
  // whole, even when it ends in .exe or repeats the extension.
  const std::pair<const char*, const char*> cases[] = {
      {"launcher.exe", "launcher"},
      {"lastsheets.EXE", "lastsheets"},
      {"nutriguide.Exe", "nutriguide"},
      {"dbtext", "dbtext"},
      {"syncfolders.exe", "syncfolders"},
      // Any other program is named by its own file name.
      {"Instapp.EXE", "Instapp.EXE"},
      {"install-to-palm.exe", "install-to-palm.exe"},
      {"...exe", "...exe"},
      {"trainer.exe.exe", "trainer.exe.exe"},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(zuv::sys::resolveProgram(folder, name), folder / file) << name;
  }
  // Empty and dot names, parent steps, absolute paths and any name with a folder part all give an
  // empty path.
  for (const char* unsafe : {"", ".", "..", "../bin/sh", "/bin/sh", "a/b.exe"}) {
    EXPECT_TRUE(zuv::sys::resolveProgram(folder, unsafe).empty()) << unsafe;
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, ResolveProgramOnEveryDesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);

TEST_F(InstallationFolder, StartsTheProgramDetachedWithItsArgumentsAsGiven) {
  DetachedProgramStarter starter;
  const fs::path record = folder_ / "record.txt";
  // Arguments that a shell would expand or split arrive unchanged.
  const auto outcome = starter.start("launcher.exe", {"record", record.string(), "a b", "$(touch x); *"});
  ASSERT_TRUE(outcome) << outcome.message;
  EXPECT_EQ(readWhenThere(record), folder_.string() + "\na b\n$(touch x); *\n");
  EXPECT_FALSE(fs::exists(folder_ / "x"));
}

TEST_F(InstallationFolder, StartsAnInstallCommandWhoseNameEndsInExe) {
  const fs::path tools = folder_ / "palm tools";
  fs::create_directory(tools);
  // The folder name has a space, and this name keeps .exe because it is no suite program.
  fs::copy_file(ZUV_SYSTEM_PROBE, tools / "install-to-palm.exe");
  DetachedProgramStarter starter;
  const fs::path record = folder_ / "record.txt";
  const auto outcome = starter.startIn(tools, "install-to-palm.exe", {"record", record.string(), "train.pdb"});
  ASSERT_TRUE(outcome) << outcome.message;
  // The first line is folder_, the test's working folder, although the program lives in tools.
  EXPECT_EQ(readWhenThere(record), folder_.string() + "\ntrain.pdb\n");
}

TEST_F(InstallationFolder, ReportsAMissingOrUnsafeProgram) {
  DetachedProgramStarter starter;
  const auto missing = starter.start("trainer.exe");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.message.find("trainer"), std::string::npos);
  // Rejected for its parent step, although a launcher file exists in folder_.
  EXPECT_FALSE(starter.start("../launcher"));
  // Has an .exe name but plain text inside; a doubled extension is not stripped down to it.
  std::ofstream(folder_ / "notes.exe") << "not a program";
  EXPECT_FALSE(starter.start("notes.exe.exe"));
  EXPECT_FALSE(starter.start("notes"));  // exists, but cannot run
}
