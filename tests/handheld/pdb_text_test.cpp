// The text form: the writer's exact lines, the parser's tokens and values,
// and every message with the line and token it names.
#include "pdb_text.h"

#include "pdb_file.h"
#include "pdb_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace zuv::handheld;
using namespace zuv::handheld::test;
using namespace std::string_literals;

namespace {

// Shared by every test in this file; it holds the lines passed to collect since the last parse
// cleared it.
std::vector<std::string> warnings;
void collect(std::string_view line)
{
    warnings.emplace_back(line);
}

// Clearing first means the warnings a test checks come only from its latest parse.
PalmDatabaseHeader parse(const std::string& text)
{
    warnings.clear();
    return readText(text, collect);
}

// A header around the given attribute and record count, then `records`.
std::string withHeader(const std::string& attribute, const std::string& count, const std::string& records)
{
    return "\"n\"; " + attribute +
           "; 0;\n2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 1;\n"
           "\"data\"; \"zuvP\";\n" +
           count + ";\n" + records;
}

// Runs a test body in another time zone and restores the tests' UTC.
class LocalTimeZone {
public:
    // tzset makes the C library take up the new TZ at once, so the local-time conversions inside
    // the parser and formatLocalTime use this zone.
    explicit LocalTimeZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalTimeZone()
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

} // namespace

// The comparison is to the byte, CR LF line ends and comment lines included; the dates match only
// because the tests run in UTC.
TEST(PdbText, FixtureWritesTheExactText)
{
    EXPECT_EQ(writeText(readPdb(fixturePdb(), collect)), kFixtureText);
}

TEST(PdbText, WrittenAndPlainFormsReadAsTheFixture)
{
    const PalmDatabaseHeader fixture = readPdb(fixturePdb(), collect);
    EXPECT_EQ(parse(kFixtureText), fixture);
    EXPECT_EQ(parse(kFixturePlainText), fixture);
    // Parsing the written text and writing it as a .pdb gives the hand-built file back exactly,
    // closing the round trip in both directions.
    EXPECT_EQ(writePdb(parse(kFixtureText)), fixturePdb());

    // One line for the header, comments after values, bare LF line ends.
    const std::string oneLine =
        "\"train.pdb\"; 0x8; 0; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 1; "
        "\"data\"; \"zuvP\"; 3; # the count\n"
        "0x40; \"1\\x00ID\\x00Tname\\x00\"; # names\n"
        "0x40;\t\"2\\x00\\x00Squat \\\"x\\\" \\\\ \\xc3\x7f\\x00\"\n;\n"
        "0x40; \"3\\x00\";";
    // Here the whole header is one line, a comment follows a value, a tab separates tokens, and a
    // ';' may stand on the line after its value; all of it must read as the fixture without any
    // warning.
    EXPECT_EQ(parse(oneLine), fixture);
    EXPECT_TRUE(warnings.empty());
}

TEST(PdbText, EveryMessageNamesItsLineAndToken)
{
    const std::string header = "\"n\"; 8; 0;\r\n";
    const std::string date = "2004-05-06 12:30:00; ";
    const std::string dates = date + date + date;
    const struct {
        std::string text;
        std::string message;
        int line;
        std::string token;
    } cases[] = {
        {"", "Name of PDB expected", 1, "<EOF>"},
        {"0x40; \"1\\x00\";\r\n", "Name of PDB expected", 1, "0x40"},
        {"\"" + std::string(32, 'N') + "\";", "Name too long, maximum 31 characters", 1,
         "\"" + std::string(32, 'N') + "\""},
        {"\"n\" 8;", "';' expected", 1, "8"},
        {"\"n\"; ;", "Attribute for PDB expected", 1, ";"},
        {"\"n\"; 8; \"0\";", "Version for PDB expected", 1, "\"0\""},
        {header + "12:30:00;", "Creation Date Format Error", 2, "12:30:00"},
        {header + "2100-01-01 12:30:00;", "Creation Date Format Error", 2, "2100"},
        {header + "2004-05-06;", "Creation Time Format Error", 2, ";"},
        {header + "2004-05-06 9:00:00;", "Creation Time Format Error", 2, "9"},
        {header + date + "1;", "Modification Date Format Error", 2, "1"},
        {header + date + "2004-05-06 2004-05-06", "Modification Time Format Error", 2, "2004-05-06"},
        {header + date + date + "\r\n\r\n;", "Last Backup Date Format Error", 4, ";"},
        {header + date + date + "2004-05-06 ;", "Last Backup Time Format Error", 2, ";"},
        {header + dates + "\"1\";", "Modification Number expected", 2, "\"1\""},
        {header + dates + "1; data;", "Unrecognized Token", 2, "d"},
        {header + dates + "1; 4;", "Database Type String expected", 2, "4"},
        {header + dates + "1; \"datas\";", "Database Type Name too long, maximum 4 characters", 2, "\"datas\""},
        {header + dates + "1; \"data\" \"zuvP\"", "';' expected", 2, "\"zuvP\""},
        {header + dates + "1; \"data\"; ;", "Creator ID String expected", 2, ";"},
        {header + dates + "1; \"data\"; \"zuvPP\";", "Creator ID too long, maximum 4 characters", 2, "\"zuvPP\""},
        {header + dates + "1; \"data\"; \"zuvP\" 3", "';' expected", 2, "3"},
        {header + dates + "1; \"data\"; \"zuvP\"; \"3\"", "Number of Records expected", 2, "\"3\""},
        {header + dates + "1; \"data\"; \"zuvP\"; 3 0x40", "';' expected", 2, "0x40"},
        {withHeader("8", "2", "0x40; \"a\";\r\n"), "Record Attribute expected", 6, "<EOF>"},
        {withHeader("8", "2", "0x40; \"a\";\r\n\"b\";"), "Record Attribute expected", 6, "\"b\""},
        {withHeader("8", "1", "0x40; 5;"), "Record String expected", 5, "5"},
        {withHeader("8", "2", "0x40; \"a\"\r\n0x40; \"b\";"), "';' expected", 6, "0x40"},
        {withHeader("8", "1", "0x40 \"a\";"), "';' expected", 5, "\"a\""},
        {"\"n\"; -8;", "Unrecognized Token", 1, "-"},
        {"\"n\"\r; 8;", "Unrecognized Token", 1, "\r"},
        {"\n\n\"n\"; 0X8;", "Unrecognized Token", 3, "X"},
        {"\"n\"; 8;\0"s, "Unrecognized Token", 1, std::string(1, '\0')},
        {"\"unclosed;\r\n\";", "Unrecognized Token", 1, "\""},
        {"\"ends in a backslash\\\n\"", "Unrecognized Token", 1, "\""},
        {"\"a\\x4g\";", "Not a valid Hex constant in string", 1, "\"a\\x4g\""},
        {"\"a\\x4\";", "Not a valid Hex constant in string", 1, "\"a\\x4\""},
        {"\"a\\01\";", "Not a valid Octal constant in string", 1, "\"a\\01\""},
        {"\"a\\2x1\";", "Not a valid Octal constant in string", 1, "\"a\\2x1\""},
        {"\"a\\089\";", "Not a valid Octal constant in string", 1, "\"a\\089\""},
        {header + "2038-01-19 03:14:08;", "Creation Date Format Error", 2, "2038-01-19"},
        {header + "1901-12-13 20:45:51;", "Creation Date Format Error", 2, "1901-12-13"},
        {header + "1000-01-01 00:00:00;", "Creation Date Format Error", 2, "1000-01-01"},
        {header + "2004-99999999999999999999-01 00:00:00;", "Creation Date Format Error", 2,
         "2004-99999999999999999999-01"},
    };
    // Every case must throw; ADD_FAILURE marks an accepted text and lets the loop go on to the
    // next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const TextParseError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.tokenText(), c.token);
        }
    }
}

