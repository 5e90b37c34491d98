// The handheld's files; see handheld_files.h.
#include "trainer/sheets/handheld_files.h"

#include "converter.h"
#include "platform/db/failure_cause.h"

#include <cstdint>
#include <system_error>

namespace zuv::sheets {

namespace fs = std::filesystem;

namespace {

// What the user is told first of a failed step on `file`: its cause in
// plain words, where the system's error says one, else `otherwise`.
std::string causeSentenceOr(const std::error_code& error, const fs::path& file, const std::string& otherwise)
{
    const std::string sentence = db::causeSentence(db::causeOfErrnoAt(error.value(), file), file.string());
    return sentence.empty() ? otherwise : sentence;
}

// A size in whole MiB, rounded up, so a file just over a limit never
// reads as the limit itself.
std::string mebibytes(std::uintmax_t bytes)
{
    constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;
    return std::to_string(bytes / kMebibyte + (bytes % kMebibyte != 0 ? 1 : 0)) + " MiB";
}

} // namespace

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

std::string RefusedBackupText(const fs::path& backup, std::string_view whatItIs, std::string_view whatToDo)
{
    return "The HotSync backup " + backup.string() + " " + std::string(whatItIs) +
           ".\r\nNothing was taken from it. Please " + std::string(whatToDo);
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
        return {false, "There is no HotSync backup " + backup.string() + ".", {}};
    // Something else in its place (a folder, a device) is no backup to
    // read, and reading a device might never end.
    if (!fs::is_regular_file(status))
        return {false,
                backup.string() + " is " + (fs::is_directory(status) ? "a folder" : "not a file") +
                    ", not a HotSync backup.",
                {}};
    // A file larger than the converter reads is refused before it is
    // copied: copying it would hold the screen for seconds and could fill
    // the work folder, only for the converter to refuse the copy.
    const std::uintmax_t size = fs::file_size(backup, ec);
    if (!ec && size > handheld::kMaxInputBytes)
        return {false,
                "The HotSync backup " + backup.string() + " is too large: " + mebibytes(size) + " (" +
                    std::to_string(size) + " bytes), more than the " + mebibytes(handheld::kMaxInputBytes) +
                    " ZUV reads from the handheld. It was not copied.",
                {}};
    // An empty backup holds no Palm database at all; said as such, not as
    // a file the converter finds damaged.
    if (!ec && size == 0)
        return {false, RefusedBackupText(backup, "is empty (0 bytes)"), {}, false, true};
    const fs::path copy = workFolder / HandheldFileName(file);
    fs::copy_file(backup, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        RemoveHandheldWorkCopy(file, workFolder);
        const std::string cannot = "The HotSync backup " + backup.string() + " cannot be copied: " + ec.message() + ".";
        // Only the copy's writing meets a disk without room.
        const db::FailureCause cause = db::causeOfErrnoAt(ec.value(), copy);
        if (cause == db::FailureCause::DiskFull || cause == db::FailureCause::NoNewFile)
            return {false, db::causeSentence(cause, copy.string()), cannot, true};
        return {false, cannot, {}};
    }
    return {true, {}, {}};
}

FileStep PlaceForInstall(const fs::path& installFolder, const std::vector<fs::path>& files)
{
    std::error_code ec;
    for (const fs::path& file : files) {
        const fs::path old = installFolder / file.filename();
        fs::remove(old, ec);
        if (ec)
            return {false,
                    causeSentenceOr(ec, old,
                                    "The old " + file.filename().string() + " in " + installFolder.string() +
                                        " cannot be removed."),
                    ec.message() + "."};
    }
    std::vector<fs::path> placed;
    for (const fs::path& file : files) {
        if (!fs::is_regular_file(file, ec))
            continue;
        const fs::path target = installFolder / file.filename();
        fs::copy_file(file, target, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            placed.push_back(target);
            for (const fs::path& taken : placed) {
                std::error_code ignored;
                fs::remove(taken, ignored);
            }
            const std::string cannot = file.filename().string() + " cannot be placed in " + installFolder.string();
            return {false, causeSentenceOr(ec, target, cannot + "."), cannot + ": " + ec.message() + "."};
        }
        placed.push_back(target);
    }
    return {true, {}, {}};
}

} // namespace zuv::sheets
