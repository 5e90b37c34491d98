// Parser and evaluator of criteria strings. A small recursive-descent parser
// builds a tree; evaluation uses three-valued logic (a comparison with Null
// is unknown, and unknown rows never match), as the engine's did.
#include "platform/db/criteria.h"

#include "platform/basic/letter_case.h"
#include "platform/db/db_error.h"

#include <cstdio>
#include <cstring>

namespace zuv::db {

namespace detail {

// Node kinds of the parse tree. Or, And, Compare and Like use left and right; Not, IsNull and
// Truth use only left; Field and Literal are leaves read by Evaluator::operand.
enum class NodeKind { Or, And, Not, Compare, Like, IsNull, Truth, Field, Literal };
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// One tree node. op is used only by Compare, negated only by Like and IsNull, fieldName and column
// only by Field, and literal only by Literal; column stays -1 until bindNames sets it.
struct CriteriaNode {
    NodeKind kind;
    CompareOp op = CompareOp::Equal;
    bool negated = false;
    std::unique_ptr<CriteriaNode> left, right;
    std::string fieldName;
    int column = -1;
    basic::Variant literal;
};

} // namespace detail

namespace {

using detail::CompareOp;
using detail::CriteriaNode;
using detail::NodeKind;

// Result of evaluating a node; Unknown starts at Null operands and spreads through And, Or and
// Not.
enum class Tri { False, True, Unknown };

enum class TokenKind { End, Name, Text, Number, Date, Operator, LeftParen, RightParen, Minus, Dot, Keyword };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // name, text value, operator, upper-case keyword
    basic::Variant value;
    // One-based byte offset of the token's first character, reported by Lexer::fail; for End it is
    // one past the last character.
    size_t position = 0;
};

// Names, numbers and keywords by ASCII rules: a criteria string means the
// same on every desktop. Any byte of a UTF-8 letter is part of a name.
bool isNameStart(unsigned char c)
{
    // Bytes 0x80 and above count as name characters, so a name with non-ASCII letters lexes as one
    // Name token without being decoded.
    return basic::IsAsciiLetter(static_cast<char>(c)) || c == '_' || c >= 0x80;
}
bool isNameChar(unsigned char c)
{
    return isNameStart(c) || basic::IsAsciiDigit(static_cast<char>(c));
}
// Bounds-checked, so callers may probe one past the end, as the ".5" test does with pos_ + 1.
bool isDigit(size_t at, std::string_view text)
{
    return at < text.size() && basic::IsAsciiDigit(text[at]);
}

// Produces one token per next() call, skipping blanks first; an unrecognised character or an
// unclosed bracket, quote or # throws DbError through fail.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token next()
    {
        while (pos_ < text_.size() && basic::IsAsciiBlank(text_[pos_]))
            ++pos_;
        Token token;
        token.position = pos_ + 1;
        if (pos_ >= text_.size())
            return token;
        const unsigned char c = static_cast<unsigned char>(text_[pos_]);
        if (c == '[') {
            // A bracketed name takes everything up to the first ']' verbatim, spaces and
            // parentheses included; it is never checked against the keywords, so [Not] names a
            // field.
            const size_t close = text_.find(']', pos_ + 1);
            if (close == std::string_view::npos)
                fail("a bracketed name is not closed", token.position);
            token.kind = TokenKind::Name;
            token.text = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
            if (token.text.empty())
                fail("an empty bracketed name", token.position);
            pos_ = close + 1;
        } else if (c == '\'' || c == '"') {
            token.kind = TokenKind::Text;
            ++pos_;
            // A quote of the opening kind ends the text unless it is doubled, so 'It''s' yields
            // It's, while the other quote kind is ordinary text, as in "it's".
            for (;;) {
                if (pos_ >= text_.size())
                    fail("a text value is not closed", token.position);
                if (static_cast<unsigned char>(text_[pos_]) == c) {
                    if (pos_ + 1 < text_.size() && static_cast<unsigned char>(text_[pos_ + 1]) == c) {
                        token.text += static_cast<char>(c);
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                token.text += text_[pos_++];
            }
            token.value = basic::Variant(token.text);
        } else if (c == '#') {
            const size_t close = text_.find('#', pos_ + 1);
            if (close == std::string_view::npos)
                fail("a #date# is not closed", token.position);
            // Only the text between the # signs goes to ParseDateText; a failed parse throws
            // instead of producing a Date token.
            const auto date = basic::ParseDateText(text_.substr(pos_ + 1, close - pos_ - 1));
            if (!date)
                fail("not a valid date between # signs", token.position);
            token.kind = TokenKind::Date;
            token.value = basic::Variant(*date);
            pos_ = close + 1;
        } else if (isDigit(pos_, text_) || (c == '.' && isDigit(pos_ + 1, text_))) {
            const size_t start = pos_;
            // Digits and dots are gathered loosely; "1.2.3" is collected whole and then left for
            // ParseFiniteNumber to accept or refuse.
            while (isDigit(pos_, text_) || (pos_ < text_.size() && text_[pos_] == '.'))
                ++pos_;
            // An exponent is taken only when digits follow its optional sign; in "1e" the 'e' is
            // left unconsumed and then rejected as a name character touching the number.
            if (pos_ < text_.size() && (text_[pos_] == 'E' || text_[pos_] == 'e')) {
                size_t p = pos_ + 1;
                if (p < text_.size() && (text_[p] == '+' || text_[p] == '-'))
                    ++p;
                if (isDigit(p, text_)) {
                    pos_ = p;
                    while (isDigit(pos_, text_))
                        ++pos_;
                }
            }
            const auto number = basic::ParseFiniteNumber(text_.substr(start, pos_ - start));
            // A name character right after the number makes it invalid, so "12abc" fails instead
            // of splitting into a number and a name.
            if (!number || (pos_ < text_.size() && isNameChar(static_cast<unsigned char>(text_[pos_]))))
                fail("not a valid number", token.position);
            token.kind = TokenKind::Number;
            token.value = basic::Variant(*number);
        } else if (isNameStart(c)) {
            const size_t start = pos_;
            while (pos_ < text_.size() && isNameChar(static_cast<unsigned char>(text_[pos_])))
                ++pos_;
            token.text = std::string(text_.substr(start, pos_ - start));
            static constexpr const char* keywords[] = {"AND", "OR", "NOT", "LIKE", "IS", "NULL", "TRUE", "FALSE"};
            // Keywords match in any letter case and are stored upper-cased, so "and" and "And"
            // both give Keyword "AND"; other words keep their own spelling.
            const std::string word = basic::UpperAscii(token.text);
            token.kind = TokenKind::Name;
            for (const char* keyword : keywords) {
                if (word == keyword) {
                    token.kind = TokenKind::Keyword;
                    token.text = word;
                }
            }
        } else if (c == '(' || c == ')') {
            token.kind = c == '(' ? TokenKind::LeftParen : TokenKind::RightParen;
            ++pos_;
        } else if (c == '-') {
            token.kind = TokenKind::Minus;
            ++pos_;
        } else if (c == '.') {
            token.kind = TokenKind::Dot;
            ++pos_;
        } else if (c == '=' || c == '<' || c == '>') {
            token.kind = TokenKind::Operator;
            token.text = std::string(1, static_cast<char>(c));
            ++pos_;
            // Two-character operators are "<=", "<>" and ">="; "=" never takes a partner, and "><"
            // stays as ">" followed by "<".
            if (pos_ < text_.size() && c != '=' && (text_[pos_] == '=' || (c == '<' && text_[pos_] == '>')))
                token.text += text_[pos_++];
        } else {
            fail(std::string("unexpected character '") + static_cast<char>(c) + "'", token.position);
        }
        return token;
    }

    // Throws DbError quoting the whole criteria and the one-based position; it never returns, so
    // callers need no value after it.
    [[noreturn]] void fail(const std::string& what, size_t position) const
    {
        throw DbError("Syntax error in criteria \"" + std::string(text_) + "\": " + what + " at character " +
                      std::to_string(position) + ".");
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Recursive descent with one token of lookahead in token_. Each parse method starts on its first
// token and leaves token_ on the first token it did not consume. Precedence from loosest is OR,
// AND, NOT, then one predicate.
class Parser {
public:
    // The constructor reads the first token, so a lexing error there is thrown from construction.
    explicit Parser(std::string_view text) : lexer_(text) { advance(); }

    std::unique_ptr<CriteriaNode> parseAll()
    {
        // Blank input yields End at once and is refused here, rather than later as a missing
        // value.
        if (token_.kind == TokenKind::End)
            lexer_.fail("the criteria are empty", token_.position);
        auto root = parseOr();
        // Leftover tokens mean only part of the text parsed: "a = 1 = 2" stops after "a = 1" and
        // fails here at the second '='.
        if (token_.kind != TokenKind::End)
            lexer_.fail("unexpected text", token_.position);
        return root;
    }

private:
    // Deep nesting is refused rather than allowed to exhaust the stack.
    struct Nesting {
        // The counter rises on entry and the destructor lowers it, also when a DbError unwinds.
        // Only NOT and parentheses count, since AND and OR chains loop instead of recursing; with
        // kMaxDepth 100, the 101st nested level fails.
        explicit Nesting(Parser& parser) : parser_(parser)
        {
            if (++parser_.depth_ > kMaxDepth)
                parser_.lexer_.fail("too deeply nested", parser_.token_.position);
        }
        ~Nesting() { --parser_.depth_; }
        Parser& parser_;
    };
    static constexpr int kMaxDepth = 100;

    void advance() { token_ = lexer_.next(); }
    bool isKeyword(const char* word) const { return token_.kind == TokenKind::Keyword && token_.text == word; }

    static std::unique_ptr<CriteriaNode> node(NodeKind kind)
    {
        auto n = std::make_unique<CriteriaNode>();
        n->kind = kind;
        return n;
    }

    // OR chains build left-leaning trees: "a OR b OR c" becomes Or(Or(a, b), c).
    std::unique_ptr<CriteriaNode> parseOr()
    {
        auto left = parseAnd();
        while (isKeyword("OR")) {
            advance();
            auto n = node(NodeKind::Or);
            n->left = std::move(left);
            n->right = parseAnd();
            left = std::move(n);
        }
        return left;
    }

    // Same shape as parseOr one level tighter, so "a OR b AND c" groups as a OR (b AND c).
    std::unique_ptr<CriteriaNode> parseAnd()
    {
        auto left = parseNot();
        while (isKeyword("AND")) {
            advance();
            auto n = node(NodeKind::And);
            n->left = std::move(left);
            n->right = parseNot();
            left = std::move(n);
        }
        return left;
    }

    // NOT stacks recursively, so "NOT NOT x" gives Not(Not(x)); the guard is taken after the
    // keyword is consumed, so a depth error points at the following token.
    std::unique_ptr<CriteriaNode> parseNot()
    {
        if (isKeyword("NOT")) {
            advance();
            auto n = node(NodeKind::Not);
            Nesting nesting(*this);
            n->left = parseNot();
            return n;
        }
        return parsePredicate();
    }

    std::unique_ptr<CriteriaNode> parsePredicate()
    {
        // A parenthesised criteria returns its inner tree directly, with no node of its own.
        if (token_.kind == TokenKind::LeftParen) {
            advance();
            Nesting nesting(*this);
            auto inner = parseOr();
            if (token_.kind != TokenKind::RightParen)
                lexer_.fail("a closing parenthesis is missing", token_.position);
            advance();
            return inner;
        }
        auto left = parseOperand();
        // The right side of a comparison is a single operand, so comparisons do not chain.
        if (token_.kind == TokenKind::Operator) {
            static constexpr std::pair<const char*, CompareOp> ops[] = {
                {"=", CompareOp::Equal},      {"<>", CompareOp::NotEqual}, {"<", CompareOp::Less},
                {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual}};
            auto n = node(NodeKind::Compare);
            bool known = false;
            for (const auto& [text, op] : ops) {
                if (token_.text == text) {
                    n->op = op;
                    known = true;
                }
            }
            if (!known)
                lexer_.fail("unknown operator " + token_.text, token_.position);
            advance();
            n->left = std::move(left);
            n->right = parseOperand();
            return n;
        }
        // "x NOT LIKE p" is the only form in which NOT follows an operand; "x NOT = 1" fails here.
        bool negated = false;
        if (isKeyword("NOT")) {
            negated = true;
            advance();
            if (!isKeyword("LIKE"))
                lexer_.fail("LIKE expected after NOT", token_.position);
        }
        if (isKeyword("LIKE")) {
            advance();
            auto n = node(NodeKind::Like);
            n->negated = negated;
            n->left = std::move(left);
            n->right = parseOperand();
            return n;
        }
        // IS NULL takes no right operand; "x IS NOT NULL" sets negated.
        if (isKeyword("IS")) {
            advance();
            auto n = node(NodeKind::IsNull);
            if (isKeyword("NOT")) {
                n->negated = true;
                advance();
            }
            if (!isKeyword("NULL"))
                lexer_.fail("NULL expected after IS", token_.position);
            advance();
            n->left = std::move(left);
            return n;
        }
        // A bare operand, such as a field or True, is tested for truth when evaluated.
        auto n = node(NodeKind::Truth);
        n->left = std::move(left);
        return n;
    }

    // Consumes one operand, including any qualifiers or a leading minus, and ends by advancing
    // past its last token.
    std::unique_ptr<CriteriaNode> parseOperand()
    {
        if (token_.kind == TokenKind::Name) {
            auto n = node(NodeKind::Field);
            n->fieldName = token_.text;
            advance();
            // A qualified name (table.field) names the field.
            while (token_.kind == TokenKind::Dot) {
                advance();
                if (token_.kind != TokenKind::Name)
                    lexer_.fail("a field name is missing after '.'", token_.position);
                n->fieldName = token_.text;
                advance();
            }
            return n;
        }
        auto n = node(NodeKind::Literal);
        if (token_.kind == TokenKind::Minus) {
            advance();
            if (token_.kind != TokenKind::Number)
                lexer_.fail("a number is missing after '-'", token_.position);
            n->literal = basic::Variant(-token_.value.toDouble());
        } else if (token_.kind == TokenKind::Text || token_.kind == TokenKind::Number ||
                   token_.kind == TokenKind::Date) {
            n->literal = token_.value;
        } else if (isKeyword("TRUE") || isKeyword("FALSE")) {
            // The lexer upper-cases keyword text, so comparing with "TRUE" covers true and True
            // alike.
            n->literal = basic::Variant(token_.text == "TRUE");
        } else if (isKeyword("NULL")) {
            n->literal = basic::Variant::null();
        } else {
            lexer_.fail(token_.kind == TokenKind::End ? "a value is missing at the end"
                                                      : "a field name or value expected",
                        token_.position);
        }
        advance();
        return n;
    }

    Lexer lexer_;
    Token token_;
    int depth_ = 0;
};

// LIKE patterns: * any run, ? one character, # one digit, [abc] [a-z] [!abc]
// one character of (or not of) a set; letter case ignored.
std::u32string codePoints(std::string_view s)
{
    // Decodes UTF-8 by its lead byte into code points and lowers ASCII letters only; bytes C3 A9
    // give U+00E9, which stays as it is. A sequence cut short by the end of the string keeps the
    // bits read so far. LIKE ignores case because both text and pattern pass through here.
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        ++i;
        for (; extra > 0 && i < s.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out += cp < 0x80 ? static_cast<char32_t>(basic::LowerAscii(static_cast<char>(cp))) : cp;
    }
    return out;
}

// Reports whether text from index t matches pattern from index p. Each text character consumes one
// pattern item, and recursion happens only at '*'. A match needs both text and pattern to end
// together.
bool likeMatch(const std::u32string& text, size_t t, const std::u32string& pattern, size_t p)
{
    while (p < pattern.size()) {
        const char32_t pc = pattern[p];
        if (pc == '*') {
            // Consecutive stars act as one, and a trailing star matches whatever remains,
            // including nothing.
            while (p < pattern.size() && pattern[p] == '*')
                ++p;
            if (p == pattern.size())
                return true;
            // Each split point from t onwards is tried in turn; 'Bench Press' LIKE '*press'
            // succeeds at k = 6.
            for (size_t k = t; k <= text.size(); ++k) {
                if (likeMatch(text, k, pattern, p))
                    return true;
            }
            return false;
        }
        // Every item other than '*' needs one text character, so a text that runs out first fails
        // before an unclosed '[' is noticed.
        if (t >= text.size())
            return false;
        if (pc == '?') {
            ++p;
        } else if (pc == '#') {
            // '#' accepts only the ASCII digits 0 to 9.
            if (text[t] < '0' || text[t] > '9')
                return false;
            ++p;
        } else if (pc == '[') {
            // The set ends at the first ']', so ']' cannot be a member; a '!' right after '['
            // negates the set.
            size_t close = pattern.find(']', p + 1);
            if (close == std::u32string::npos)
                throw DbError("Invalid pattern string in criteria: a [ is not closed.");
            size_t q = p + 1;
            const bool negate = q < close && pattern[q] == '!';
            if (negate)
                ++q;
            bool found = false;
            for (; q < close; ++q) {
                // Ranges compare code points inclusively; in "[a-]" the '-' is a plain member,
                // because a range needs a character after the dash before ']'. Since both strings
                // were lowered, [A-Z] acts as [a-z].
                if (q + 2 < close && pattern[q + 1] == '-') {
                    found = found || (text[t] >= pattern[q] && text[t] <= pattern[q + 2]);
                    q += 2;
                } else {
                    found = found || text[t] == pattern[q];
                }
            }
            // The character fails when its membership equals the negation flag: absent from a
            // plain set, or present in a [!...] set.
            if (found == negate)
                return false;
            p = close + 1;
        } else {
            if (text[t] != pc)
                return false;
            ++p;
        }
        ++t;
    }
    return t == text.size();
}

// Walks a bound tree for one row and reads field values through valueOf_ by column index. It holds
// the function by reference, so it must not outlive the call that creates it.
class Evaluator {
public:
    explicit Evaluator(const std::function<basic::Variant(int)>& valueOf) : valueOf_(valueOf) {}

    Tri eval(const CriteriaNode& n) const
    {
        switch (n.kind) {
        // True if either side is True; otherwise Unknown if either side is Unknown, else False.
        // The right side is skipped once the left is True.
        case NodeKind::Or: {
            const Tri a = eval(*n.left);
            if (a == Tri::True)
                return a;
            const Tri b = eval(*n.right);
            return b == Tri::True ? b : (a == Tri::Unknown || b == Tri::Unknown ? Tri::Unknown : Tri::False);
        }
        // Mirrors Or: False wins, then Unknown, then True, and the right side is skipped when the
        // left is False.
        case NodeKind::And: {
            const Tri a = eval(*n.left);
            if (a == Tri::False)
                return a;
            const Tri b = eval(*n.right);
            return b == Tri::False ? b : (a == Tri::Unknown || b == Tri::Unknown ? Tri::Unknown : Tri::True);
        }
        case NodeKind::Not: {
            const Tri a = eval(*n.left);
            return a == Tri::Unknown ? a : (a == Tri::True ? Tri::False : Tri::True);
        }
        case NodeKind::Compare:
            return compare(n);
        case NodeKind::Like: {
            const basic::Variant text = operand(*n.left);
            const basic::Variant pattern = operand(*n.right);
            // A Null on either side leaves LIKE unknown, so NOT LIKE does not match a Null either;
            // otherwise both values are turned to text.
            if (text.isNull() || pattern.isNull())
                return Tri::Unknown;
            const bool match = likeMatch(codePoints(text.toString()), 0, codePoints(pattern.toString()), 0);
            return match != n.negated ? Tri::True : Tri::False;
        }
        case NodeKind::IsNull:
            // IS NULL is always True or False, never Unknown, so it is the way to select rows with
            // a Null field.
            return operand(*n.left).isNull() != n.negated ? Tri::True : Tri::False;
        case NodeKind::Truth: {
            const basic::Variant v = operand(*n.left);
            if (v.isNull())
                return Tri::Unknown;
            // A ValueError from toBool becomes the same DbError that comparisons raise.
            try {
                return v.toBool() ? Tri::True : Tri::False;
            } catch (const basic::ValueError&) {
                throw DbError("Data type mismatch in criteria expression.");
            }
        }
        // Reached only for Field and Literal, which the parser places only under other nodes,
        // where they are read through operand().
        default:
            return Tri::Unknown;
        }
    }

private:
    basic::Variant operand(const CriteriaNode& n) const
    {
        // A Field reads the row through its bound column, which is -1 if bind was never called; a
        // Literal returns its parsed value.
        return n.kind == NodeKind::Field ? valueOf_(n.column) : n.literal;
    }

    Tri compare(const CriteriaNode& n) const
    {
        std::optional<int> order;
        try {
            order = basic::Compare(operand(*n.left), operand(*n.right), basic::CompareMode::Text);
        } catch (const basic::ValueError&) {
            // Only ValueError is turned into DbError; other exceptions pass through.
            throw DbError("Data type mismatch in criteria expression.");
        }
        // When basic::Compare finds no order, the result is Unknown rather than False, so even "x
        // <> 1" does not match that row.
        if (!order)
            return Tri::Unknown;
        bool result = false;
        switch (n.op) {
        case CompareOp::Equal:
            result = *order == 0;
            break;
        case CompareOp::NotEqual:
            result = *order != 0;
            break;
        case CompareOp::Less:
            result = *order < 0;
            break;
        case CompareOp::LessEqual:
            result = *order <= 0;
            break;
        case CompareOp::Greater:
            result = *order > 0;
            break;
        case CompareOp::GreaterEqual:
            result = *order >= 0;
            break;
        }
        return result ? Tri::True : Tri::False;
    }

    const std::function<basic::Variant(int)>& valueOf_;
};

// Preorder walk, left before right, so names come in order of appearance; a field named twice is
// listed twice, and a qualified name appears by its last part.
void collectNames(const CriteriaNode* n, std::vector<std::string>& names)
{
    if (!n)
        return;
    if (n->kind == NodeKind::Field)
        names.push_back(n->fieldName);
    collectNames(n->left.get(), names);
    collectNames(n->right.get(), names);
}

// Resolves every Field node through columnOf; the first unknown name throws, and fields visited
// before it stay bound. A second call rebinds every column.
void bindNames(CriteriaNode* n, const std::function<std::optional<int>(std::string_view)>& columnOf)
{
    if (!n)
        return;
    if (n->kind == NodeKind::Field) {
        const auto column = columnOf(n->fieldName);
        if (!column)
            throw DbError("Unknown field name in criteria: '" + n->fieldName + "'.");
        n->column = *column;
    }
    bindNames(n->left.get(), columnOf);
    bindNames(n->right.get(), columnOf);
}

} // namespace

// Private, so parse is the only way to build a Criteria.
Criteria::Criteria(std::string text, std::unique_ptr<detail::CriteriaNode> root)
    : text_(std::move(text)), root_(std::move(root))
{}

// Defaulted here, where CriteriaNode is complete, because unique_ptr needs the full type to delete
// it.
Criteria::Criteria(Criteria&&) noexcept = default;
Criteria& Criteria::operator=(Criteria&&) noexcept = default;
Criteria::~Criteria() = default;

// The text is parsed before it is copied, so malformed input throws and no Criteria is made.
Criteria Criteria::parse(std::string_view text)
{
    Parser parser(text);
    auto root = parser.parseAll();
    return Criteria(std::string(text), std::move(root));
}

std::vector<std::string> Criteria::fieldNames() const
{
    std::vector<std::string> names;
    collectNames(root_.get(), names);
    return names;
}

void Criteria::bind(const std::function<std::optional<int>(std::string_view)>& columnOf)
{
    bindNames(root_.get(), columnOf);
}

// Only True counts as a match: a row where x is Null fails both "x = 1" and "NOT (x = 1)".
bool Criteria::matches(const std::function<basic::Variant(int)>& valueOf) const
{
    return Evaluator(valueOf).eval(*root_) == Tri::True;
}

// Only single quotes are doubled; double quotes need no doubling inside single quotes, because the
// lexer ends a text only on its opening quote kind.
std::string quoteCriteriaText(std::string_view value)
{
    std::string quoted = "'";
    for (char c : value) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

std::string criteriaDate(basic::Date date)
{
    // "#MM/DD/YYYY#" takes 13 bytes with its terminator; the 24-byte buffer leaves room for wider
    // fields, and snprintf truncates rather than write past it.
    char text[24];
    std::snprintf(text, sizeof text, "#%02d/%02d/%04d#", basic::Month(date), basic::Day(date), basic::Year(date));
    return text;
}

} // namespace zuv::db
