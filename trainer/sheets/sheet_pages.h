// The pages of a printed training sheet: which rows of the work list each
// page's four frames show, and what the page button says and does.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zuv::sheets {

inline constexpr int kFramesPerPage = 4;

// The rows of the work list (0 is its first row) that frames 0..3 show on
// page 1 or 2; rows from the ninth on are on no page.
std::array<std::optional<int>, kFramesPerPage> PageRows(int rowCount, int page);

// A second page exists only for more than four rows.
constexpr bool HasSecondPage(int rowCount)
{
    return rowCount > kFramesPerPage;
}

// The page button's captions: page 1 shown, page 2 shown, a one-page sheet.
struct PageCaptions {
    std::string_view next;
    std::string_view previous;
    std::string_view single;
};
inline constexpr PageCaptions kGymPageCaptions{"Next page", "Prev. page", "no next"};
inline constexpr PageCaptions kFloorlyPageCaptions{"Next Page", "Prev. Page", "NON"};
// The re-print tool's gym sheet says "NON" on one page, as its Floorly sheet does.
inline constexpr PageCaptions kReprintGymPageCaptions{"Next page", "Prev. page", "NON"};

// The page a click on the page button shows, by its caption; nothing for
// the one-page caption.
std::optional<int> PageAfterClick(std::string_view caption, const PageCaptions& captions);

} // namespace zuv::sheets
