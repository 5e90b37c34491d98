// The key filters as typed into real line edits: a table of (variant, text,
// selection, key) with the text and focus that result, and the focus rule.
#include "trainer/common/entry_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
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

    // A new box in the place of the last, with the filter.
    void freshBox(V variant)
    {
        auto* box = new QLineEdit;
        window_.layout()->replaceWidget(box_, box);
        delete box_;
        box->show();
        box_ = box;
        InstallDigitKeyFilter(box_, variant, next_);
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
        {V::Digits, "15", '.', "Whole numbers only: the point was not typed."},
        {V::DigitsEnterToNext, "15", 'x', "Only digits are taken here."},
        {V::DecimalEnterToNext, "", '.', "Please type a digit before the point (0.5, not .5)."},
        {V::DecimalEnterToNext, "15.5", '.', "The number has its point already."},
        {V::DigitsOneToNineAndPoint, "1", '0', "0 is not taken here: please type 1 to 9."},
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
    EXPECT_EQ(box_->text(), QStringLiteral("155"));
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
    EXPECT_TRUE(hint->text().contains(QStringLiteral("type the number")));
}

TEST_F(EntryBoxes, NumericBoxRefusesPastedText)
{
    InstallDigitKeyFilter(box_, V::DecimalEnterToNext, next_);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    box_->setFocus();
    QTest::keySequence(box_, QKeySequence::Paste);
    EXPECT_EQ(box_->text(), QString());
    EXPECT_EQ(box_->contextMenuPolicy(), Qt::NoContextMenu);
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
