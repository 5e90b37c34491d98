// The key filter rules.
#include "trainer/common/key_filter_rule.h"

#include <algorithm>

namespace zuv::common {

namespace {

bool isDigit(char16_t key)
{
    return key >= u'0' && key <= u'9';
}

char16_t digitsOnly(char16_t key)
{
    return key == kBackspace || isDigit(key) ? key : kDroppedKey;
}

char16_t digitsAndPoint(char16_t key)
{
    return key == kBackspace || key == kPoint || isDigit(key) ? key : kDroppedKey;
}

// One point at most, and never as the first character: the rule reads the
// text as it stands, so a point stays refused while the text holds one even
// when that text is selected and would be replaced.
char16_t decimal(std::u16string_view textBefore, char16_t key)
{
    key = digitsAndPoint(key);
    if (key == kPoint && (textBefore.empty() || textBefore.find(kPoint) != std::u16string_view::npos))
        return kDroppedKey;
    return key;
}

// A numeric box reads a comma as the decimal point it stands for.
char16_t commaAsPoint(KeyFilterVariant variant, char16_t key)
{
    return key == kComma && IsNumericVariant(variant) ? kPoint : key;
}

// What the user is told when a character is refused: the key as typed, the
// text before it.
std::string_view refusal(KeyFilterVariant variant, std::u16string_view textBefore, char16_t typed)
{
    const char16_t key = commaAsPoint(variant, typed);
    switch (variant) {
    case KeyFilterVariant::Digits:
    case KeyFilterVariant::DigitsEnterToNext:
    case KeyFilterVariant::DigitsEnterToNextLetThrough:
    case KeyFilterVariant::DigitsEnterWhenFilled:
        if (key != kPoint)
            return "Only digits are taken here.";
        return typed == kComma ? "Whole numbers only: the comma was not typed."
                               : "Whole numbers only: the point was not typed.";
    case KeyFilterVariant::DecimalEnterToNext:
    case KeyFilterVariant::DecimalEnterToNextLetThrough:
    case KeyFilterVariant::Decimal:
        if (key != kPoint)
            return "Only digits and one point are taken here.";
        return textBefore.empty() ? "Please type a digit before the point (0.5, not .5)."
                                  : "The number has its point already.";
    case KeyFilterVariant::DigitsOneToNineAndPoint:
        return key == u'0' ? "0 is not taken here: please type 1 to 9."
                           : "Only the digits 1 to 9 and a point are taken here.";
    case KeyFilterVariant::DigitsAndPoint:
        return "Only digits and a point are taken here.";
    case KeyFilterVariant::NameEnterToNext:
        break; // refuses only a line end or tab inside a text put in at once
    }
    return "Only one line of text is taken here.";
}

// The characters that belong to a number's spelling: a refused one takes
// the digits after it along (BoxTyping).
bool startsRefusedRun(char16_t key)
{
    return key == kPoint || key == kComma || key == u'-';
}

// Why a run of refused characters was refused, said before what was kept.
std::string_view runReason(KeyFilterVariant variant, std::u16string_view textBefore, char16_t typed)
{
    if (commaAsPoint(variant, typed) != kPoint) {
        const std::string_view sentence = refusal(variant, textBefore, typed);
        return sentence.substr(0, sentence.size() - 1); // without its full stop
    }
    switch (variant) {
    case KeyFilterVariant::DecimalEnterToNext:
    case KeyFilterVariant::DecimalEnterToNextLetThrough:
    case KeyFilterVariant::Decimal:
        return textBefore.empty() ? "Please type a digit before the point (0.5, not .5)"
                                  : "The number has its point already";
    default:
        return "Whole numbers only";
    }
}

std::string utf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Why a number with a comma a box took as its point is refused for its
// length, said before what was put in: the typed note's first half.
std::string_view commaReason()
{
    return kCommaTooLongHint.substr(0, kCommaTooLongHint.find(", and"));
}

// The note for a text that would be longer than the box holds: a comma
// the box took as its point is named, a name is no number.
std::string_view tooLongHint(KeyFilterVariant variant, bool comma)
{
    if (!IsNumericVariant(variant))
        return kNameTooLongHint;
    return comma ? kCommaTooLongHint : kTooLongHint;
}

bool isLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

bool isBlankOrLineEnd(char16_t c)
{
    return c == u' ' || c == u'\t' || isLineEnd(c);
}

// Why a text put in whole was refused, said before what was put in. The
// recovery days' 0 is named with the other characters, after the reason.
std::string_view insertedReason(KeyFilterVariant variant, std::u16string_view textBefore, char16_t typed)
{
    if (variant == KeyFilterVariant::DigitsOneToNineAndPoint)
        return "Only the digits 1 to 9 and a point are taken here";
    return runReason(variant, textBefore, typed);
}

// The note for a text pasted or dropped and refused whole: why, then that
// nothing was put in, then what in the text was refused (may be empty).
std::string nothingPutIn(std::string_view reason, TextArrival arrival, const std::string& detail)
{
    std::string note(reason);
    note += arrival == TextArrival::Dropped ? ": nothing was dropped" : ": nothing was pasted";
    if (!detail.empty())
        note += ", " + detail;
    return note + ".";
}

// What a text of blanks and line breaks alone is, as the note says it.
std::string blanksOnly(std::u16string_view text)
{
    const bool lineBreaks = std::any_of(text.begin(), text.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; });
    const bool blanks = std::any_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
    if (blanks && lineBreaks)
        return "the text is blanks and line breaks only";
    return lineBreaks ? "the text is line breaks only" : "the text is blanks only";
}

// A text put in, as the note names it: in quotes while it is as short as a
// number and on one line, else "the text", so the note stays one short
// line.
std::string textName(std::u16string_view text)
{
    constexpr std::size_t kLongestQuoted = 12;
    const bool oneLine = std::none_of(text.begin(), text.end(), [](char16_t c) { return c < 32; });
    return oneLine && text.size() <= kLongestQuoted ? '"' + utf8(text) + '"' : std::string("the text");
}

// The character at `at` of a text as the note names it: "a comma", "a
// letter", or the character itself in quotes (both halves of a surrogate
// pair).
std::string characterName(std::u16string_view text, std::size_t at)
{
    const char16_t c = text[at];
    switch (c) {
    case kComma:
        return "a comma";
    case kPoint:
        return "a point";
    case u'-':
        return "a minus sign";
    case u' ':
        return "a blank";
    case u'\t':
        return "a tab";
    case u'\r':
    case u'\n':
        return "a line break";
    default:
        break;
    }
    if (isDigit(c))
        return std::string("a ") + char(c);
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return "a letter";
    const bool pair = c >= 0xD800 && c < 0xDC00 && at + 1 < text.size();
    return '"' + utf8(text.substr(at, pair ? 2 : 1)) + '"';
}

} // namespace

