// The re-print tool's own copy of the last committed day. The tool shows
// the day that the main program committed to temp.mdb, and its sheets work
// their prescription out again as they open; they do that in this private
// copy in the work folder, so the re-print changes nothing that the next day
// of the main program reads. The copy is removed when the tool ends, and a
// copy that a run ended by a signal left is removed by the next run.
#pragma once

#include "platform/db/database.h"
#include "platform/system/run_file.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

namespace zuv::lastsheets {

// No day has been committed yet: nothing is wrong, there is only nothing to
// show.
class NoDirectionYet : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LastDayCopy {
public:
    // Copies temp.mdb of the installation folder. Throws NoDirectionYet when
    // temp.mdb holds no nutrition direction yet, and std::runtime_error,
    // with a sentence for the user, when there is no temp.mdb, it lacks what
    // every installation has, or the copy cannot be made.
    explicit LastDayCopy(const std::filesystem::path& installationFolder);
    ~LastDayCopy();
    LastDayCopy(const LastDayCopy&) = delete;
    LastDayCopy& operator=(const LastDayCopy&) = delete;

    const std::filesystem::path& path() const { return file_->path(); }

private:
    // Held for the run, and removed with it however it ends; the next run
    // removes one a signal left behind.
    std::unique_ptr<sys::RunFile> file_;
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
