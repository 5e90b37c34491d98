// Typing into a widget in a test as a keyboard sends the keys: the text is
// typed character by character, and a few names in braces stand for the
// keys that type no character: {Enter}, {Backspace}, {Delete}, {Home},
// {End}, {Left}, {Right}, and the shortcuts {Ctrl+A} .. {Ctrl+Z} and
// {Ctrl+Shift+Z}. A keyboard sends Ctrl with a letter as the control
// character it stands for (Ctrl+A as 1), and so does TypeKeys; a test
// tool's default of the letter itself is ShortcutText::Letter.
#pragma once

#include <string_view>

class QWidget;

namespace zuv::test {

enum class ShortcutText { ControlCharacter, Letter };

void TypeKeys(QWidget* widget, std::string_view keys, ShortcutText shortcuts = ShortcutText::ControlCharacter);

} // namespace zuv::test
