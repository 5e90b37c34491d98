// The key filters as typed into real line edits: a table of (variant, text,
// selection, key) with the text and focus that result; tables of key
// sequences per kind of box (whole number, decimal, each length) with the
// text and the note that result; the editing shortcuts; a table of texts
// dragged from an editor onto a box (its text, the place of the drop) with
// the text, the note and what the editor is told; the focus rule.
#include "tests/support/event_wait.h"
#include "trainer/common/entry_boxes.h"

#include "tests/support/typed_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace zuv::common {
namespace {

using V = KeyFilterVariant;

struct KeyCase {
    V variant;
    const char* text;
    int selectionStart; // -1: no selection, caret at the end
    int selectionLength;
    Qt::Key key;
    char typed; // the character the key types; 0 for Enter and Backspace
    const char* expectedText;
    bool focusMoves;
};

class EntryBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window_);
        box_ = new QLineEdit;
        next_ = new QLineEdit;
        layout->addWidget(box_);
        layout->addWidget(next_);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_, zuv::test::kEventBoundMs));
    }

    void type(const KeyCase& c)
    {
        box_->setText(QString::fromUtf8(c.text));
        box_->setFocus();
        if (c.selectionStart >= 0)
            box_->setSelection(c.selectionStart, c.selectionLength);
        else
            box_->end(false);
        if (c.typed != 0)
            QTest::keyClick(box_, c.typed);
        else
            QTest::keyClick(box_, c.key);
    }

    // A new box in the place of the last, with the filter and, above 0, its
    // length; no note in view.
    void freshBox(V variant, int length = 0)
    {
        if (QLabel* note = shownNote())
            note->hide();
        auto* box = new QLineEdit;
        window_.layout()->replaceWidget(box_, box);
        delete box_;
        box->show();
        box_ = box;
        InstallDigitKeyFilter(box_, variant, next_);
        if (length > 0)
            LimitTyping(box_, length);
    }

    // A key sequence typed into a fresh box of that kind holding text, the
    // caret at its end: the text and the note in view that result.
    struct Typing {
        V variant;
        int length; // the characters the user may bring in (LimitTyping)
        const char* text;
        const char* keys; // as TypeKeys spells them; {NoteGone}: the note's time is up
        const char* expected;
        const char* note; // empty: none in view
    };

    void typeSequence(const Typing& t)
    {
        SCOPED_TRACE(testing::Message() << "variant " << int(t.variant) << ", length " << t.length << ", text \""
                                        << t.text << "\", keys \"" << t.keys << "\"");
        freshBox(t.variant, t.length);
        box_->setText(QString::fromUtf8(t.text));
        box_->setFocus();
        box_->end(false);
        std::string_view keys = t.keys;
        constexpr std::string_view gone = "{NoteGone}";
        for (std::size_t at = keys.find(gone); at != std::string_view::npos; at = keys.find(gone)) {
            test::TypeKeys(box_, keys.substr(0, at));
            if (QLabel* note = shownNote())
                note->hide(); // as its timer does
            keys.remove_prefix(at + gone.size());
        }
        test::TypeKeys(box_, keys);
        EXPECT_EQ(box_->text().toStdString(), t.expected);
        QLabel* note = shownNote();
        EXPECT_EQ(note == nullptr ? std::string() : note->text().toStdString(), t.note);
    }

    QLabel* shownNote() const
    {
        auto* note = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint"));
        return note != nullptr && note->isVisible() ? note : nullptr;
    }

    // Pastes the text into a fresh empty box of that kind and length: the
    // note in view after it ("" for none), the box left empty when the
    // paste is refused.
    std::string pastedIntoFreshBox(V variant, int length, const QString& text)
    {
        freshBox(variant, length);
        box_->setFocus();
        QApplication::clipboard()->setText(text);
        test::TypeKeys(box_, "{Ctrl+V}");
        QLabel* note = shownNote();
        return note == nullptr ? std::string() : note->text().toStdString();
    }

    QWidget window_;
    QLineEdit* box_ = nullptr;
    QLineEdit* next_ = nullptr;
};

