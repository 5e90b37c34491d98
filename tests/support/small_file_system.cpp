// The program's own mounts, and small disks made in them.
#include "tests/support/small_file_system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zuv::test {

namespace fs = std::filesystem;

namespace {

std::string systemSaid(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

bool writeWhole(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// The rights a user namespace gives its maker are kept in reserve, and
// only the one to mount is used, and only while mounting: with every right
// in use the files of the user's own would all be writable to it, and a
// test of a file it may not write would pass for the wrong reason.
bool useMountRight(bool inUse)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (__user_cap_data_struct& d : data)
        d.effective = 0;
    if (inUse)
        data[CAP_SYS_ADMIN / 32].effective = 1u << (CAP_SYS_ADMIN % 32);
    return ::syscall(SYS_capset, &header, data) == 0;
}

// The program's own mount namespace; empty when entered, else why not.
std::string enterOwnMounts()
{
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    const bool root = user == 0;
    if (::unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return systemSaid(root ? "unshare(CLONE_NEWNS)" : "unshare(CLONE_NEWUSER | CLONE_NEWNS)");
    if (!root) {
        // The user and group stay themselves inside; setgroups must be
        // refused before an unprivileged process may map its group.
        if (!writeWhole("/proc/self/setgroups", "deny") ||
            !writeWhole("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
            !writeWhole("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1"))
            return systemSaid("mapping the user into its namespace");
    }
    // Mounts made here must not reach the system's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return systemSaid("making the mounts private");
    if (!root && !useMountRight(false))
        return systemSaid("setting the namespace's rights aside");
    return {};
}

// Entered while the program starts, before main and so before any thread:
// a namespace cannot be entered by one thread of several.
struct OwnMounts {
    std::string failure = enterOwnMounts();
    bool root = ::geteuid() == 0;
};
const OwnMounts ownMounts;

// Runs a mount or unmount with the right to mount in use.
template <class Step>
int withMountRight(Step step)
{
    if (!ownMounts.root)
        useMountRight(true);
    const int result = step();
    const int error = errno;
    if (!ownMounts.root)
        useMountRight(false);
    errno = error;
    return result;
}

} // namespace

SmallFileSystem::SmallFileSystem(std::uintmax_t bytes)
{
    if (!ownMounts.failure.empty())
        throw std::runtime_error("This test program has no mounts of its own, so it cannot make a small disk (" +
                                 ownMounts.failure + ").");
    std::string pattern = (fs::temp_directory_path() / "small-disk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error(systemSaid("mkdtemp " + pattern));
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (withMountRight(
            [&] { return ::mount("tmpfs", pattern.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()); }) != 0) {
        const std::string why = systemSaid("mount -t tmpfs -o " + options + " tmpfs " + pattern);
        ::rmdir(pattern.c_str());
        throw std::runtime_error(why);
    }
    path_ = pattern;
    filler_ = path_ / ".filler";
}

SmallFileSystem::~SmallFileSystem()
{
    withMountRight([this] { return ::umount2(path_.c_str(), MNT_DETACH); });
    ::rmdir(path_.c_str());
}

std::uintmax_t SmallFileSystem::room() const
{
    struct statvfs room {};
    if (::statvfs(path_.c_str(), &room) != 0)
        throw std::runtime_error(systemSaid("statvfs " + path_.string()));
    return std::uintmax_t{room.f_bavail} * room.f_frsize;
}

void SmallFileSystem::fillLeaving(std::uintmax_t room)
{
    const std::uintmax_t free = this->room();
    if (room > free)
        throw std::runtime_error("The small disk has " + std::to_string(free) + " bytes left, not " +
                                 std::to_string(room) + ".");
    const int fd = ::open(filler_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error(systemSaid("open " + filler_.string()));
    const std::vector<char> block(4096, 'x');
    for (std::uintmax_t left = free - room; left > 0;) {
        const ssize_t written = ::write(fd, block.data(), std::min<std::uintmax_t>(left, block.size()));
        if (written <= 0)
            break;
        left -= static_cast<std::uintmax_t>(written);
    }
    ::close(fd);
    if (const std::uintmax_t left = this->room(); left != room)
        throw std::runtime_error("The small disk has " + std::to_string(left) + " bytes left after filling, not " +
                                 std::to_string(room) + ".");
}

void SmallFileSystem::makeRoom()
{
    std::error_code ignored;
    fs::remove(filler_, ignored);
}

void SmallFileSystem::makeReadOnly()
{
    if (withMountRight([this] {
            return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr);
        }) != 0)
        throw std::runtime_error(systemSaid("mount -o remount,ro " + path_.string()));
}

} // namespace zuv::test
