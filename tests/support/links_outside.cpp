// Links into a folder outside the installation, and that folder's checksums.
#include "tests/support/links_outside.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <stdexcept>

namespace zuv::test {

namespace fs = std::filesystem;

LinksOutside::LinksOutside(const fs::path& database)
{
    QTemporaryDir folder;
    // Auto-removal is off so the folder outlives this local QTemporaryDir; the destructor removes
    // it instead.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the links' targets");
    // The folder's path is made canonical, so the path what() prints and the keys checksums()
    // returns lead through no link.
    path_ = fs::canonical(folder.path().toStdString());
    fs::copy_file(database, path_ / "keep.mdb");
    std::ofstream(path_ / "notes.txt") << "the user's own notes";
    fs::create_directory(path_ / "folder");
}

LinksOutside::~LinksOutside()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void LinksOutside::place(const LinkCase& c, const fs::path& installation) const
{
    const fs::path link = installation / c.place;
    // The installation's own file makes way for the link.
    fs::remove(link);
    switch (c.to) {
    case LinkTo::Database:
        fs::create_symlink(path_ / "keep.mdb", link);
        break;
    case LinkTo::Nothing:
        // The constructor never makes elsewhere.mdb, so this link leads to nothing.
        fs::create_symlink(path_ / "elsewhere.mdb", link);
        break;
    case LinkTo::Folder:
        // A folder target needs a directory link rather than a file link.
        fs::create_directory_symlink(path_ / "folder", link);
        break;
    }
}

std::string LinksOutside::what(const LinkCase& c) const
{
    switch (c.to) {
    case LinkTo::Database:
        return "a link to \"" + (path_ / "keep.mdb").string() + "\"";
    case LinkTo::Nothing:
        return "a link to nothing";
    case LinkTo::Folder:
        return "a link to a folder";
    }
    return {};
}

std::string LinksOutside::named(const LinkCase& c, const std::string& installation) const
{
    // For TempMdbLinkedToNothing and the installation "/i", this gives "\"temp.mdb\" in /i is a
    // link to nothing, not a file. ", ending in a space.
    return std::string("\"") + c.place + "\" in " + installation + " is " + what(c) + ", not a file. ";
}

std::map<fs::path, std::string> LinksOutside::checksums() const
{
    std::map<fs::path, std::string> sums;
    // The walk does not follow directory links. At construction it finds keep.mdb and notes.txt,
    // so a file written there later adds a key.
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        if (!entry.is_regular_file())
            continue;
        QFile file(QString::fromStdString(entry.path().string()));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + entry.path().string());
        sums[entry.path()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
    }
    return sums;
}

} // namespace zuv::test
