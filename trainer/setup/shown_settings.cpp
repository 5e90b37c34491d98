// Stored settings as the settings screens' controls show them.
#include "trainer/setup/shown_settings.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/recordset.h"

namespace zuv::setup {

std::string StoredBoxText(const db::Recordset& row, std::string_view field, int boxLength)
{
    const std::optional<double> number = db::numberIn(row, field);
    if (!number)
        return {};
    std::string text = basic::ShortestNumberText(*number);
    if (text.size() > std::size_t(boxLength) || text.find_first_not_of("0123456789.") != std::string::npos)
        db::refuseValue(row, field, row.field(field),
                        boxLength == 1
                            ? std::string("a single digit")
                            : "a number of at most " + std::to_string(boxLength) + " characters, digits and a point");
    return text;
}

bool StoredTick(const db::Recordset& row, std::string_view field)
{
    const basic::Variant flag = row.field(field);
    const std::optional<double> n = flag.optionalNumber();
    if (!n || !(*n == 0 || *n == 1))
        db::refuseValue(row, field, flag, "0 or 1");
    return *n == 1;
}

} // namespace zuv::setup
