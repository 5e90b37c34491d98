// A QString in a failure reads as its text, however long.
#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

TEST(QStringPrinter, ShowsTheWholeText)
{
    const QString told = QStringLiteral("(2) Please click [Palm to ZUV] again.\r\nThe handheld's file was not read "
                                        "into ZUV.");
    // The text is longer than 32 UTF-16 code units and holds \r\n, yet it prints whole, escaped as
    // a std::string is.
    EXPECT_EQ(::testing::PrintToString(told),
              "\"(2) Please click [Palm to ZUV] again.\\r\\nThe handheld's file was not read into ZUV.\"");
    // Inside a container each QString is printed through the same PrintTo, so the elements come
    // out quoted.
    EXPECT_EQ(::testing::PrintToString(std::vector<QString>{QStringLiteral("Yes"), QStringLiteral("No")}),
              "{ \"Yes\", \"No\" }");
}

TEST(QStringPrinter, ShowsJapaneseAsText)
{
    const std::string shown = ::testing::PrintToString(QStringLiteral("最大挙上回数は60回に設定されています。"));
    // The check passes only if the characters appear as readable text somewhere in the output; the
    // quoting around them is not checked.
    EXPECT_NE(shown.find("最大挙上回数は60回に設定されています。"), std::string::npos) << shown;
}

} // namespace