KeyOutcome FilterDigitKey(KeyFilterVariant variant, std::u16string_view textBefore, char16_t key)
{
    key = commaAsPoint(variant, key);
    switch (variant) {
    case KeyFilterVariant::Digits:
        return {digitsOnly(key), false};
    case KeyFilterVariant::DigitsEnterToNext:
        return {digitsOnly(key), key == kEnter};
    case KeyFilterVariant::DigitsEnterToNextLetThrough:
        return key == kEnter ? KeyOutcome{kEnter, true} : KeyOutcome{digitsOnly(key), false};
    case KeyFilterVariant::DigitsEnterWhenFilled:
        if (key == kEnter)
            return textBefore.empty() ? KeyOutcome{} : KeyOutcome{kEnter, true};
        return {digitsOnly(key), false};
    case KeyFilterVariant::DecimalEnterToNext:
        return {decimal(textBefore, key), key == kEnter};
    case KeyFilterVariant::DecimalEnterToNextLetThrough:
        return key == kEnter ? KeyOutcome{kEnter, true} : KeyOutcome{decimal(textBefore, key), false};
    case KeyFilterVariant::Decimal:
        return {decimal(textBefore, key), false};
    case KeyFilterVariant::DigitsOneToNineAndPoint:
        return {key == u'0' ? kDroppedKey : digitsAndPoint(key), false};
    case KeyFilterVariant::DigitsAndPoint:
        return {digitsAndPoint(key), false};
    case KeyFilterVariant::NameEnterToNext:
        return {key, key == kEnter};
    }
    return {};
}

