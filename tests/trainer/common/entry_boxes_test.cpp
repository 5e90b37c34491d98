// The key filters as typed into real line edits: a table of (variant, text,
// selection, key) with the text and focus that result, and the focus rule.
#include "trainer/common/entry_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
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
        auto* box = new QLineEdit;
        window_.layout()->replaceWidget(box_, box);
        delete box_;
        box->show();
        box_ = box;
        InstallDigitKeyFilter(box_, c.variant, next_);
        type(c);
        EXPECT_EQ(box_->text().toStdString(), c.expectedText);
        EXPECT_EQ(QApplication::focusWidget() == next_, c.focusMoves);
    }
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
