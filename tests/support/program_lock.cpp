// Waiting for another program's lock.
#include "tests/support/program_lock.h"
#include "tests/support/event_bound.h"

#include "platform/system/single_instance.h"

namespace zuv::test {

bool WaitUntilLockHeldBy(QProcess& process, const std::filesystem::path& lockFile)
{
    const auto bound = std::chrono::steady_clock::now() + kEventBound;
    while (process.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < bound) {
        // The lock is named by the file's stem in its folder, so "/run/x/zuv.lock" is asked for as
        // "zuv" in "/run/x".
        if (sys::isLockHeldElsewhere(lockFile.stem().string(), lockFile.parent_path()))
            return true;
        // The 25 ms wait is the pause between polls; it returns true only when the process ended
        // before the lock was seen.
        if (process.waitForFinished(25))
            return false;
    }
    return false;
}

} // namespace zuv::test