TEST_F(EntryBoxes, KeysPassOrDropByVariantAndText)
{
    const KeyCase cases[] = {
        // The temperature typed key by key, a second point, a point first.
        {V::DecimalEnterToNext, "", -1, 0, Qt::Key_3, '3', "3", false},
        {V::DecimalEnterToNext, "36", -1, 0, Qt::Key_Period, '.', "36.", false},
        {V::DecimalEnterToNext, "36.6", -1, 0, Qt::Key_Period, '.', "36.6", false},
        {V::DecimalEnterToNext, "", -1, 0, Qt::Key_Period, '.', "", false},
        {V::DecimalEnterToNext, "36", -1, 0, Qt::Key_A, 'a', "36", false},
        {V::DecimalEnterToNext, "36", -1, 0, Qt::Key_Minus, '-', "36", false},
        {V::DecimalEnterToNext, "36.6", -1, 0, Qt::Key_Backspace, 0, "36.", false},
        {V::DecimalEnterToNext, "36.6", -1, 0, Qt::Key_Return, 0, "36.6", true},
        // The point rule reads the whole text, whatever is selected.
        {V::DecimalEnterToNext, "36.6", 0, 4, Qt::Key_Period, '.', "36.6", false},
        {V::DecimalEnterToNext, "36.6", 0, 4, Qt::Key_3, '3', "3", false},
        {V::DecimalEnterToNext, "36.6", 2, 2, Qt::Key_Period, '.', "36.6", false},
        {V::DecimalEnterToNext, "12", 0, 2, Qt::Key_Period, '.', ".", false},
        {V::Decimal, "7", -1, 0, Qt::Key_Return, 0, "7", false},
        {V::Decimal, "7", -1, 0, Qt::Key_Period, '.', "7.", false},
        {V::DecimalEnterToNextLetThrough, "7", -1, 0, Qt::Key_Return, 0, "7", true},
        {V::DecimalEnterToNextLetThrough, "7.5", -1, 0, Qt::Key_Period, '.', "7.5", false},
        // The pulse: digits only, Enter does nothing.
        {V::Digits, "6", -1, 0, Qt::Key_5, '5', "65", false},
        {V::Digits, "6", -1, 0, Qt::Key_Period, '.', "6", false},
        {V::Digits, "6", -1, 0, Qt::Key_Return, 0, "6", false},
        {V::Digits, "65", -1, 0, Qt::Key_Backspace, 0, "6", false},
        {V::DigitsEnterToNext, "8", -1, 0, Qt::Key_Return, 0, "8", true},
        {V::DigitsEnterToNext, "8", -1, 0, Qt::Key_Space, ' ', "8", false},
        {V::DigitsEnterToNextLetThrough, "8", -1, 0, Qt::Key_Return, 0, "8", true},
        {V::DigitsEnterWhenFilled, "", -1, 0, Qt::Key_Return, 0, "", false},
        {V::DigitsEnterWhenFilled, "1", -1, 0, Qt::Key_Return, 0, "1", true},
        {V::DigitsEnterWhenFilled, "1", -1, 0, Qt::Key_Period, '.', "1", false},
        // Recovery days refuse 0 and take any number of points.
        {V::DigitsOneToNineAndPoint, "1", -1, 0, Qt::Key_0, '0', "1", false},
        {V::DigitsOneToNineAndPoint, "1.2", -1, 0, Qt::Key_Period, '.', "1.2.", false},
        {V::DigitsAndPoint, "", -1, 0, Qt::Key_Period, '.', ".", false},
        {V::DigitsAndPoint, "5", -1, 0, Qt::Key_0, '0', "50", false},
        // A comma is the point where a point is taken, and refused as the
        // point is elsewhere; a name keeps it.
        {V::DecimalEnterToNext, "72", -1, 0, Qt::Key_Comma, ',', "72.", false},
        {V::DecimalEnterToNext, "72.5", -1, 0, Qt::Key_Comma, ',', "72.5", false},
        {V::DecimalEnterToNext, "", -1, 0, Qt::Key_Comma, ',', "", false},
        {V::Decimal, "72", -1, 0, Qt::Key_Comma, ',', "72.", false},
        {V::DigitsAndPoint, "1", -1, 0, Qt::Key_Comma, ',', "1.", false},
        {V::DigitsOneToNineAndPoint, "1", -1, 0, Qt::Key_Comma, ',', "1.", false},
        {V::Digits, "72", -1, 0, Qt::Key_Comma, ',', "72", false},
        {V::NameEnterToNext, "Ke", -1, 0, Qt::Key_Comma, ',', "Ke,", false},
        {V::NameEnterToNext, "Ke", -1, 0, Qt::Key_N, 'n', "Ken", false},
        {V::NameEnterToNext, "Ken", -1, 0, Qt::Key_Return, 0, "Ken", true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << ", text \"" << c.text << "\", key "
                                        << int(c.key));
        freshBox(c.variant);
        type(c);
        EXPECT_EQ(box_->text().toStdString(), c.expectedText);
        EXPECT_EQ(QApplication::focusWidget() == next_, c.focusMoves);
    }
}

TEST_F(EntryBoxes, ARefusedKeyIsToldUnderTheBoxAndATakenKeyIsNot)
{
    struct HintCase {
        V variant;
        const char* text;
        char typed;
        const char* hint; // empty: no note
    };
    const HintCase cases[] = {
        // 15.5 typed into a whole-number box: the point is refused, aloud.
        {V::Digits, "15", '.', "Whole numbers only: 15 is kept, \".\" was not typed."},
        {V::DigitsEnterToNext, "15", 'x', "Only digits are taken here."},
        {V::DecimalEnterToNext, "", '.', "Please type a digit before the point (0.5, not .5): \".\" was not typed."},
        {V::DecimalEnterToNext, "15.5", '.', "The number has its point already: 15.5 is kept, \".\" was not typed."},
        {V::DigitsOneToNineAndPoint, "1", '0', "0 is not taken here: please type 1 to 9."},
        {V::Digits, "72", ',', "Whole numbers only: 72 is kept, \",\" was not typed."},
        {V::DecimalEnterToNext, "", ',', "Please type a digit before the point (0.5, not .5): \",\" was not typed."},
        {V::DecimalEnterToNext, "72", ',', ""},
        {V::Digits, "15", '5', ""},
        {V::DecimalEnterToNext, "15", '.', ""},
        {V::NameEnterToNext, "Ke", '.', ""},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << ", text \"" << c.text << "\", key "
                                        << c.typed);
        freshBox(c.variant);
        if (auto* earlier = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint")))
            earlier->hide(); // the last case's note is put away
        type({c.variant, c.text, -1, 0, Qt::Key_unknown, c.typed, "", false});
        auto* hint = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint"));
        const bool shown = hint != nullptr && hint->isVisible();
        EXPECT_EQ(shown, *c.hint != '\0');
        if (shown) {
            EXPECT_EQ(hint->text().toStdString(), c.hint);
            EXPECT_GE(hint->y(), box_->geometry().bottom()) << "under the box, not over it";
        }
    }
    // Typed on, the number keeps its note in view; leaving the box puts it away.
    freshBox(V::Digits);
    box_->setFocus();
    QTest::keyClicks(box_, QStringLiteral("15.5"));
    EXPECT_EQ(box_->text(), QStringLiteral("15"));
    auto* typedOn = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint"));
    ASSERT_NE(typedOn, nullptr);
    EXPECT_TRUE(typedOn->isVisible());
    next_->setFocus();
    EXPECT_FALSE(typedOn->isVisible());

    // A refused paste is told as well.
    freshBox(V::Digits);
    box_->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("15.5"));
    QTest::keySequence(box_, QKeySequence::Paste);
    auto* hint = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Whole numbers only: nothing was pasted, \"15.5\" has a point."));
    EXPECT_EQ(box_->text(), QString());
}

