// The work folder is made on demand and kept private.
#include "platform/system/work_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(WorkFolder, RefusesAFileInItsPlace) {
  std::ofstream(root_ / "file") << "x";
  use(root_ / "file");
  EXPECT_THROW(zuv::sys::ensureWorkFolder(), std::runtime_error);
}

// A home or cache folder reached through a link, or a work folder that is
// a link of the user's own: the folder is used by its real path, so the
// files made in it are opened with no link on the way.
TEST_F(WorkFolder, IsUsedByItsRealPathWhereALinkLeadsToIt) {
  fs::create_directories(root_ / "disk" / "home");
  fs::create_directory_symlink(root_ / "disk" / "home", root_ / "home");
  use(root_ / "home" / ".cache" / "zuv");
  EXPECT_EQ(zuv::sys::ensureWorkFolder(), root_ / "disk" / "home" / ".cache" / "zuv");

  fs::create_directory(root_ / "mine");
  fs::create_directory_symlink(root_ / "mine", root_ / "home" / "work");
  use(root_ / "home" / "work");
  const fs::path made = zuv::sys::ensureWorkFolder();
  EXPECT_EQ(made, root_ / "mine");
  EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_symlink(root_ / "disk" / "home" / "work"));
}

namespace {
struct ForeignLink {
  const char* name;
  bool linkIsTheirs;     // else the folder it leads to is
  const char* variable;  // the one that put the folder there
};
void PrintTo(const ForeignLink& c, std::ostream* os) { *os << c.name; }

class ForeignWorkFolderLink : public WorkFolder, public ::testing::WithParamInterface<ForeignLink> {};

// Someone who is neither this user nor the superuser.
constexpr uid_t kAnotherUser = 65534;
}  // namespace

// A link in the work folder's own place that someone else made, or that
// leads to someone else's folder, could send the suite's files wherever
// that one chose: it is refused, with the variable that moves the folder.
TEST_P(ForeignWorkFolderLink, IsRefusedNamingTheVariableToSet) {
  const ForeignLink& c = GetParam();
  const bool superuser = ::geteuid() == 0;
  if (c.linkIsTheirs && !superuser) GTEST_SKIP() << "only the superuser can give a link to another user";
  fs::create_directories(root_ / "runtime");
  fs::create_directory(root_ / "theirs");
  // Without the superuser's right to give it away, a folder of the system's
  // stands for another user's; this user could not make it private anyway.
  const fs::path target = c.linkIsTheirs || superuser ? root_ / "theirs" : fs::path("/");
  const fs::path link = root_ / "runtime" / "zuv";
  fs::create_directory_symlink(target, link);
  if (superuser) {
    ASSERT_EQ(c.linkIsTheirs ? ::lchown(link.c_str(), kAnotherUser, kAnotherUser)
                             : ::chown(target.c_str(), kAnotherUser, kAnotherUser),
              0);
  }
  const fs::perms before = fs::status(target).permissions();
  const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
  const std::string keptRuntime = oldRuntime == nullptr ? "" : oldRuntime;
  if (std::string(c.variable) == "ZUV_WORK_DIR") {
    use(link);
  } else {
    setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
  }
  std::string refusal;
  try {
    zuv::sys::ensureWorkFolder();
  } catch (const std::runtime_error& e) {
    refusal = e.what();
  }
  if (oldRuntime != nullptr) setenv("XDG_RUNTIME_DIR", keptRuntime.c_str(), 1);
  EXPECT_NE(refusal.find("The work folder " + link.string() + " is a link that another user made"), std::string::npos)
      << refusal;
  EXPECT_NE(refusal.find(std::string("Please set ") + c.variable + " to a folder of your own."), std::string::npos)
      << refusal;
  EXPECT_EQ(fs::status(target).permissions(), before) << "the folder it leads to was not made private";
  fs::remove(link);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForeignWorkFolderLink,
                         ::testing::Values(ForeignLink{"TheirLinkByTheVariable", true, "ZUV_WORK_DIR"},
                                           ForeignLink{"LinkToTheirFolderByTheVariable", false, "ZUV_WORK_DIR"},
                                           ForeignLink{"TheirLinkInTheRuntimeFolder", true, "XDG_RUNTIME_DIR"},
                                           ForeignLink{"LinkToTheirFolderInTheRuntimeFolder", false,
                                                       "XDG_RUNTIME_DIR"}),
                         [](const ::testing::TestParamInfo<ForeignLink>& info) { return info.param.name; });
