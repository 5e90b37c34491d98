// The muscle priority: the selected muscle groups in the order of the
// stored query "q84" (their priority), shown with the names the screen
// uses ("Delts", "Frontal Calf"), and the list positions stored back as
// "Order" of "31". The rear deltoids are trained with the deltoids and are
// never listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

std::string PriorityListText(std::string_view rowName);
std::string RowNameOfListText(std::string_view listText);

// The list texts of the selected groups, first priority first. A Hit other
// than 0 or 1, or an Order that is no whole number, is refused (DbError
// naming it).
std::vector<std::string> ListedMuscles(db::Database& db);
// Order := list position (0 first) for each listed group; the rows not
// listed keep theirs.
void StorePriorityOrder(db::Database& db, const std::vector<std::string>& listTexts);

// The list after the item at `from` is taken out and put in at `to`.
void MoveListItem(std::vector<std::string>& items, int from, int to);

} // namespace zuv::setup
