// Stored settings as the settings screens' controls show them.
#include "trainer/setup/shown_settings.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/recordset.h"

namespace zuv::setup {

namespace {

// The stored value of a field that holds one of a few whole numbers.
int16_t StoredChoice(const db::Recordset& row, std::string_view field, std::initializer_list<int16_t> values,
                     std::string_view expected)
{
    // A value counts only when it equals one of the listed numbers exactly; nothing stored, 0.5 or
    // 2 match none of them.
    const std::optional<double> n = db::numberIn(row, field);
    for (int16_t value : values)
        if (n && *n == value)
            return value;
    // Reached for every unmatched value, so "Can" holding 2 is named here instead of showing as
    // one of 0, 1 or 3.
    db::refuseValue(row, field, row.field(field), expected);
}

} // namespace

std::string StoredBoxText(const db::Recordset& row, std::string_view field, int boxLength)
{
    const std::optional<double> number = db::numberIn(row, field);
    // Nothing stored shows as an empty box, never as 0.
    if (!number)
        return {};
    std::string text = basic::ShortestNumberText(*number);
    // With boxLength 3, a stored 12.5 gives "12.5", four characters, and is refused; -1 is refused
    // for its minus sign.
    if (text.size() > std::size_t(boxLength) || text.find_first_not_of("0123456789.") != std::string::npos)
        db::refuseValue(row, field, row.field(field),
                        boxLength == 1
                            ? std::string("a single digit")
                            : "a number of at most " + std::to_string(boxLength) + " characters, digits and a point");
    return text;
}

bool StoredTick(const db::Recordset& row, std::string_view field)
{
    return StoredChoice(row, field, {0, 1}, "0 or 1") == 1;
}

int16_t StoredAvailability(const db::Recordset& row)
{
    return StoredChoice(row, "Can", {0, 1, 3}, "0, 1 or 3");
}

int16_t StoredInvolvement(const db::Recordset& row, int part)
{
    return StoredChoice(row, "m" + std::to_string(part), {0, 1, 4}, "0, 1 or 4");
}

} // namespace zuv::setup
