// The handheld's files; see handheld_files.h.
#include "trainer/sheets/handheld_files.h"

#include <system_error>

namespace zuv::sheets {

namespace fs = std::filesystem;

std::string_view HandheldBaseName(HandheldFile file)
{
    return file == HandheldFile::Training ? "train" : "nutri";
}

std::string HandheldFileName(HandheldFile file)
{
    return std::string(HandheldBaseName(file)) + ".pdb";
}

fs::path HandheldBackupPath(const fs::path& backupFolder, HandheldFile file)
{
    return backupFolder / (std::string(HandheldBaseName(file)) + "_pdb.PDB");
}

void RemoveHandheldWorkCopy(HandheldFile file, const fs::path& workFolder)
{
    std::error_code ec;
    fs::remove(workFolder / HandheldFileName(file), ec);
}

FileStep CopyHandheldBackup(const fs::path& backupFolder, HandheldFile file, const fs::path& workFolder)
{
    RemoveHandheldWorkCopy(file, workFolder);
    const fs::path backup = HandheldBackupPath(backupFolder, file);
    std::error_code ec;
    const fs::file_status status = fs::status(backup, ec);
    if (!fs::exists(status))
        return {false, "There is no HotSync backup " + backup.string() + "."};
    // Something else in its place (a folder, a device) is no backup to
    // read, and reading a device might never end.
    if (!fs::is_regular_file(status))
        return {false, backup.string() + " is " + (fs::is_directory(status) ? "a folder" : "not a file") +
                           ", not a HotSync backup."};
    fs::copy_file(backup, workFolder / HandheldFileName(file), fs::copy_options::overwrite_existing, ec);
    if (ec) {
        RemoveHandheldWorkCopy(file, workFolder);
        return {false, "The HotSync backup " + backup.string() + " cannot be copied: " + ec.message() + "."};
    }
    return {true, {}};
}

FileStep PlaceForInstall(const fs::path& installFolder, const std::vector<fs::path>& files)
{
    std::error_code ec;
    for (const fs::path& file : files) {
        fs::remove(installFolder / file.filename(), ec);
        if (ec)
            return {false, "The old " + file.filename().string() + " in " + installFolder.string() +
                               " cannot be removed: " + ec.message() + "."};
    }
    for (const fs::path& file : files) {
        if (!fs::is_regular_file(file, ec))
            continue;
        fs::copy_file(file, installFolder / file.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec)
            return {false, file.filename().string() + " cannot be placed in " + installFolder.string() + ": " +
                               ec.message() + "."};
    }
    return {true, {}};
}

} // namespace zuv::sheets