TEST_F(EntryBoxes, TypingANumberWithTheCommaGivesTheNumber)
{
    freshBox(V::DecimalEnterToNext);
    int edits = 0; // the screens weigh a box's number on each edit
    QObject::connect(box_, &QLineEdit::textEdited, box_, [&edits] { ++edits; });
    box_->setFocus();
    QTest::keyClicks(box_, QStringLiteral("72,5"));
    EXPECT_EQ(box_->text(), QStringLiteral("72.5"));
    EXPECT_EQ(edits, 4);
    // The keypad's decimal key in a locale with the decimal comma.
    freshBox(V::Decimal);
    box_->setFocus();
    QTest::keyClicks(box_, QStringLiteral("36"));
    QTest::keyClick(box_, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(box_, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(box_->text(), QStringLiteral("36.5"));
}

// A whole-number box keeps the number typed before a refused separator and
// refuses the digits typed after it while the note says so: "72,5" is 72,
// never 725.
TEST_F(EntryBoxes, AWholeNumberBoxKeepsWhatCameBeforeARefusedSeparator)
{
    const Typing cases[] = {
        // The pulse, the grams, the bench press: digits only, three long.
        {V::Digits, 3, "", "72,5", "72", "Whole numbers only: 72 is kept, \",5\" was not typed."},
        {V::Digits, 3, "", "72.5", "72", "Whole numbers only: 72 is kept, \".5\" was not typed."},
        {V::Digits, 3, "", "24,5", "24", "Whole numbers only: 24 is kept, \",5\" was not typed."},
        {V::Digits, 3, "", ",5", "", "Whole numbers only: \",5\" was not typed."},
        {V::Digits, 3, "", "1,000", "1", "Whole numbers only: 1 is kept, \",000\" was not typed."},
        {V::Digits, 3, "", "-5", "", "Only digits are taken here: \"-5\" was not typed."},
        {V::DigitsEnterWhenFilled, 3, "", "72,5", "72", "Whole numbers only: 72 is kept, \",5\" was not typed."},
        {V::DigitsEnterToNext, 2, "", "8,5", "8", "Whole numbers only: 8 is kept, \",5\" was not typed."},
        {V::DigitsEnterToNextLetThrough, 2, "1", "0.5", "10", "Whole numbers only: 10 is kept, \".5\" was not typed."},
        // A key that edits without typing ends the run and puts the note
        // away, and so does the note's going: the digits are the user's again.
        {V::Digits, 3, "", "72,5{Backspace}3", "73", ""},
        {V::Digits, 3, "", "72,5{NoteGone}3", "723", ""},
        {V::Digits, 3, "", "72,5{Home}1", "172", ""},
        {V::Digits, 3, "120", "4{Ctrl+A}72", "72", ""},
        // A letter is refused alone: no number is spelled with one.
        {V::Digits, 3, "", "7a5", "75", "Only digits are taken here."},
    };
    for (const Typing& t : cases)
        typeSequence(t);
}

// A decimal box takes a comma as the point; a point it refuses takes the
// digits after it along, so ".5" never becomes 5.
TEST_F(EntryBoxes, ADecimalBoxTakesTheCommaAndNeverJoinsARefusedFraction)
{
    const Typing cases[] = {
        {V::DecimalEnterToNext, 5, "", "72,5", "72.5", ""},
        {V::DecimalEnterToNext, 5, "", "72.5", "72.5", ""},
        {V::Decimal, 7, "", "96,5", "96.5", ""},
        {V::DecimalEnterToNext, 5, "", "7,5,5", "7.5",
         "The number has its point already: 7.5 is kept, \",5\" was not typed."},
        {V::DecimalEnterToNext, 5, "", ",5", "",
         "Please type a digit before the point (0.5, not .5): \",5\" was not typed."},
        {V::Decimal, 5, "", ".5", "", "Please type a digit before the point (0.5, not .5): \".5\" was not typed."},
        {V::DecimalEnterToNext, 5, "", "1-5", "1",
         "Only digits and one point are taken here: 1 is kept, \"-5\" was not typed."},
        {V::DecimalEnterToNext, 5, "", ",{NoteGone}5", "5", ""},
        // The boxes that take any number of points take the comma as one.
        {V::DigitsAndPoint, 3, "", "1,5", "1.5", ""},
        {V::DigitsOneToNineAndPoint, 1, "", ",", ".", ""},
    };
    for (const Typing& t : cases)
        typeSequence(t);
}

// A box that is full refuses a typed character with the note a paste that
// is too long gets, in every length a screen has.
TEST_F(EntryBoxes, AKeyForAFullBoxIsRefusedWithTheNoteOfATooLongPaste)
{
    const char* tooLong = "The number is too long for this box.";
    const Typing cases[] = {
        // Recovery days: one typed character, whatever the box shows.
        {V::DigitsOneToNineAndPoint, 1, "3", "4", "3", tooLong},
        {V::DigitsOneToNineAndPoint, 1, "2.5", "{Ctrl+A}4", "4", ""},
        // Repetitions: two.
        {V::DigitsEnterToNext, 2, "", "123", "12", tooLong},
        // Pulse, grams, the bench press, height: three.
        {V::Digits, 3, "", "1234", "123", tooLong},
        {V::DigitsEnterWhenFilled, 3, "172", "5", "172", tooLong},
        {V::Digits, 3, "120", "{Ctrl+A}72", "72", ""},
        // Temperature: four.
        {V::DecimalEnterToNext, 4, "", "36.65", "36.6", tooLong},
        // The protein per meal: two, any number of points.
        {V::DigitsAndPoint, 2, "", "72,", "72", kCommaTooLongHint.data()},
        // Weight: five. A comma the box would take as its point is named
        // before the length.
        {V::DecimalEnterToNext, 5, "", "72.255", "72.25", tooLong},
        {V::DecimalEnterToNext, 5, "", "72255,", "72255", kCommaTooLongHint.data()},
        // The weight step: five typed, a longer step in pounds shown.
        {V::Decimal, 5, "2.22222222222222", "1", "2.22222222222222", tooLong},
        {V::Decimal, 5, "2.22222222222222", "{Ctrl+A}2,5", "2.5", ""},
        {V::Decimal, 5, "", "1.2345", "1.234", tooLong},
        // The 1RM: seven, typed in front of what the box holds.
        {V::Decimal, 7, "80", "{Home}123456.5", "1234580", tooLong},
    };
    for (const Typing& t : cases)
        typeSequence(t);

    // A paste that is too long for the typing limit is refused as well.
    EXPECT_EQ(pastedIntoFreshBox(V::Decimal, 5, QStringLiteral("123456")),
              "The number is too long for this box: nothing was pasted.");
    EXPECT_EQ(box_->text(), QString());
}

// A box's length holds what the user brings in, never the text the program
// puts in: a count or a weight longer than the box (a stored 150 in a box
// of two) shows whole, a key that would make it longer still is refused,
// and what is typed over it is held to the box's length.
TEST_F(EntryBoxes, ALengthHoldsTheUserNeverTheProgramsText)
{
    const char* tooLong = "The number is too long for this box.";
    const Typing cases[] = {
        // The feedback's repetitions: two typed, a count of three shown.
        {V::Digits, 2, "150", "", "150", ""},
        {V::Digits, 2, "150", "0", "150", tooLong},
        {V::Digits, 2, "150", "{Backspace}", "15", ""},
        {V::Digits, 2, "150", "{Ctrl+A}125", "12", tooLong},
        // The guided workout's first set: three typed, a stored 1500.
        {V::DigitsEnterToNext, 3, "1500", "{Home}{Delete}", "500", ""},
        // The grams eaten: three.
        {V::Digits, 3, "1500", "{Ctrl+A}999", "999", ""},
        // The weights lifted: six, a prescription of seven ticked.
        {V::DecimalEnterToNextLetThrough, 6, "1234.56", "7", "1234.56", tooLong},
    };
    for (const Typing& t : cases)
        typeSequence(t);
}

// The profile's name holds thirty characters, typed or pasted: a longer
// name put in at once is refused whole with the note, never cut.
TEST_F(EntryBoxes, ANameLongerThanItsBoxIsRefusedWhole)
{
    EXPECT_EQ(pastedIntoFreshBox(V::NameEnterToNext, 30, QStringLiteral("Kenneth Alexander Montgomery Jr")),
              "The name is too long for this box: nothing was pasted.");
    EXPECT_EQ(box_->text(), QString());
    if (QLabel* note = shownNote())
        note->hide();
    QApplication::clipboard()->setText(QStringLiteral("Kenneth Montgomery"));
    test::TypeKeys(box_, "{Ctrl+V} Jr");
    EXPECT_EQ(box_->text(), QStringLiteral("Kenneth Montgomery Jr"));
    EXPECT_EQ(shownNote(), nullptr);
    test::TypeKeys(box_, " the Third");
    EXPECT_EQ(box_->text(), QStringLiteral("Kenneth Montgomery Jr the Thir"));
    ASSERT_NE(shownNote(), nullptr);
    EXPECT_EQ(shownNote()->text(), QStringLiteral("The name is too long for this box."));
}

// Select all, copy, cut, paste, undo and redo do in a number box what they
// do in a plain line edit, sent as a keyboard sends them or as the letter
// with Ctrl held; a paste still passes the box's filter.
TEST_F(EntryBoxes, EditingShortcutsWorkInEveryNumberBoxAsInAPlainLineEdit)
{
    struct Shortcut {
        V variant;
        int maxLength;
        const char* text;
        const char* keys;
        const char* expected;
    };
    const Shortcut cases[] = {
        {V::DecimalEnterToNext, 5, "72.5", "{Ctrl+A}73", "73"},
        {V::Digits, 3, "60", "{Ctrl+A}72", "72"},
        {V::DigitsEnterWhenFilled, 3, "172", "{Ctrl+A}180", "180"},
        {V::DigitsEnterToNext, 2, "10", "{Ctrl+A}{Ctrl+X}", ""},
        {V::Decimal, 7, "96.5", "{Ctrl+A}{Ctrl+X}{Ctrl+Z}", "96.5"},
        {V::Decimal, 7, "96.5", "{Ctrl+A}{Ctrl+X}{Ctrl+Z}{Ctrl+Shift+Z}", ""},
        {V::DigitsAndPoint, 3, "1.5", "{Ctrl+A}{Ctrl+C}{Backspace}{Ctrl+V}", "1.5"},
        {V::DigitsOneToNineAndPoint, 3, "2", "{Ctrl+A}{Ctrl+C}{End}{Ctrl+V}", "22"},
        {V::DigitsEnterToNextLetThrough, 2, "8", "{Backspace}{Ctrl+Z}", "8"},
    };
    for (const test::ShortcutText sent : {test::ShortcutText::ControlCharacter, test::ShortcutText::Letter}) {
        for (const Shortcut& c : cases) {
            SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << ", text \"" << c.text << "\", keys \""
                                            << c.keys << "\", sent as " << int(sent));
            QLineEdit plain;
            plain.setMaxLength(c.maxLength);
            plain.setText(QString::fromUtf8(c.text));
            window_.layout()->addWidget(&plain);
            plain.show();
            plain.setFocus();
            test::TypeKeys(&plain, c.keys, sent);
            freshBox(c.variant, c.maxLength);
            box_->setText(QString::fromUtf8(c.text));
            box_->setFocus();
            test::TypeKeys(box_, c.keys, sent);
            EXPECT_EQ(box_->text().toStdString(), c.expected);
            EXPECT_EQ(box_->text(), plain.text());
            EXPECT_EQ(shownNote(), nullptr);
        }
    }
    // The copied number pasted into a whole-number box is refused whole.
    freshBox(V::DecimalEnterToNext);
    box_->setText(QStringLiteral("72.5"));
    box_->setFocus();
    test::TypeKeys(box_, "{Ctrl+A}{Ctrl+C}");
    freshBox(V::Digits);
    box_->setText(QStringLiteral("60"));
    box_->setFocus();
    test::TypeKeys(box_, "{Ctrl+A}{Ctrl+V}");
    EXPECT_EQ(box_->text(), QStringLiteral("60"));
    ASSERT_NE(shownNote(), nullptr);
    EXPECT_EQ(shownNote()->text(), QStringLiteral("Whole numbers only: nothing was pasted, \"72.5\" has a point."));
}

// Text that reaches a box other than key by key goes through the same
// filter: taken whole (commas as points, blanks around it gone) or refused
// whole with the note.
TEST_F(EntryBoxes, TextPutInAtOncePassesTheFilterWhole)
{
    enum class Way { LongKey, InputMethod, Paste, MenuPaste, MiddleButton, Drop };
    struct TextCase {
        Way way;
        V variant;
        const char* text; // the box's text, all of it selected when selectAll
        bool selectAll;
        const char* put;      // what is put in
        const char* expected; // the box's text after
        const char* hint;     // the note; empty for none
    };
    const char* emoji = "\xF0\x9F\x98\x80";
    const TextCase cases[] = {
        // An emoji typed into the temperature or the pulse changes nothing.
        {Way::LongKey, V::DecimalEnterToNext, "36", false, emoji, "36", "Only digits and one point are taken here."},
        {Way::LongKey, V::Digits, "6", false, emoji, "6", "Only digits are taken here."},
        {Way::LongKey, V::Digits, "", false, emoji, "", "Only digits are taken here."},
        {Way::InputMethod, V::Digits, "6", false, emoji, "6", "Only digits are taken here."},
        {Way::InputMethod, V::DecimalEnterToNext, "", false, "36,5", "36.5", ""},
        {Way::InputMethod, V::DecimalEnterToNext, "36.", false, "5", "36.5", ""},
        // Pastes by shortcut, by the box's menu, by the middle button.
        {Way::Paste, V::DecimalEnterToNext, "", false, "72,5", "72.5", ""},
        {Way::Paste, V::DecimalEnterToNext, "", false, " 72.5\r\n", "72.5", ""},
        {Way::Paste, V::DecimalEnterToNext, "", false, "abc", "",
         "Only digits and one point are taken here: nothing was pasted, \"abc\" has a letter."},
        {Way::Paste, V::DecimalEnterToNext, "", false, "72 kg", "",
         "Only digits and one point are taken here: nothing was pasted, \"72 kg\" has a blank."},
        {Way::Paste, V::DecimalEnterToNext, "", false, ",5", "",
         "Please type a digit before the point (0.5, not .5): nothing was pasted, \",5\" has a comma."},
        {Way::Paste, V::DecimalEnterToNext, "72.5", false, "1.5", "72.5",
         "The number has its point already: nothing was pasted, \"1.5\" has a point."},
        {Way::Paste, V::DecimalEnterToNext, "36.6", true, "36,5", "36.5", ""},
        // A paste is taken whole or not at all, and its note says it was not.
        {Way::Paste, V::Digits, "", false, "72,5", "", "Whole numbers only: nothing was pasted, \"72,5\" has a comma."},
        {Way::Paste, V::Digits, "", false, "-72", "",
         "Only digits are taken here: nothing was pasted, \"-72\" has a minus sign."},
        {Way::Paste, V::DigitsOneToNineAndPoint, "", false, "10", "",
         "Only the digits 1 to 9 and a point are taken here: nothing was pasted, \"10\" has a 0."},
        {Way::Paste, V::Digits, "6", false, emoji, "6",
         "Only digits are taken here: nothing was pasted, \"\xF0\x9F\x98\x80\" has \"\xF0\x9F\x98\x80\"."},
        {Way::Paste, V::Digits, "", false, "1234", "", "The number is too long for this box: nothing was pasted."},
        // Blanks alone are refused aloud, as any text.
        {Way::Paste, V::Digits, "6", false, " ", "6",
         "Only digits are taken here: nothing was pasted, the text is blanks only."},
        {Way::Paste, V::DecimalEnterToNext, "", false, "\r\n", "",
         "Only digits and one point are taken here: nothing was pasted, the text is line breaks only."},
        // A long text or one of several lines is not quoted whole.
        {Way::Paste, V::Digits, "", false, "72 beats a minute", "",
         "Only digits are taken here: nothing was pasted, the text has a blank."},
        {Way::Paste, V::Digits, "", false, "72\n75", "",
         "Only digits are taken here: nothing was pasted, the text has a line break."},
        {Way::MenuPaste, V::DecimalEnterToNext, "", false, "72,5", "72.5", ""},
        {Way::MenuPaste, V::Digits, "", false, "abc", "",
         "Only digits are taken here: nothing was pasted, \"abc\" has a letter."},
        {Way::MiddleButton, V::Digits, "", false, "abc", "",
         "Only digits are taken here: nothing was pasted, \"abc\" has a letter."},
        {Way::MiddleButton, V::Decimal, "", false, "4,5", "4.5", ""},
        // Drops.
        {Way::Drop, V::DecimalEnterToNext, "", false, "7,5", "7.5", ""},
        {Way::Drop, V::DecimalEnterToNext, "7", false, "abc", "7",
         "Only digits and one point are taken here: nothing was dropped, \"abc\" has a letter."},
        {Way::Drop, V::Digits, "", false, emoji, "",
         "Only digits are taken here: nothing was dropped, \"\xF0\x9F\x98\x80\" has \"\xF0\x9F\x98\x80\"."},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << int(c.way) << ", variant " << int(c.variant) << ", text \""
                                        << c.text << "\", put \"" << c.put << "\"");
        freshBox(c.variant, c.variant == V::Digits ? 3 : 0);
        if (auto* earlier = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint")))
            earlier->hide();
        box_->setText(QString::fromUtf8(c.text));
        box_->setFocus();
        if (c.selectAll)
            box_->selectAll();
        const QString put = QString::fromUtf8(c.put);
        switch (c.way) {
        case Way::LongKey: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, put);
            QApplication::sendEvent(box_, &press);
            break;
        }
        case Way::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(put);
            QApplication::sendEvent(box_, &commit);
            break;
        }
        case Way::Paste:
            QApplication::clipboard()->setText(put);
            QTest::keySequence(box_, QKeySequence::Paste);
            break;
        case Way::MenuPaste: {
            QApplication::clipboard()->setText(put);
            QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(2, 2), box_->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(box_, &menuAsked);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            const QList<QAction*> actions = menu->actions();
            const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
                return action->text().startsWith(QLineEdit::tr("&Paste"));
            });
            ASSERT_NE(paste, actions.end());
            (*paste)->trigger();
            menu->close();
            break;
        }
        case Way::MiddleButton:
            if (!QApplication::clipboard()->supportsSelection())
                continue; // no selection to paste on this platform
            QApplication::clipboard()->setText(put, QClipboard::Selection);
            QTest::mouseClick(box_, Qt::MiddleButton);
            break;
        case Way::Drop: {
            QMimeData data;
            data.setText(put);
            const QPoint at(box_->width() - 2, 2);
            QDragEnterEvent entered(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box_, &entered);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box_, &dropped);
            break;
        }
        }
        EXPECT_EQ(box_->text().toStdString(), c.expected);
        auto* hint = window_.findChild<QLabel*>(QStringLiteral("lblKeyHint"));
        const bool shown = hint != nullptr && hint->isVisible();
        EXPECT_EQ(shown, *c.hint != '\0');
        if (shown) {
            EXPECT_EQ(hint->text().toStdString(), c.hint);
        }
    }
}

