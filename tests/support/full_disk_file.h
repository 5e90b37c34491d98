// A file on a disk that has only so much room left: it opens as the file
// the printer writes a page into would, takes bytes until the room is used
// up, and then fails the write as the system does on a full disk
// ("No space left on device").
#pragma once

#include <QSaveFile>

namespace zuv::test {

class FullDiskFile final : public QSaveFile {
public:
    FullDiskFile(const QString& name, qint64 room) : QSaveFile(name), room_(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    qint64 room_;
};

} // namespace zuv::test
