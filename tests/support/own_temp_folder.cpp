// Every test program works in a temp folder of its own, made when its tests
// start, and fails when they leave anything there: what a test leaves in the
// user's temp folder piles up there run after run. Programs a test starts
// inherit the folder. The folder goes when the tests end, either way.
//
// Without a desktop session there is no runtime folder (XDG_RUNTIME_DIR),
// and Qt would make one in the temp folder and leave it: the program gets
// one of its own beside its temp folder, as a session would give it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class OwnTempFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zuv-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot make a temp folder " << pattern;
        root_ = pattern;
        ASSERT_EQ(::mkdir((root_ / "temp").c_str(), 0700), 0);
        ::setenv("TMPDIR", (root_ / "temp").c_str(), 1);
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            ASSERT_EQ(::mkdir((root_ / "runtime").c_str(), 0700), 0);
            ::setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
        }
    }
    void TearDown() override
    {
        if (root_.empty())
            return;
        std::string left;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "temp", error))
            left += "\n  " + entry.path().filename().string();
        EXPECT_EQ(left, "") << "The tests left this in the temp folder";
        fs::remove_all(root_, error);
    }

private:
    fs::path root_;
};

// Registered before the application object's environment (this object comes
// first on every test program's link line), so the folders are set before
// Qt starts, and checked once the application is gone.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new OwnTempFolder);

} // namespace
