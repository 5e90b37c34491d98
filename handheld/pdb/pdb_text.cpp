// Writer and parser of the text form. The parser has no recovery: the first
// token out of place ends the conversion with the message for the item that
// was expected, so a half-read database is never written.
#include "pdb_text.h"

#include "text_scanner.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace zuv::handheld {

namespace {

const char kEol[] = "\r\n";

void appendFormat(std::string& out, const char* format, auto... args)
{
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    out.append(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
}

// The length of the UTF-8 character that starts `bytes` when a terminal
// shows it as a character: 0 for a byte that starts none, a broken or
// overlong sequence, and the C1 control characters, which terminals obey.
std::size_t shownCharacterLength(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead >= 0x20 && lead < 0x7f)
        return 1;
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0 || bytes.size() < length)
        return 0;
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3f);
    }
    const std::uint32_t smallest[] = {0, 0, 0xa0, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

// Header strings keep what a terminal shows as it is; a quote or backslash,
// which would end the string or start an escape, and every byte a terminal
// would obey rather than show are escaped, so that any name, type and
// creator read back unchanged and a file's name cannot drive the terminal.
void appendHeaderString(std::string& out, std::string_view bytes)
{
    out += '"';
    appendShownBytes(out, bytes, Quotes::Escaped);
    out += '"';
}

class TextParser {
public:
    explicit TextParser(std::string_view text) : m_scanner(text) {}

    PalmDatabaseHeader parse(const WarningSink& warn)
    {
        PalmDatabaseHeader db;
        const std::size_t count = parseHeader(db);
        // Records are added as they are read, so a large count in a short
        // text allocates nothing.
        for (std::size_t i = 0; i < count; ++i) {
            PalmRecordEntry record;
            record.attributes = static_cast<std::uint8_t>(
                expectNumberUpTo(0xff, "Record Attribute expected", "Record Attribute too large, maximum 0xff"));
            expectSeparator();
            record.data = expectString("Record String expected");
            expectSeparator();
            db.records.push_back(std::move(record));
        }
        advance();
        if (m_token.kind != TokenKind::End) {
            char line[96];
            std::snprintf(line, sizeof line, "Warning: Found more data in line %d after reading %d records!",
                          m_token.line, static_cast<int>(count));
            warn(line);
        }
        return db;
    }

private:
    // Fills the header fields and returns the record count.
    std::size_t parseHeader(PalmDatabaseHeader& db)
    {
        const std::string name = expectString("Name of PDB expected");
        if (name.size() >= db.name.size())
            error("Name too long, maximum 31 characters", m_token);
        copyUpToZero(name, db.name);
        expectSeparator();
        db.attributes = static_cast<std::uint16_t>(
            expectNumberUpTo(0xffff, "Attribute for PDB expected", "Attribute for PDB too large, maximum 0xffff"));
        expectSeparator();
        db.version = static_cast<std::uint16_t>(
            expectNumberUpTo(0xffff, "Version for PDB expected", "Version for PDB too large, maximum 65535"));
        expectSeparator();
        db.creationDate = expectDateTime("Creation Date Format Error", "Creation Time Format Error");
        expectSeparator();
        db.modificationDate = expectDateTime("Modification Date Format Error", "Modification Time Format Error");
        expectSeparator();
        db.lastBackupDate = expectDateTime("Last Backup Date Format Error", "Last Backup Time Format Error");
        expectSeparator();
        db.modificationNumber = expectNumberUpTo(0xffffffff, "Modification Number expected",
                                                 "Modification Number too large, maximum 4294967295");
        expectSeparator();
        const std::string type = expectString("Database Type String expected");
        if (type.size() > db.type.size())
            error("Database Type Name too long, maximum 4 characters", m_token);
        copyUpToZero(type, db.type);
        expectSeparator();
        const std::string creator = expectString("Creator ID String expected");
        if (creator.size() > db.creator.size())
            error("Creator ID too long, maximum 4 characters", m_token);
        copyUpToZero(creator, db.creator);
        expectSeparator();
        // The file keeps the count in 16 bits: a larger one would be written
        // as a few records, or none, and the rest lost without a word.
        const std::uint32_t count =
            expectNumberUpTo(kMaxRecords, "Number of Records expected", "Too many records, maximum 65535");
        expectSeparator();
        return count;
    }

    template <std::size_t N>
    static void copyUpToZero(const std::string& bytes, std::array<char, N>& field)
    {
        field.fill('\0');
        std::copy(bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0'), field.begin());
    }

    void advance() { m_token = m_scanner.next(); }

    [[noreturn]] static void error(const char* message, const Token& token)
    {
        throw TextParseError(message, token.line,
                             token.kind == TokenKind::End ? std::string("<EOF>") : std::string(token.text));
    }

    void expect(TokenKind kind, const char* message)
    {
        advance();
        if (m_token.kind != kind)
            error(message, m_token);
    }

    void expectSeparator() { expect(TokenKind::Separator, "';' expected"); }

    // A number for a field of the file. One beyond what the field holds is
    // refused with the line it stands on: written cut to the field's bits
    // it would come back as another value, without a word.
    std::uint32_t expectNumberUpTo(std::uint32_t largest, const char* expected, const char* tooLarge)
    {
        expect(TokenKind::Number, expected);
        const auto value = static_cast<std::uint32_t>(m_token.value);
        if (m_token.beyond32Bits || value > largest)
            error(tooLarge, m_token);
        return value;
    }

    std::string expectString(const char* message)
    {
        expect(TokenKind::String, message);
        return std::move(m_token.bytes);
    }

    // A date, then its time of day; a sum that 32 bits of seconds cannot hold
    // is refused as a date error rather than stored wrapped.
    std::int32_t expectDateTime(const char* dateMessage, const char* timeMessage)
    {
        expect(TokenKind::Date, dateMessage);
        const Token date = m_token;
        expect(TokenKind::Time, timeMessage);
        const std::int64_t sum = localClockTime(date.year, date.month, date.day, m_token.value);
        if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
            error(dateMessage, date);
        return static_cast<std::int32_t>(sum);
    }

    TextScanner m_scanner;
    Token m_token;
};

} // namespace

void appendEscapedBytes(std::string& out, std::string_view bytes, HighBytes high)
{
    static const char hex[] = "0123456789abcdef";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || (b >= 0x80 && high == HighBytes::Escaped)) {
            const char escape[4] = {'\\', 'x', hex[b >> 4], hex[b & 0xf]};
            out.append(escape, 4);
        } else {
            out += c;
        }
    }
}

