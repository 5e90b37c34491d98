// The record lock the suite's programs hold on the first byte of a file of
// theirs for as long as they run (the second-copy locks, a run's own work
// files). It is an open-file-description lock: the kernel lets go of it
// when the holder ends however it ends, a query from the holder's own
// process sees it too, and it does not pass to a program the holder starts.
#pragma once

#include <filesystem>

namespace zuv::sys {

// Takes the lock on the open file. False when another open file holds it;
// throws std::system_error when the lock cannot be asked for at all.
bool takeFirstByte(int fd);
// Whether another open file holds the lock, asked without taking it; throws
// std::system_error when it cannot be asked.
bool isFirstByteHeld(int fd);
// Opens a file that holds or may hold the lock as it stands in its folder:
// a symbolic link is not followed (nothing is made or locked wherever it
// leads), and a named pipe of that name does not hold the program up.
// -1, with errno set, when it cannot be opened.
int openLockable(const std::filesystem::path& file, int flags);
// Whether the open file is a plain file, the only kind the lock is trusted on.
bool isPlainFile(int fd);
// Whether the open file is still the one the folder names: one that is on
// its way out may have been removed since it was opened.
bool isStillNamed(int fd, const std::filesystem::path& file);

}  // namespace zuv::sys
