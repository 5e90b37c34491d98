// The work folder is made on demand and kept private.
#include "platform/system/work_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
class WorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = fs::path(dir_.path().toStdString());
  }
  void TearDown() override { unsetenv("ZUV_WORK_DIR"); }
  void use(const fs::path& p) { setenv("ZUV_WORK_DIR", p.c_str(), 1); }

  QTemporaryDir dir_;
  fs::path root_;
};
}  // namespace

TEST_F(WorkFolder, IsMadeOnDemandReadableByItsOwnerOnly) {
  use(root_ / "a" / "work");
  const fs::path made = zuv::sys::ensureWorkFolder();
  EXPECT_EQ(made, root_ / "a" / "work");
  EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WorkFolder, AnOpenExistingFolderIsMadePrivate) {
  fs::create_directory(root_ / "open");
  fs::permissions(root_ / "open", fs::perms::all);
  use(root_ / "open");
  zuv::sys::ensureWorkFolder();
  EXPECT_EQ(fs::status(root_ / "open").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WorkFolder, RefusesALinkOrAFileInItsPlace) {
  fs::create_directory(root_ / "elsewhere");
  fs::create_directory_symlink(root_ / "elsewhere", root_ / "link");
  use(root_ / "link");
  EXPECT_THROW(zuv::sys::ensureWorkFolder(), std::runtime_error);
  std::ofstream(root_ / "file") << "x";
  use(root_ / "file");
  EXPECT_THROW(zuv::sys::ensureWorkFolder(), std::runtime_error);
}
