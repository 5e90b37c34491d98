// The key filters of the numeric entry boxes: which typed key reaches a box
// and when Enter moves the focus on. A filter sees a key as the character
// code the box is about to insert (8 Backspace, 13 Enter, 46 the point,
// 48..57 the digits) together with the box's whole text before the key, and
// either lets the key through or drops it (code 0). A comma is the decimal
// key of many keyboards and keypads, so a numeric box takes it as the point:
// "72,5" is 72.5 where a point is taken and refused where none is, never 725.
// Text put in at once (pasted, dropped, composed by an input method) goes
// through the same filter character by character. Length limits are the
// boxes' own.
#pragma once

#include <string>
#include <string_view>

namespace zuv::common {

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kEnter = 13;
inline constexpr char16_t kComma = 44;
inline constexpr char16_t kPoint = 46;
inline constexpr char16_t kDroppedKey = 0;

enum class KeyFilterVariant {
    Digits,                       // digits and Backspace; Enter does nothing
    DigitsEnterToNext,            // Enter moves on and is dropped
    DigitsEnterToNextLetThrough,  // Enter moves on and reaches the box
    DigitsEnterWhenFilled,        // Enter moves on only from a box with text
    DecimalEnterToNext,           // one point, never first; Enter moves on, dropped
    DecimalEnterToNextLetThrough, // as above, Enter reaches the box
    Decimal,                      // one point, never first; Enter dropped
    DigitsOneToNineAndPoint,      // no 0; any number of points
    DigitsAndPoint,               // any number of points
    NameEnterToNext,              // every key; Enter moves on
};

struct KeyOutcome {
    char16_t key = kDroppedKey; // the key the box receives; kDroppedKey when dropped
    bool moveFocus = false;     // the focus goes to the box's next box

    bool dropped() const { return key == kDroppedKey; }
    friend bool operator==(const KeyOutcome&, const KeyOutcome&) = default;
};

// textBefore is the box's whole text, whatever part of it is selected. A
// comma the box takes comes out as the point.
KeyOutcome FilterDigitKey(KeyFilterVariant variant, std::u16string_view textBefore, char16_t key);

struct TextOutcome {
    std::u16string text;   // what the box receives, commas as points; empty when refused
    std::string_view hint; // why the text was refused; empty when it is taken
};

// A text put into a box at once: pasted, dropped, an input method's commit,
// or a key that types more than one character (an emoji). textKept is the
// box's text that stays (without the selection the text replaces). Blanks
// and line ends around the text go (a copied cell carries them); then each
// character goes through the filter as if typed in turn, and the text is
// taken whole or refused whole with the hint of its first refused
// character, so a number never reaches a box with a character dropped.
TextOutcome FilterInsertedText(KeyFilterVariant variant, std::u16string_view textKept, std::u16string_view text);

// What the user is told when a typed key is refused, so a number is never
// changed without a word (a point dropped from 15.5 would leave 155): empty
// for a key that passes, and for keys that type no character.
std::string_view RefusedKeyHint(KeyFilterVariant variant, std::u16string_view textBefore, char16_t key);

// True for the variants that take digits (and points) only, so a box with
// one of them takes pasted, dropped and composed text only through
// FilterInsertedText.
bool IsNumericVariant(KeyFilterVariant variant);

} // namespace zuv::common
