// Makes the installation-like folder of a test from the stage the build
// fills (databases from data/, pictures, sounds).
#include "installation_folder.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zuv::test {

namespace {

std::filesystem::path freshFolder()
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("zuv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                                 std::to_string(random() % 100000));
        if (std::filesystem::create_directory(candidate))
            return candidate;
    }
    throw std::runtime_error("cannot make a temporary installation folder");
}

} // namespace

InstallationFolder::InstallationFolder() : path_(freshFolder())
{
    const std::filesystem::path stage = ZUV_STAGE_DIR;
    // Half-built databases (".part") are the data build's, not shipped content.
    for (const auto& entry : std::filesystem::directory_iterator(stage)) {
        if (entry.path().extension() != ".part")
            std::filesystem::copy(entry.path(), path_ / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    }
}

InstallationFolder::~InstallationFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace zuv::test