BoxTyping::Verdict BoxTyping::type(std::u16string_view text, int room, char16_t key)
{
    if (!refusedRun_.empty()) {
        if (isDigit(key) || startsRefusedRun(key)) {
            refusedRun_ += key;
            return {{}, runHint(text)};
        }
        refusedRun_.clear();
    }
    const KeyOutcome outcome = FilterDigitKey(variant_, text, key);
    if (key < 32)
        return {outcome, {}}; // Enter and Backspace type no character
    if (outcome.dropped()) {
        if (!IsNumericVariant(variant_) || !startsRefusedRun(key))
            return {outcome, std::string(refusal(variant_, text, key))};
        runReason_ = runReason(variant_, text, key);
        refusedRun_ = key;
        return {outcome, runHint(text)};
    }
    if (room <= 0)
        return {{}, std::string(tooLongHint(variant_, key == kComma))};
    return {outcome, {}};
}

std::string BoxTyping::runHint(std::u16string_view text) const
{
    std::string hint(runReason_);
    hint += ": ";
    if (!text.empty())
        hint += utf8(text) + " is kept, ";
    hint += '"' + utf8(refusedRun_) + "\" was not typed.";
    return hint;
}

TextOutcome FilterInsertedText(KeyFilterVariant variant, std::u16string_view textKept, std::u16string_view text,
                               int room, TextArrival arrival)
{
    const std::u16string_view given = text;
    // A copied cell or line carries line ends, and a number's blanks around
    // it; a name's blanks are its own (" Jr" pasted after "Test User").
    const auto around = IsNumericVariant(variant) ? isBlankOrLineEnd : isLineEnd;
    while (!text.empty() && around(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && around(text.back()))
        text.remove_suffix(1);
    // Blanks alone bring no number, line ends no name: refused aloud like
    // any text the box does not take, so a drop or paste never just does
    // nothing.
    if (text.empty() && !given.empty()) {
        if (arrival == TextArrival::Typed)
            return {{}, std::string(refusal(variant, textKept, given.front()))};
        return {{}, nothingPutIn(insertedReason(variant, textKept, given.front()), arrival, blanksOnly(given))};
    }
    std::u16string before(textKept);
    std::u16string taken;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t typed = text[at];
        const KeyOutcome outcome = FilterDigitKey(variant, before, typed);
        // Inside a text, Enter and Backspace are characters like any other.
        if (outcome.dropped() || outcome.key < 32) {
            if (arrival == TextArrival::Typed)
                return {{}, std::string(refusal(variant, before, typed))};
            return {{},
                    nothingPutIn(insertedReason(variant, before, typed), arrival,
                                 textName(text) + " has " + characterName(text, at))};
        }
        before += outcome.key;
        taken += outcome.key;
    }
    // The length only after every character: a refused character is what
    // the user can mend, and would stay refused in a shorter text. A comma
    // the box took as its point is named before the length: it may have
    // been meant otherwise ("1,500"), and it is what the user can mend.
    if (int(taken.size()) > room) {
        const bool comma = IsNumericVariant(variant) && text.find(kComma) != std::u16string_view::npos;
        const std::string_view hint = tooLongHint(variant, comma);
        if (arrival == TextArrival::Typed)
            return {{}, std::string(hint)};
        if (comma)
            return {{},
                    nothingPutIn(commaReason(), arrival,
                                 textName(text) + " has a comma and is then too long for this box")};
        return {{}, nothingPutIn(hint.substr(0, hint.size() - 1), arrival, {})};
    }
    return {taken, {}};
}

bool IsNumericVariant(KeyFilterVariant variant)
{
    return variant != KeyFilterVariant::NameEnterToNext;
}

} // namespace zuv::common
