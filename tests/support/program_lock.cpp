// Waiting for another program's lock.
#include "tests/support/program_lock.h"

#include <QLockFile>

namespace zuv::test {

bool WaitUntilLockHeldBy(QProcess& process, const std::filesystem::path& lockFile)
{
    QLockFile lock(QString::fromStdString(lockFile.string()));
    for (int i = 0; i < 400 && process.state() != QProcess::NotRunning; ++i) {
        qint64 pid = 0;
        QString host, application;
        if (lock.getLockInfo(&pid, &host, &application) && pid == process.processId())
            return true;
        if (process.waitForFinished(25))
            return false;
    }
    return false;
}

} // namespace zuv::test
