// The key filter rules.
#include "trainer/common/key_filter_rule.h"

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

bool isBlankOrLineEnd(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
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

std::string_view RefusedKeyHint(KeyFilterVariant variant, std::u16string_view textBefore, char16_t key)
{
    if (!FilterDigitKey(variant, textBefore, key).dropped() || key < 32)
        return {}; // Enter, Backspace and shortcuts type no character
    return refusal(variant, textBefore, key);
}

TextOutcome FilterInsertedText(KeyFilterVariant variant, std::u16string_view textKept, std::u16string_view text)
{
    while (!text.empty() && isBlankOrLineEnd(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrLineEnd(text.back()))
        text.remove_suffix(1);
    std::u16string before(textKept);
    std::u16string taken;
    for (const char16_t typed : text) {
        const KeyOutcome outcome = FilterDigitKey(variant, before, typed);
        // Inside a text, Enter and Backspace are characters like any other.
        if (outcome.dropped() || outcome.key < 32)
            return {{}, refusal(variant, before, typed)};
        before += outcome.key;
        taken += outcome.key;
    }
    return {taken, {}};
}

bool IsNumericVariant(KeyFilterVariant variant)
{
    return variant != KeyFilterVariant::NameEnterToNext;
}

} // namespace zuv::common
