// The in-memory Palm database that dbtext converts: one header with its
// records, filled either from a .pdb file or from the text form, and written
// out as the other. Both directions share this model so that a file read and
// written back keeps everything the handheld needs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::handheld {

// The file keeps its record count in 16 bits.
inline constexpr std::size_t kMaxRecords = 0xffff;

struct PalmRecordEntry {
    std::uint8_t attributes = 0;
    std::string data; // raw bytes, zero bytes included

    bool operator==(const PalmRecordEntry&) const = default;
};

struct PalmDatabaseHeader {
    std::array<char, 32> name{}; // shown up to the first zero byte
    std::uint16_t attributes = 0;
    std::uint16_t version = 0;
    // Seconds since 1970-01-01 UTC; the handheld's own 1904-based dates read
    // as negative and are replaced by 0 on reading.
    std::int32_t creationDate = 0;
    std::int32_t modificationDate = 0;
    std::int32_t lastBackupDate = 0;
    std::uint32_t modificationNumber = 0;
    // Kept from a file only to be shown in comments; the writer writes 0.
    std::uint32_t appInfoOffset = 0;
    std::uint32_t sortInfoOffset = 0;
    std::array<char, 4> type{};
    std::array<char, 4> creator{};
    std::uint32_t uniqueIdSeed = 0;
    std::uint32_t nextRecordListId = 0;
    std::vector<PalmRecordEntry> records; // at most kMaxRecords

    std::string_view nameText() const;
    bool operator==(const PalmDatabaseHeader&) const = default;
};

// Receives warning lines (without their line end); conversion goes on.
using WarningSink = std::function<void(std::string_view line)>;

// A .pdb file the reader will not take; the text is the converter's message.
class PdbFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first thing in a text form that does not fit its grammar.
class TextParseError : public std::runtime_error {
public:
    TextParseError(const std::string& message, int line, std::string tokenText)
        : std::runtime_error(message), m_line(line), m_tokenText(std::move(tokenText))
    {}
    int line() const { return m_line; }
    // The offending token as it stood in the text, or "<EOF>".
    const std::string& tokenText() const { return m_tokenText; }

private:
    int m_line;
    std::string m_tokenText;
};

} // namespace zuv::handheld
