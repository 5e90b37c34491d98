// Reading a field that another program may have damaged: a number or date
// field holding a text that is neither (the layer hands such a text back as
// it is stored) is refused with a sentence that says where it sits, rather
// than failing later as a bare type mismatch.
#pragma once

#include "platform/basic/variant.h"
#include "platform/db/recordset.h"

#include <string>
#include <string_view>

namespace zuv::db {

// The field's value on the current row. Throws DbError naming `row` (for
// example "Row 3" or "The last row"), the table and the field when the
// value is of the wrong kind.
basic::Variant checkedField(const Recordset& rs, std::string_view field, const std::string& row);

// The sentence of that refusal; `expected` is what belongs ("a date").
[[noreturn]] void refuseValue(const std::string& row, std::string_view table, std::string_view field,
                              const basic::Variant& value, std::string_view expected);

} // namespace zuv::db
