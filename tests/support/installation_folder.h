// A fresh installation-like folder for a test: a temporary folder holding the
// shipped databases built from data/ and the staged pictures and sounds, as
// a new installation has them. Each fixture gets its own copy, so tests may
// change the databases freely; the folder is removed at destruction.
#pragma once

#include <filesystem>
#include <string_view>

namespace zuv::test {

class InstallationFolder {
public:
    InstallationFolder();
    ~InstallationFolder();
    InstallationFolder(const InstallationFolder&) = delete;
    InstallationFolder& operator=(const InstallationFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file in the folder, e.g. file("temp.mdb").
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace zuv::test