void appendShownBytes(std::string& out, std::string_view bytes, Quotes quotes)
{
    static const char hex[] = "0123456789abcdef";
    while (!bytes.empty()) {
        const char c = bytes[0];
        const std::size_t length = shownCharacterLength(bytes);
        if (quotes == Quotes::Escaped && (c == '"' || c == '\\')) {
            out += '\\';
            out += c;
        } else if (length > 0) {
            out.append(bytes.substr(0, length));
        } else {
            const auto b = static_cast<unsigned char>(c);
            const char escape[4] = {'\\', 'x', hex[b >> 4], hex[b & 0xf]};
            out.append(escape, 4);
        }
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

std::string formatLocalTime(std::int32_t seconds)
{
    const std::time_t t = seconds;
    std::tm tm{};
    char buffer[64] = "";
    if (localtime_r(&t, &tm))
        std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}

std::int64_t localClockTime(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t secondsIntoDay)
{
    constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::max() / 2;
    constexpr std::int64_t kFieldLimit = std::numeric_limits<int>::max() / 2;
    if (year > kFieldLimit || month > kFieldLimit || day > kFieldLimit || secondsIntoDay > kFieldLimit)
        return kNoTime;
    std::tm tm{};
    tm.tm_year = static_cast<int>(year - 1900);
    tm.tm_mon = static_cast<int>(month - 1);
    // Hours, minutes and seconds within their ranges make mktime count on
    // the clock; a surplus of seconds would be counted as elapsed time.
    tm.tm_mday = static_cast<int>(day + secondsIntoDay / 86400);
    tm.tm_hour = static_cast<int>(secondsIntoDay % 86400 / 3600);
    tm.tm_min = static_cast<int>(secondsIntoDay % 3600 / 60);
    tm.tm_sec = static_cast<int>(secondsIntoDay % 60);
    tm.tm_isdst = -1;
    tm.tm_wday = -1; // stays -1 only when mktime fails
    const std::time_t t = std::mktime(&tm);
    return tm.tm_wday == -1 ? kNoTime : static_cast<std::int64_t>(t);
}

std::string writeText(const PalmDatabaseHeader& db)
{
    std::size_t dataSize = 0;
    for (const auto& record : db.records)
        dataSize += record.data.size();

    std::string out;
    out.reserve(600 + db.records.size() * 64 + dataSize * 2);
    out += "# PDB_Header: Name; Attribute; Version; ";
    out += kEol;
    appendHeaderString(out, db.nameText());
    appendFormat(out, "; 0x%x; %d;\r\n", static_cast<unsigned>(db.attributes), static_cast<int>(db.version));
    out += "# Creation Date; Modification Date; Last Backup Date; Modification Number;";
    out += kEol;
    // The modification number is shown unsigned: a minus sign is no token,
    // so a negative figure could not be read back.
    out += formatLocalTime(db.creationDate) + "; " + formatLocalTime(db.modificationDate) + "; " +
           formatLocalTime(db.lastBackupDate);
    appendFormat(out, "; %lu;\r\n", static_cast<unsigned long>(db.modificationNumber));
    out += "# AppInfoArea and SortInfo Area not supported";
    out += kEol;
    appendFormat(out, "# 0x%lx; 0x%lx;\r\n", static_cast<unsigned long>(db.appInfoOffset),
                 static_cast<unsigned long>(db.sortInfoOffset));
    out += "# Datbase Type; Creator ID;";
    out += kEol;
    appendHeaderString(out, {db.type.data(), db.type.size()});
    out += "; ";
    appendHeaderString(out, {db.creator.data(), db.creator.size()});
    out += ";";
    out += kEol;
    out += "# Unique ID Seed and Next Record List ID not supported";
    out += kEol;
    appendFormat(out, "# 0x%lx; 0x%lx\r\n", static_cast<unsigned long>(db.uniqueIdSeed),
                 static_cast<unsigned long>(db.nextRecordListId));
    out += "# Number of Records";
    out += kEol;
    appendFormat(out, "%d;\r\n", static_cast<int>(db.records.size()));

    int index = 0;
    for (const auto& record : db.records) {
        appendFormat(out, "# Record %3d Size=%ld: Attribute; Data;\r\n0x%lx; \"", index++,
                     static_cast<long>(record.data.size()), static_cast<unsigned long>(record.attributes));
        appendEscapedBytes(out, record.data, HighBytes::Escaped);
        out += "\";";
        out += kEol;
    }
    return out;
}

PalmDatabaseHeader readText(std::string_view text, const WarningSink& warn)
{
    return TextParser(text).parse(warn);
}

} // namespace zuv::handheld