// A drag from another program that offers its text to copy or to move and
// proposes the move, as a text editor's drag does.
template <class Event>
class DragFromEditor : public Event {
public:
    DragFromEditor(QPointF at, const QMimeData* data)
        : Event(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier)
    {
        this->m_defaultAction = this->m_dropAction = Qt::MoveAction;
    }
    // What the program the text came from is told: a move, and it deletes
    // its text.
    Qt::DropAction seenBySource() const { return this->isAccepted() ? this->dropAction() : Qt::IgnoreAction; }
};

class DraggedText : public EntryBoxes {
protected:
    // Where a text is dropped: on the caret place `at` of the box's text
    // (0 before the first character), -1 after the last.
    QPointF placeOf(int at) const
    {
        const int saved = box_->cursorPosition();
        box_->setCursorPosition(at < 0 ? int(box_->text().size()) : at);
        const QPointF place = box_->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
        box_->setCursorPosition(saved);
        return place;
    }

    // A text dragged from an editor onto the box, entering, moving over it
    // and dropped at `at`: what the editor was told at each step, the same
    // for all three, or IgnoreAction as soon as one refuses it.
    Qt::DropAction dragAndDrop(const QString& text, int at)
    {
        QMimeData data;
        data.setText(text);
        const QPointF place = placeOf(at);
        DragFromEditor<QDragEnterEvent> entered(place, &data);
        QApplication::sendEvent(box_, &entered);
        DragFromEditor<QDragMoveEvent> moved(place, &data);
        QApplication::sendEvent(box_, &moved);
        DragFromEditor<QDropEvent> dropped(place, &data);
        QApplication::sendEvent(box_, &dropped);
        EXPECT_EQ(moved.seenBySource(), entered.seenBySource());
        EXPECT_EQ(dropped.seenBySource(), entered.seenBySource());
        return entered.seenBySource();
    }

