// The file a converter run writes beside its output, named "." + the
// output's name + ".dbtext-" + six letters or digits, until it is whole and
// takes the output's name. A run ended by a signal cannot remove it
// (SIGKILL, which a waiting caller sends on a time limit, cannot be
// caught), so each run first removes the files of its output's pattern
// that no live run holds. The pattern names the converter, so a temporary
// file of another tool beside the output (rsync's ".NAME.XXXXXX", say) is
// never taken for one of its own. A run holds its file by a lock for as long as the file carries the
// temporary name, which tells a leftover from the file of a run going on.
#pragma once

#include <filesystem>
#include <string>

namespace zuv::handheld {

class TemporaryOutput {
public:
    // Removes the leftovers beside `target`, then makes and locks the new
    // file. Throws std::system_error when the file cannot be made.
    explicit TemporaryOutput(const std::filesystem::path& target);
    // Removes the file unless it has taken the output's name.
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    // The open file, for writing; the object keeps owning it.
    int descriptor() const { return m_fd; }
    const std::string& path() const { return m_path; }

    // Gives the written file the output's name, with the lock still held
    // so no other run can take it for a leftover meanwhile. False when the
    // rename fails; the file is then removed with this object.
    bool replaceTarget();

private:
    std::filesystem::path m_target;
    std::string m_path;
    int m_fd = -1;
};

// Whether `name` is of the pattern of temporary files beside an output
// named `outputName`.
bool isTemporaryNameOf(const std::string& name, const std::string& outputName);

} // namespace zuv::handheld
