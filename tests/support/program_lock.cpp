// Waiting for another program's lock.
#include "tests/support/program_lock.h"

#include "platform/system/single_instance.h"

namespace zuv::test {

bool WaitUntilLockHeldBy(QProcess& process, const std::filesystem::path& lockFile)
{
    for (int i = 0; i < 400 && process.state() != QProcess::NotRunning; ++i) {
        if (sys::isLockHeldElsewhere(lockFile.stem().string(), lockFile.parent_path()))
            return true;
        if (process.waitForFinished(25))
            return false;
    }
    return false;
}

} // namespace zuv::test