    // A text that enters the box and leaves it without a drop, as X11 may
    // let a text just dropped enter once more.
    Qt::DropAction enterAndLeave(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        DragFromEditor<QDragEnterEvent> entered(placeOf(-1), &data);
        QApplication::sendEvent(box_, &entered);
        QDragLeaveEvent left;
        QApplication::sendEvent(box_, &left);
        return entered.seenBySource();
    }

    std::string noteText() const
    {
        QLabel* note = shownNote();
        return note == nullptr ? std::string() : note->text().toStdString();
    }
};

// A dropped text replaces the box's whole text wherever it lands, or is
// refused as it enters with the note a paste gets: the box then holds the
// dropped number or its old one, never the two joined. Taken text comes as
// a copy, so its source keeps it, and the screen hears of the edit.
TEST_F(DraggedText, ReplacesTheWholeNumberOrIsRefusedAsItEnters)
{
    struct DropCase {
        V variant;
        int length; // the characters the user may bring in (LimitTyping)
        const char* text;
        const char* dropped;
        int at; // the caret place it is dropped on; -1 the end
        const char* expected;
        const char* note; // shown as the text enters; empty: none
    };
    const char* tooLong = "The number is too long for this box: nothing was dropped.";
    const DropCase cases[] = {
        // The 1RM holding 96, "72,5" dragged from an editor onto any place.
        {V::Decimal, 7, "96", "72,5", 0, "72.5", ""},
        {V::Decimal, 7, "96", "72,5", 1, "72.5", ""},
        {V::Decimal, 7, "96", "72,5", -1, "72.5", ""},
        {V::Decimal, 7, "96.5", "1.5", 2, "1.5", ""},
        {V::Decimal, 7, "96", " 72.5\r\n", -1, "72.5", ""},
        {V::Decimal, 7, "96", "abc", 1, "96",
         "Only digits and one point are taken here: nothing was dropped, \"abc\" has a letter."},
        {V::Decimal, 7, "96", ",5", 0, "96",
         "Please type a digit before the point (0.5, not .5): nothing was dropped, \",5\" has a comma."},
        {V::Decimal, 7, "96", "7.2.5", 0, "96",
         "The number has its point already: nothing was dropped, \"7.2.5\" has a point."},
        // The first set's weight holding 0.
        {V::DecimalEnterToNext, 5, "0", "72,5", 0, "72.5", ""},
        {V::DecimalEnterToNext, 5, "0", "123456", 0, "0", tooLong},
        // The step box, showing a longer step than the five typed.
        {V::Decimal, 5, "2.22222222222222", "2,5", 3, "2.5", ""},
        // The pulse: digits, three long; its old number makes no room.
        {V::Digits, 3, "60", "72", 1, "72", ""},
        {V::Digits, 3, "60", "1234", 0, "60", tooLong},
        {V::Digits, 3, "60", "72,5", 1, "60", "Whole numbers only: nothing was dropped, \"72,5\" has a comma."},
        // Refused for a character and for its length: the character is
        // named, as the user can mend it.
        {V::Digits, 3, "", "1234,5", 0, "", "Whole numbers only: nothing was dropped, \"1234,5\" has a comma."},
        {V::DigitsOneToNineAndPoint, 1, "2", "10", 0, "2",
         "Only the digits 1 to 9 and a point are taken here: nothing was dropped, \"10\" has a 0."},
        {V::DigitsOneToNineAndPoint, 1, "2", "3", 0, "3", ""},
        // Blanks alone bring no number, and are told like any text refused.
        {V::Digits, 3, "60", " \n", 0, "60",
         "Only digits are taken here: nothing was dropped, the text is blanks and line breaks only."},
        {V::Decimal, 7, "96", " ", 0, "96",
         "Only digits and one point are taken here: nothing was dropped, the text is blanks only."},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << ", text \"" << c.text << "\", dropped \""
                                        << c.dropped << "\" at " << c.at);
        freshBox(c.variant, c.length);
        box_->setText(QString::fromUtf8(c.text));
        QStringList edits; // what the screen hears, as it stores the number
        QObject::connect(box_, &QLineEdit::textEdited, box_, [&edits](const QString& text) { edits << text; });

        const Qt::DropAction seen = dragAndDrop(QString::fromUtf8(c.dropped), c.at);
        EXPECT_EQ(box_->text().toStdString(), c.expected);
        EXPECT_EQ(noteText(), c.note);
        const bool taken = *c.note == '\0';
        EXPECT_EQ(seen, taken ? Qt::CopyAction : Qt::IgnoreAction);
        EXPECT_EQ(edits, taken ? QStringList{box_->text()} : QStringList{});
        if (taken) {
            // X11 may let the dropped text enter once more right after the
            // drop: it is taken again, and no note says nothing was dropped.
            EXPECT_EQ(enterAndLeave(QString::fromUtf8(c.dropped)), Qt::CopyAction);
            EXPECT_EQ(noteText(), "");
        }
    }
}

