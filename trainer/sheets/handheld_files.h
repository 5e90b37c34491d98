// The files that carry the day to the handheld and back. The export writes
// "train.pdb" and "nutri.pdb" into the private work folder and places them
// in the install folder the user chose, where the handheld software takes
// them from. The import copies the HotSync backups "train_pdb.PDB" and
// "nutri_pdb.PDB" from the backup folder into the work folder before the
// component reads them. Each step first removes what an earlier run left,
// so a file of another day is never taken for this one's.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::sheets {

enum class HandheldFile { Training, Nutrition };

// "train" or "nutri": the name of the handheld database and of its file.
std::string_view HandheldBaseName(HandheldFile file);
// "train.pdb" or "nutri.pdb".
std::string HandheldFileName(HandheldFile file);
// The HotSync backup in the backup folder: "train_pdb.PDB", "nutri_pdb.PDB".
std::filesystem::path HandheldBackupPath(const std::filesystem::path& backupFolder, HandheldFile file);

// What the user can do about a HotSync backup that holds nothing the
// import takes: the clause after "Please".
inline constexpr std::string_view kHotSyncAgain = "do HotSync again, or enter the results by hand.";

// How the user is told of a HotSync backup the import does not take: the
// backup and what it is (`whatItIs` follows its path: "is empty (0
// bytes)"), then that nothing was taken from it and what to do.
std::string RefusedBackupText(const std::filesystem::path& backup, std::string_view whatItIs,
                              std::string_view whatToDo = kHotSyncAgain);

struct FileStep {
    bool done = false;
    std::string message;       // why not, in a sentence for the user
    std::string detail;        // the system's words for it, where they add to the message
    bool noRoom = false;       // the cause is a disk without room: the same step succeeds once there is room
    bool saysWhatToDo = false; // the message ends with what to do; else the caller adds it
    explicit operator bool() const { return done; }
};

// Copies the HotSync backup into the work folder as "train.pdb" or
// "nutri.pdb". The earlier copy is removed first, also when the backup is
// missing, so the conversion that follows finds no file rather than a
// stale one. A backup larger than the converter reads, or an empty one
// (a HotSync that did not finish), is refused, naming its size, before
// anything is copied. A work folder without room for the
// copy is said first, naming the copy, never as a fault of the backup; no
// part of the copy stays.
FileStep CopyHandheldBackup(const std::filesystem::path& backupFolder, HandheldFile file,
                            const std::filesystem::path& workFolder);
// Removes the work folder's copy of the file.
void RemoveHandheldWorkCopy(HandheldFile file, const std::filesystem::path& workFolder);

// Places the written files in the install folder under their own names,
// all of them or none: the handheld software would send half a day, or an
// empty file, as the day. Earlier copies of every file named are removed
// first; a file that was not written (missing in the work folder) is not
// placed. Where a file cannot be placed, what it left and the files placed
// before it are taken out again, and the message says the cause first,
// naming the file in the install folder.
FileStep PlaceForInstall(const std::filesystem::path& installFolder, const std::vector<std::filesystem::path>& files);

} // namespace zuv::sheets
