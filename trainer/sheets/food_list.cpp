// The food list's period; see food_list.h.
#include "trainer/sheets/food_list.h"

#include <cstdio>

namespace zuv::sheets {

std::optional<std::string> FoodListCriteria(basic::Date today, int option)
{
    static constexpr int kDaysBack[] = {8, 32, 366, 5000};
    if (option < 0 || option > 3)
        return std::nullopt;
    const basic::Date cutOff = today - kDaysBack[option];
    char text[32];
    std::snprintf(text, sizeof text, "Recent > # %02d/%02d/%02d#", basic::Month(cutOff), basic::Day(cutOff),
                  basic::Year(cutOff) % 100);
    return std::string(text);
}

} // namespace zuv::sheets
