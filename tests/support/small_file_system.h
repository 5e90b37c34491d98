// A real disk of a few kilobytes for a test to fill: a tmpfs mounted for
// the test program alone. A full disk is then met as the system meets it:
// the write that finds no room fails wherever it happens, also the last one
// a library held back in its buffer, which a stand-in failing inside the
// first write never shows.
//
// Mounting needs a mount namespace of the program's own, and a thread of
// the program cannot enter one alone, so a program that links this enters
// it as it starts, before any thread is made: as root a mount namespace;
// as an ordinary user a user namespace as well, which lets it mount. There
// it keeps its own user and group, and uses its namespace's rights for the
// mounts only, so the permissions of files hold for it as before. Mounts
// made there are seen by the program and the programs it starts, nowhere
// else, and go when the program ends.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zuv::test {

class SmallFileSystem {
public:
    // Mounts a tmpfs of `bytes` (rounded up to whole pages) on a new folder
    // in the temp folder; its root is the user's own, mode 0700. Throws
    // std::runtime_error saying why, where the program has no mounts of its
    // own or the mount fails: a test that needs a full disk fails then,
    // rather than pass without one.
    explicit SmallFileSystem(std::uintmax_t bytes);
    // Unmounts it and removes its folder, with whatever was left on it.
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Takes up the room with a filler file until `room` bytes are left for
    // other files (0: the disk is full). Throws std::runtime_error when the
    // room left is not that.
    void fillLeaving(std::uintmax_t room);
    // Removes the filler: the room is back.
    void makeRoom();
    // Mounts it again read-only, as a disk that may not be written: every
    // change of its files and folders fails with "Read-only file system".
    // Throws std::runtime_error when the mount fails.
    void makeReadOnly();
    // The bytes a new file can still take.
    std::uintmax_t room() const;

private:
    std::filesystem::path path_;
    std::filesystem::path filler_;
};

} // namespace zuv::test
