// The pages of a printed training sheet; see sheet_pages.h.
#include "trainer/sheets/sheet_pages.h"

namespace zuv::sheets {

std::array<std::optional<int>, kFramesPerPage> PageRows(int rowCount, int page)
{
    std::array<std::optional<int>, kFramesPerPage> rows;
    // Page 2 starts at row 4, and any other page number reads as page 1. Frames past the last row
    // stay empty: six rows on page 2 fill frames 0 and 1.
    const int first = (page == 2 ? kFramesPerPage : 0);
    for (int frame = 0; frame < kFramesPerPage; ++frame) {
        const int row = first + frame;
        if (row >= rowCount)
            break;
        rows[std::size_t(frame)] = row;
    }
    return rows;
}

std::optional<int> PageAfterClick(std::string_view caption, const PageCaptions& captions)
{
    // Captions match exactly, case included.
    if (caption == captions.next)
        return 2;
    if (caption == captions.previous)
        return 1;
    return std::nullopt;
}

} // namespace zuv::sheets
