// The re-print tool's own copy of the last committed day. The tool shows
// the day that the main program committed to temp.mdb, and its sheets work
// their prescription out again as they open; they do that in this private
// copy in the work folder, so the re-print changes nothing that the next day
// of the main program reads. The copy is removed when the tool ends.
#pragma once

#include <filesystem>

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
};

} // namespace zuv::lastsheets
