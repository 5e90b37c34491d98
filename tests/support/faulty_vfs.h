// A file layer for SQLite that stands over the system's own and counts the
// calls that change files (writes, syncs, truncations and deletions) and the
// locks taken for writing. At a chosen call it can make that call fail with
// an I/O error, fill the disk there, or kill the whole process there, the
// way a power cut or a crash would stop a copy. It can also run a step as a
// file is opened, to put something else in its place after the program
// checked it.
// Installed as the default, it serves every connection of the process.
#pragma once

#include <functional>
#include <string>

namespace zuv::test {

// WriteLock: taking the lock a write needs on a file, which every write
// transaction asks for, also one that changes nothing; it fails as a lock
// the system could not give. Not one of the calls that change files.
enum class FileCall { Write = 1, Sync = 2, Truncate = 4, Delete = 8, WriteLock = 16 };
inline constexpr int kEveryFileCall = 1 | 2 | 4 | 8;

// DiskFull: the call and every later one of the planned kinds fail as on a
// disk that has filled up (writes answer SQLITE_FULL, as the system's layer
// does when the disk has no room left).
enum class Fault { None, FailCall, DiskFull, KillProcess };

// Registers the layer as the default one (once per process).
void installFaultyFileLayer();

// From now on counts the calls of the kinds in `calls` (FileCall bits) and
// at the call numbered `at` (from 1) strikes with `fault`; the later calls
// run normally.
void planFault(int calls, int at, Fault fault);

// Calls counted since the last plan.
int countedCalls();

// Runs `step` once, as SQLite next resolves the name `file` to open it:
// after the program's own checks of that name, at the moment another
// program could put something else in its place.
void beforeOpening(const std::string& file, std::function<void()> step);

} // namespace zuv::test
