// The key filters of the numeric entry boxes: which typed key reaches a box
// and when Enter moves the focus on. A filter sees a key as the character
// code the box is about to insert (8 Backspace, 13 Enter, 46 the point,
// 48..57 the digits) together with the box's whole text before the key, and
// either lets the key through or drops it (code 0). A comma is the decimal
// key of many keyboards and keypads, so a numeric box takes it as the point:
// "72,5" is 72.5 where a point is taken and refused where none is, never 725.
// Text put in at once (pasted, dropped, composed by an input method) goes
// through the same filter character by character.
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
    std::u16string text; // what the box receives, commas as points; empty when refused
    std::string hint;    // why the text was refused; empty when it is taken
};

// How a text put in at once reached the box: a key or an input method types
// it, a paste or a drop puts it in whole, and a paste or drop refused whole
// says that nothing was put in, so no one takes it for a part kept.
enum class TextArrival { Typed, Pasted, Dropped };

// A text put into a box at once: pasted, dropped, an input method's commit,
// or a key that types more than one character (an emoji). textKept is the
// box's text that stays (without the selection the text replaces), room the
// characters the box still takes besides it. Line ends around the text go
// (a copied cell or line carries them), and for a number the blanks around
// it too, where a name keeps them as typed; then each character goes
// through the filter as if typed in turn, and the text is taken whole or
// refused whole with the note of its first refused character, so a number
// never reaches a box with a character dropped. A text longer than the room
// is refused whole as well: the box would cut it off, another number. A
// text refused for both is told by its character, which the user can mend
// in what he put in ("72,5" has a comma), not by its length; so is a comma
// the box takes as its point, named before the length. A text of what goes
// around it alone (blanks and line ends, a name's line ends) is refused with
// its note too.
TextOutcome FilterInsertedText(KeyFilterVariant variant, std::u16string_view textKept, std::u16string_view text,
                               int room, TextArrival arrival);

// The note for a text that would make a box's number longer than the box
// holds, typed; and for one that does so with a comma the box takes as its
// point, which is named first.
inline constexpr std::string_view kTooLongHint = "The number is too long for this box.";
inline constexpr std::string_view kCommaTooLongHint =
    "A comma counts as a point here, and the number is then too long for this box.";
// The same for a name.
inline constexpr std::string_view kNameTooLongHint = "The name is too long for this box.";

// What a box makes of the keys typed into it one after another, and what the
// user is told when one is refused, so a number is never changed without a
// word. A separator or a minus sign the box refuses takes the digits typed
// right after it with it: "72,5" in a whole-number box keeps 72 and says so,
// ".5" in an empty decimal box keeps nothing, so a refused character never
// joins the digits around it into another number (725, 5). The run of
// refused characters lasts until the box ends it: another key, a click, the
// focus gone or the note put away. A character that would make the text
// longer than the box holds is refused with kTooLongHint (a comma with
// kCommaTooLongHint, a name's with kNameTooLongHint).
class BoxTyping {
public:
    explicit BoxTyping(KeyFilterVariant variant) : variant_(variant) {}

    struct Verdict {
        KeyOutcome outcome;
        std::string hint; // the note; empty for a key that passes or types no character
    };

    // text is the box's whole text before the key; room the characters it
    // still takes with its selection replaced.
    Verdict type(std::u16string_view text, int room, char16_t key);

    // The digits typed from now on are the user's again.
    void endRun() { refusedRun_.clear(); }

private:
    std::string runHint(std::u16string_view text) const;

    KeyFilterVariant variant_;
    std::u16string refusedRun_;  // the characters refused since the separator, as typed
    std::string_view runReason_; // why the run was refused
};

// True for the variants that take digits (and points) only, and so read a
// comma as the point.
bool IsNumericVariant(KeyFilterVariant variant);

} // namespace zuv::common
