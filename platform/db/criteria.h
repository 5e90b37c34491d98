// Criteria strings, as the programs pass them to find and filter:
//   Tname = 'Squat'        ID = 5        [Bench Press(standard)] > 0
//   Recent > #12/01/2026#  Mname = 'Neck'    a <> 'x' AND NOT (b <= 2 OR c >= 3)
// The layer parses them itself and evaluates them over row values; nothing
// of a criteria string ever becomes SQL. Text compares ignore letter case.
//
// Grammar: OR of AND of [NOT] terms; a term is a comparison (= <> < <= > >=),
// "x [NOT] LIKE pattern" (* any run, ? one character, # one digit), "x IS
// [NOT] NULL", or a parenthesised criteria. Operands are field names (plain
// words or [bracketed]), 'text' or "text" (a doubled quote stands for one
// quote), numbers, #dates# (month-first m/d/yy, m/d/yyyy or yyyy/m/d), True,
// False and Null. Keywords ignore letter case.
#pragma once

#include "platform/basic/variant.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {

namespace detail {
struct CriteriaNode;
}

class Criteria {
public:
    // Throws DbError naming the problem for malformed criteria.
    static Criteria parse(std::string_view text);

    Criteria(Criteria&&) noexcept;
    Criteria& operator=(Criteria&&) noexcept;
    Criteria(const Criteria&) = delete;
    Criteria& operator=(const Criteria&) = delete;
    ~Criteria();

    const std::string& text() const { return text_; }

    // Every field name the criteria mentions, in order of appearance.
    std::vector<std::string> fieldNames() const;

    // Ties each field name to a column index; throws DbError for a name that
    // columnOf does not know. Must be called before matches().
    void bind(const std::function<std::optional<int>(std::string_view name)>& columnOf);

    // Whether a row satisfies the criteria; a comparison with Null is not
    // satisfied. Throws DbError when a value cannot be compared with its
    // operand (a number against a text that is not a number).
    bool matches(const std::function<basic::Variant(int column)>& valueOf) const;

private:
    Criteria(std::string text, std::unique_ptr<detail::CriteriaNode> root);

    std::string text_;
    std::unique_ptr<detail::CriteriaNode> root_;
};

// A text value written as a criteria literal: quoted, inner quotes doubled,
// so any name can be searched for ("O'Neil" -> "'O''Neil'").
std::string quoteCriteriaText(std::string_view value);

// A date written as a criteria literal, month first with all four digits of
// the year ("#03/02/2031#"), so it reads back in its own century.
std::string criteriaDate(basic::Date date);

} // namespace zuv::db
