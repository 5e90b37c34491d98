// Waiting until a program the test started holds its lock: the moment a
// second program may be tried against it.
#pragma once

#include <QProcess>

#include <filesystem>

namespace zuv::test {

// True once the lock is held while the process runs (the test itself holds
// none); false after the tests' bound for an event, or when the process
// ends first.
bool WaitUntilLockHeldBy(QProcess& process, const std::filesystem::path& lockFile);

} // namespace zuv::test
