// A file whose disk fills up while it is written.
#include "tests/support/full_disk_file.h"

#include <algorithm>
#include <cerrno>

namespace zuv::test {

qint64 FullDiskFile::writeData(const char* data, qint64 length)
{
    if (length <= room_) {
        const qint64 written = QSaveFile::writeData(data, length);
        room_ -= std::max<qint64>(written, 0);
        return written;
    }
    // What fits goes in, as on a disk; the rest does not.
    if (room_ > 0 && QSaveFile::writeData(data, room_) > 0)
        room_ = 0;
    errno = ENOSPC;
    setErrorString(QStringLiteral("No space left on device"));
    return -1;
}

} // namespace zuv::test