// Every box with a length limit names a comma in a number dropped or pasted
// before its length: a whole-number box refuses the comma, and a box that
// takes a point reads it as the point, which may make the number too long
// for it; "1,500" meant as 1500 is mended by the comma. A number that fits
// takes its comma as the point; one too long without a comma is told by
// its length alone.
TEST_F(DraggedText, EveryBoxWithALengthNamesACommaBeforeTheLength)
{
    struct BoxCase {
        const char* box; // the screen's box of that kind and length
        V variant;
        int length; // the characters the user may bring in (LimitTyping)
        const char* put;
        const char* expected; // the box's text after, from empty
        std::string note;     // "#" stands for ": nothing was dropped" or "pasted"
    };
    // The note of a number whose comma the box reads as its point.
    const auto comma = [](const char* put) {
        return "A comma counts as a point here#, \"" + std::string(put) +
               "\" has a comma and is then too long for this box.";
    };
    const BoxCase cases[] = {
        {"mealplanner's protein per meal", V::DigitsAndPoint, 2, "72,5", "", comma("72,5")},
        {"the meals' hours a day", V::DigitsAndPoint, 1, "3,5", "", comma("3,5")},
        {"the energy limits", V::DigitsAndPoint, 4, "1,500", "", comma("1,500")},
        {"the energy limits", V::DigitsAndPoint, 4, "72,5", "72.5", ""},
        {"the energy limits", V::DigitsAndPoint, 4, "15000", "", "The number is too long for this box#."},
        {"the recovery days", V::DigitsOneToNineAndPoint, 1, "2,5", "", comma("2,5")},
        {"the temperature", V::DecimalEnterToNext, 4, "36,65", "", comma("36,65")},
        {"the feedback's weights", V::DecimalEnterToNextLetThrough, 6, "1234,56", "", comma("1234,56")},
        {"the weight step", V::Decimal, 5, "2,2222", "", comma("2,2222")},
        {"the pulse", V::Digits, 3, "72,5", "", "Whole numbers only#, \"72,5\" has a comma."},
        {"the repetitions", V::DigitsEnterToNext, 2, "1,500", "", "Whole numbers only#, \"1,500\" has a comma."},
    };
    for (const BoxCase& c : cases) {
        for (const bool dropped : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.box << ", " << (dropped ? "dropped" : "pasted") << " \"" << c.put << "\"");
            freshBox(c.variant, c.length);
            box_->setFocus();
            const QString put = QString::fromUtf8(c.put);
            if (dropped) {
                dragAndDrop(put, -1);
            } else {
                QApplication::clipboard()->setText(put);
                test::TypeKeys(box_, "{Ctrl+V}");
            }
            EXPECT_EQ(box_->text().toStdString(), c.expected);
            QString note = QString::fromStdString(c.note);
            note.replace(QLatin1Char('#'),
                         dropped ? QStringLiteral(": nothing was dropped") : QStringLiteral(": nothing was pasted"));
            EXPECT_EQ(noteText(), note.toStdString());
        }
    }
}

