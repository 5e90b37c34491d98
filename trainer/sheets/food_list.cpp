// The food list's period; see food_list.h.
#include "trainer/sheets/food_list.h"

#include "platform/db/criteria.h"

namespace zuv::sheets {

std::optional<std::string> FoodListCriteria(basic::Date today, int option)
{
    static constexpr int kDaysBack[] = {8, 32, 366, 5000};
    if (option < 0 || option > 3)
        return std::nullopt;
    return "Recent > " + db::criteriaDate(today - kDaysBack[option]);
}

} // namespace zuv::sheets
