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

} // namespace

KeyOutcome FilterDigitKey(KeyFilterVariant variant, std::u16string_view textBefore, char16_t key)
{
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
    if (!FilterDigitKey(variant, textBefore, key).dropped())
        return {};
    if (key == kPaste)
        return "Please type the number here; pasted text is not taken.";
    if (key < 32)
        return {}; // Enter, Backspace and shortcuts type no character
    switch (variant) {
    case KeyFilterVariant::Digits:
    case KeyFilterVariant::DigitsEnterToNext:
    case KeyFilterVariant::DigitsEnterToNextLetThrough:
    case KeyFilterVariant::DigitsEnterWhenFilled:
        return key == kPoint ? "Whole numbers only: the point was not typed." : "Only digits are taken here.";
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
        break;
    }
    return {};
}

bool IsNumericVariant(KeyFilterVariant variant)
{
    return variant != KeyFilterVariant::NameEnterToNext;
}

} // namespace zuv::common