// Whatever was dropped before, a drag onto the box is taken or told: no
// refusal goes without its note, and a text once taken is taken again.
TEST_F(DraggedText, EveryRefusedDragIsToldWhateverWasTakenBefore)
{
    struct Step {
        const char* dragged;
        bool dropped; // false: it enters and leaves, as X11 lets a dropped text
        const char* expected;
        const char* note; // empty: taken without one
    };
    const Step steps[] = {
        {"7.5", true, "7.5", ""},
        {"7.5", false, "7.5", ""},
        {"7.5", true, "7.5", ""},
        {"7.5.5", true, "7.5", "The number has its point already: nothing was dropped, \"7.5.5\" has a point."},
        {"75", true, "75", ""},
        {"75", false, "75", ""},
        {"abc", true, "75", "Only digits and one point are taken here: nothing was dropped, \"abc\" has a letter."},
        {"abc", true, "75", "Only digits and one point are taken here: nothing was dropped, \"abc\" has a letter."},
    };
    freshBox(V::DecimalEnterToNext, 5);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "dragged \"" << s.dragged << "\", dropped " << s.dropped);
        if (QLabel* note = shownNote())
            note->hide(); // as its timer does
        const QString dragged = QString::fromUtf8(s.dragged);
        const Qt::DropAction seen = s.dropped ? dragAndDrop(dragged, -1) : enterAndLeave(dragged);
        EXPECT_EQ(box_->text().toStdString(), s.expected);
        EXPECT_EQ(noteText(), s.note);
        EXPECT_EQ(seen, *s.note == '\0' ? Qt::CopyAction : Qt::IgnoreAction);
    }
}

TEST_F(EntryBoxes, FocusRunsTheScreensStepThenSelectsTheWholeText)
{
    int steps = 0;
    next_->setText(QStringLiteral("36.6"));
    SelectAllOnFocus(next_, [&] {
        ++steps;
        EXPECT_FALSE(next_->hasSelectedText());
    });
    box_->setFocus();
    next_->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(next_->selectionStart(), 0);
    EXPECT_EQ(next_->selectedText(), QStringLiteral("36.6"));
}

} // namespace
} // namespace zuv::common