// A leading 0 makes a number octal, so "010" is 8. "09" and "0089" hold a digit octal lacks and
// still read as 0 rather than being refused. Both 65535 and 0xffff fill the 16-bit header field.
TEST(PdbText, NumbersAreDecimalOctalOrHex)
{
    const struct {
        const char* attribute;
        const char* recordAttribute;
        std::uint16_t headerValue;
        std::uint8_t recordValue;
    } cases[] = {
        {"8", "64", 8, 64},
        {"010", "010", 8, 8},
        {"09", "0089", 0, 0},
        {"0x1F", "0xa", 0x1f, 0x0a},
        {"0xffff", "0xff", 0xffff, 0xff},
        {"65535", "255", 0xffff, 0xff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        const PalmDatabaseHeader db = parse(withHeader(c.attribute, "1", std::string(c.recordAttribute) + "; \"a\";"));
        EXPECT_EQ(db.attributes, c.headerValue);
        EXPECT_EQ(db.records.at(0).attributes, c.recordValue);
    }
    // The modification number takes all of its 32 bits.
    std::string text = withHeader("8", "0", "");
    // ":00; 1;" is found only after the last date, so the replacement hits the modification number
    // and no other field.
    text.replace(text.find(":00; 1;"), 7, ":00; 0xffffffff;");
    EXPECT_EQ(parse(text).modificationNumber, 0xffffffffu);
}

// A number is never cut to the bits of its field, which would store
// another value than the text says: one beyond the field is refused, also
// when its low bits would fit.
TEST(PdbText, ANumberBeyondItsFieldIsRefused)
{
    const struct {
        const char* field;
        std::string text;
        const char* message;
        int line;
    } cases[] = {
        {"0x10000", withHeader("0x10000", "0", ""), "Attribute for PDB too large, maximum 0xffff", 1},
        {"4294967304", withHeader("4294967304", "0", ""), "Attribute for PDB too large, maximum 0xffff", 1},
        {"99999999999999999999999", withHeader("99999999999999999999999", "0", ""),
         "Attribute for PDB too large, maximum 0xffff", 1},
        {"256", withHeader("8", "1", "256; \"a\";"), "Record Attribute too large, maximum 0xff", 5},
        {"0x140", withHeader("8", "1", "0x140; \"a\";"), "Record Attribute too large, maximum 0xff", 5},
        {"4294967297", withHeader("8", "1", "4294967297; \"a\";"), "Record Attribute too large, maximum 0xff", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const TextParseError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.tokenText(), c.field);
        }
    }
    // Each case edits a valid text by replacing the first match. "; 0;\n" first appears right
    // after the attribute 8, so it is the version, and 0x100000000 has all of its low 32 bits at
    // zero.
    const std::string fine = withHeader("8", "0", "");
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } headerCases[] = {
        {"; 0;\n", "; 65536;\n", "Version for PDB too large, maximum 65535"},
        {"; 0;\n", "; 0x100000000;\n", "Version for PDB too large, maximum 65535"},
        {":00; 1;", ":00; 4294967296;", "Modification Number too large, maximum 4294967295"},
        {":00; 1;", ":00; 0x1ffffffff;", "Modification Number too large, maximum 4294967295"},
    };
    for (const auto& c : headerCases) {
        SCOPED_TRACE(c.to);
        std::string text = fine;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        try {
            parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const TextParseError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// \x takes exactly two hex digits in either case, and \101 is a three-digit octal escape. A
// backslash before any other character keeps that character, so \q gives q. Raw tabs, CRs, high
// bytes and a zero byte inside the quotes are kept as they stand, and "" is an empty record.
TEST(PdbText, StringsDecodeEveryEscapeAndKeepRawBytes)
{
    const struct {
        std::string written;
        std::string bytes;
    } cases[] = {
        {"1\\x00ID\\x00", std::string("1\0ID\0", 5)},
        {"\\n\\t\\x41\\x4a\\x4A", "\n\tAJJ"},
        {"\\101\\277\\000", std::string("A\xbf\0", 3)},
        {"\\\"\\\\\\3\\q\\#", "\"\\3q#"},
        {std::string("tab\tcr\rhigh\x80\xffzero\0end", 22), std::string("tab\tcr\rhigh\x80\xffzero\0end", 22)},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(parse(withHeader("8", "1", "0; \"" + c.written + "\";")).records.at(0).data, c.bytes);
    }

    // Type and creator end at their first zero byte and are padded to four.
    const PalmDatabaseHeader db =
        parse("\"a\\x00b\"; 8; 0; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 1; "
              "\"dat\"; \"z\\x00vP\"; 0;");
    // The name also ends at its first zero byte, so the "b" after \x00 is lost.
    EXPECT_EQ(db.nameText(), "a");
    EXPECT_EQ(std::string(db.type.data(), 4), std::string("dat\0", 4));
    EXPECT_EQ(std::string(db.creator.data(), 4), std::string("z\0\0\0", 4));
    // A name of 31 bytes is the longest accepted.
    EXPECT_EQ(parse(withHeader("8", "0", "").replace(0, 3, "\"" + std::string(31, 'N') + "\"")).nameText(),
              std::string(31, 'N'));
}

TEST(PdbText, DataAfterTheLastRecordIsReportedAndIgnored)
{
    const PalmDatabaseHeader db = parse(withHeader("8", "1", "0x40; \"a\";\r\n\r\n0x40; \"b\"; ; anything"));
    EXPECT_EQ(db.records.size(), 1u);
    EXPECT_EQ(warnings, std::vector<std::string>{"Warning: Found more data in line 7 after reading 1 records!"});

    // The token after the last record is still scanned: an unknown byte there
    // is an error.
    EXPECT_THROW(parse(withHeader("8", "1", "0x40; \"a\";\r\n-")), TextParseError);
}

// Every check in this test sets its own zone or relies on the UTC that LocalTimeZone restores when
// it goes out of scope.
TEST(PdbText, DatesAreLocalTime)
{
    {
        LocalTimeZone zone("Asia/Tokyo");
        const std::string text = withHeader("8", "0", "");
        const PalmDatabaseHeader db = parse(text);
        // Tokyo is UTC+9, so 12:30 there is 03:30 UTC, which is 9 * 3600 seconds before the
        // fixture's UTC value.
        EXPECT_EQ(db.creationDate, static_cast<std::int32_t>(kFixtureDate - 9 * 3600));
        EXPECT_EQ(formatLocalTime(db.creationDate), "2004-05-06 12:30:00");
        EXPECT_EQ(formatLocalTime(0), "1970-01-01 09:00:00");
        // Midnight of 1970-01-01 here lies before 1970 in UTC.
        EXPECT_EQ(parse("\"n\"; 8; 0; 1970-01-01 00:00:00; 1970-01-01 09:00:00; 1970-1-1 09:00:00; 1; "
                        "\"data\"; \"zuvP\"; 0;")
                      .creationDate,
                  -9 * 3600);
    }
    {
        LocalTimeZone zone("Asia/Tokyo");
        EXPECT_THROW(parse("\"n\"; 8; 0; 1970-01-01 00:00:00; 1970-01-01 09:00:00; 1970-1-1 9:00:00; 1;"),
                     TextParseError); // "9:00:00" has one hour digit
    }
    {
        // Where clocks change, a summer date is still its local midnight plus
        // the time, and reads back as written.
        LocalTimeZone zone("Europe/Berlin");
        // 2004-03-28 is the last Sunday of March 2004, the day Berlin's clocks moved forward. The
        // three dates fall in summer, in winter and on that day, and each must format back to the
        // text it was read from.
        const PalmDatabaseHeader db = parse("\"n\"; 8; 0; 2004-07-01 12:30:00; 2004-01-01 12:30:00; "
                                            "2004-03-28 12:30:00; 1; \"data\"; \"zuvP\"; 0;");
        EXPECT_EQ(formatLocalTime(db.creationDate), "2004-07-01 12:30:00");
        EXPECT_EQ(formatLocalTime(db.modificationDate), "2004-01-01 12:30:00");
        EXPECT_EQ(formatLocalTime(db.lastBackupDate), "2004-03-28 12:30:00");
    }
    // Month and day beyond their range roll over.
    const auto dateOf = [](const std::string& date) {
        return parse("\"n\"; 8; 0; " + date + " 00:00:00; " + date + " 00:00:00; " + date +
                     " 00:00:00; 1; \"data\"; \"zuvP\"; 0;")
            .creationDate;
    };
    // Month 13 rolls over into January of the next year. Day 0 is the last day of the month
    // before, which is February 29 in the leap year 2004. Single-digit month and day are accepted.
    EXPECT_EQ(dateOf("2004-13-01"), dateOf("2005-01-01"));
    EXPECT_EQ(dateOf("2004-03-00"), dateOf("2004-02-29"));
    EXPECT_EQ(dateOf("2004-3-1"), dateOf("2004-03-01"));
    EXPECT_EQ(formatLocalTime(dateOf("1970-01-01")), "1970-01-01 00:00:00");
    // 2147483647 is the largest signed 32-bit value, which is 2038-01-19 03:14:07 UTC.
    EXPECT_EQ(formatLocalTime(2147483647), "2038-01-19 03:14:07");
}

TEST(PdbText, HeaderStringsThatWouldBreakTheFormAreEscaped)
{
    PalmDatabaseHeader db = parse(withHeader("8", "0", ""));
    const std::string name = "q\"b\\s\nx";
    std::copy(name.begin(), name.end(), db.name.begin());
    db.type = {'"', '\\', '\n', '\0'};
    const std::string text = writeText(db);
    EXPECT_NE(text.find("\"q\\\"b\\\\s\\x0ax\"; 0x8; 0;\r\n"), std::string::npos);
    EXPECT_EQ(parse(text), db);
}

// Control bytes (ESC, BEL, DEL, the C1 control encoded in UTF-8) and bytes that form no valid
// UTF-8 character (lone lead bytes, overlong forms, surrogates, a sequence cut short) are written
// as \x escapes. Valid UTF-8 letters are written as they are.
TEST(PdbText, HeaderBytesATerminalWouldObeyAreEscaped)
{
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"\x1b[2J\x07"
         "bell",
         "\\x1b[2J\\x07bell"},
        {"\x9b"
         "31m \xff\xfe",
         "\\x9b31m \\xff\\xfe"}, // bytes that start no character
        {"\xc2\x9b"
         "c1",
         "\\xc2\\x9bc1"},                                      // a C1 control in UTF-8
        {"\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"}, // overlong, a surrogate
        {"\xc3\xbc"
         "bung \xe2\x82\xac\x7f",
         "\xc3\xbc"
         "bung \xe2\x82\xac\\x7f"}, // letters stay
        {"cut \xe2\x82", "cut \\xe2\\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        PalmDatabaseHeader db = parse(withHeader("8", "0", ""));
        std::copy(c.name.begin(), c.name.end(), db.name.begin());
        db.creator = {'z', '\x1b', '\0', '\0'};
        const std::string text = writeText(db);
        EXPECT_NE(text.find("\r\n\"" + c.shown + "\"; 0x8; 0;\r\n"), std::string::npos) << text;
        // The creator's trailing zero bytes are escaped too, while the plain type "data" stays
        // unescaped.
        EXPECT_NE(text.find("\"data\"; \"z\\x1b\\x00\\x00\";"), std::string::npos) << text;
        EXPECT_EQ(parse(text), db);
    }
}

TEST(PdbText, ModificationNumberFromTheTopHalfReadsBack)
{
    PalmDatabaseHeader db = parse(withHeader("8", "0", ""));
    db.modificationNumber = 0xfffffffe;
    const std::string text = writeText(db);
    // A value above 0x7fffffff must be written as unsigned decimal, 4294967294, and parse back to
    // the same number.
    EXPECT_NE(text.find("; 4294967294;\r\n"), std::string::npos);
    EXPECT_EQ(parse(text), db);
}
