// Keys typed the way a keyboard sends them.
#include "tests/support/typed_keys.h"

#include <QTest>

#include <stdexcept>
#include <string>

namespace zuv::test {

namespace {

struct NamedKey {
    std::string_view name;
    Qt::Key key;
};

// Looked up first: a name found here is sent as one plain click, and any other name must be a Ctrl
// shortcut.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", Qt::Key_Return}, {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},      {"Left", Qt::Key_Left},           {"Right", Qt::Key_Right},
};

void typeNamed(QWidget* widget, std::string_view name, ShortcutText shortcuts)
{
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) {
            QTest::keyClick(widget, k.key);
            return;
        }
    }
    Qt::KeyboardModifiers held = Qt::ControlModifier;
    std::string_view letter = name;
    // The longer prefix is tested first because "Ctrl+Shift+Z" also starts with "Ctrl+"; 11 and 5
    // are the two prefixes' lengths.
    if (letter.starts_with("Ctrl+Shift+")) {
        held |= Qt::ShiftModifier;
        letter.remove_prefix(11);
    } else if (letter.starts_with("Ctrl+")) {
        letter.remove_prefix(5);
    } else {
        throw std::invalid_argument("no such key: " + std::string(name));
    }
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
        throw std::invalid_argument("no such shortcut: " + std::string(name));
    // Qt numbers its letter keys in order from Key_A, so 'C' gives Key_A + 2.
    const auto key = Qt::Key(Qt::Key_A + (letter[0] - 'A'));
    // ControlCharacter sends the letter's control code ('C' gives 3); Letter sends the letter
    // lowercase, or uppercase when Shift is held.
    const QString text = shortcuts == ShortcutText::ControlCharacter
                             ? QString(QChar(letter[0] - 'A' + 1))
                             : QString(QChar((held & Qt::ShiftModifier) ? letter[0] : letter[0] - 'A' + 'a'));
    QTest::sendKeyEvent(QTest::Click, widget, key, text, held);
}

} // namespace

void TypeKeys(QWidget* widget, std::string_view keys, ShortcutText shortcuts)
{
    while (!keys.empty()) {
        if (keys.front() == '{') {
            // A name runs to the first closing brace, so names cannot nest, and "{}" passes an
            // empty name, which typeNamed rejects as no such key.
            const std::size_t end = keys.find('}');
            if (end == std::string_view::npos)
                throw std::invalid_argument("unclosed key name in " + std::string(keys));
            typeNamed(widget, keys.substr(1, end - 1), shortcuts);
            keys.remove_prefix(end + 1);
        } else {
            // Any other character is clicked as itself, a lone '}' included.
            QTest::keyClick(widget, keys.front());
            keys.remove_prefix(1);
        }
    }
}

} // namespace zuv::test
