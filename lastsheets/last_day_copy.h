// The re-print tool's own copy of the last committed day. The tool shows
// the day that the main program committed to temp.mdb, and its sheets work
// their prescription out again as they open; they do that in this private
// copy in the work folder, so the re-print changes nothing that the next day
// of the main program reads. The copy is removed when the tool ends.
#pragma once

#include "platform/db/database.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>

namespace zuv::lastsheets {

class LastDayCopy {
public:
    // Copies temp.mdb of the installation folder. Throws std::runtime_error,
    // with a sentence for the user, when there is no committed direction to
    // show (no temp.mdb, no work list or no nutrition direction) or the copy
    // cannot be made.
    explicit LastDayCopy(const std::filesystem::path& installationFolder);
    ~LastDayCopy();
    LastDayCopy(const LastDayCopy&) = delete;
    LastDayCopy& operator=(const LastDayCopy&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int endTicket_ = 0;
    // Open for the tool's life: the sheets open the copy again and again,
    // and while one connection stays open they share it instead of each
    // reading the schema anew.
    std::optional<db::Database> open_;
};

// Starts the copy on a thread of its own and returns at once: the copy is
// file work alone, so the tool makes it while it connects to the display and
// builds its window. The future's get() gives the copy or throws as
// LastDayCopy's constructor does.
std::future<std::unique_ptr<LastDayCopy>> StartLastDayCopy(std::filesystem::path installationFolder);

} // namespace zuv::lastsheets
