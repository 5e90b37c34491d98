// Making, locking, placing and clearing away a run's temporary output file.
//
// Leftovers are cleared by the next run rather than by a signal handler of
// the run that leaves them: the caller stops a run that overruns its time
// with SIGKILL, which no handler sees, and a handler would have to share
// the file's name with the run's own code at any moment it is changed. A
// lock, which the system drops whatever ends a process, tells the file of
// a live run from a leftover: a run takes it on its file right after
// making the file and keeps it until the file has the output's name. The
// moment between making and locking is covered by a lock on the folder,
// which a run holds while it clears leftovers and makes its file, so two
// runs at once never take each other's file for a leftover.
#include "temporary_output.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zuv::handheld {

namespace fs = std::filesystem;

namespace {

// mkstemp's six letters or digits.
constexpr std::size_t kSuffixLength = 6;

bool isSuffixCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string prefixOf(const std::string& outputName)
{
    return "." + outputName + ".dbtext-";
}

// The folder's lock, held while a run clears leftovers and makes its own
// file. Runs hold it for moments without waiting on anything, but the wait
// for it is bounded all the same, so that a run stopped while holding it
// never holds up another: that one then goes on without clearing.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : m_fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        constexpr int kTries = 200;
        constexpr useconds_t kPause = 10000;
        for (int tries = 0; m_fd >= 0 && tries < kTries; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if (errno != EWOULDBLOCK)
                return; // no locks on this file system: nothing is cleared
            ::usleep(kPause);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return m_held; }
    int descriptor() const { return m_fd; }

private:
    int m_fd;
    bool m_held = false;
};

// Removes the file `name` of the folder when it is a leftover: a regular
// file of this user that no live run holds locked, still under that name.
void removeIfLeftover(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

void removeLeftovers(const FolderLock& folder, const std::string& outputName)
{
    const int listed = ::dup(folder.descriptor());
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryNameOf(entry->d_name, outputName))
            removeIfLeftover(folder.descriptor(), entry->d_name);
    }
    ::closedir(entries);
}

} // namespace

bool isTemporaryNameOf(const std::string& name, const std::string& outputName)
{
    const std::string prefix = prefixOf(outputName);
    if (name.size() != prefix.size() + kSuffixLength || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (!isSuffixCharacter(name[i]))
            return false;
    }
    return true;
}

TemporaryOutput::TemporaryOutput(const fs::path& target) : m_target(target)
{
    const std::string outputName = target.filename().string();
    FolderLock folder(target.parent_path());
    if (folder.held())
        removeLeftovers(folder, outputName);
    std::string pattern = (target.parent_path() / (prefixOf(outputName) + std::string(kSuffixLength, 'X'))).string();
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a file beside " + target.string());
    m_path = pattern;
    // Where the file system keeps no locks, no run clears anything either.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

TemporaryOutput::~TemporaryOutput()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    ::close(m_fd);
}

bool TemporaryOutput::replaceTarget()
{
    if (::rename(m_path.c_str(), m_target.c_str()) != 0)
        return false;
    m_path.clear();
    return true;
}

} // namespace zuv::handheld
