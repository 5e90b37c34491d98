// The Palm::PDB peer's side of the handheld tests.
#include "palm_peer.h"

#include "program_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zuv::handheld::test {

// Each byte becomes two lowercase hex digits, high half first, so the byte 0xc3 gives "c3" and an
// empty string gives an empty one.
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

// Reads the text two characters at a time; a lone character at the end is dropped, and std::stoi
// throws on a pair that starts with no hex digit.
std::string unhex(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

// Bytes after the last zero byte belong to no value and are dropped, so "1\0ID\0Tname\0" gives
// "1", "ID" and "Tname".
std::vector<std::string> elements(const std::string& data)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = data.find('\0', start)) != std::string::npos; start = end + 1)
        out.push_back(data.substr(start, end - start));
    return out;
}

std::vector<std::string> peerRecords(const std::string& peerScript, const std::filesystem::path& file)
{
    const ProgramResult dump = runProgram({"perl", peerScript, "dump", file.string()});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    std::vector<std::string> records;
    std::istringstream lines(dump.out);
    for (std::string line; std::getline(lines, line);) {
        // A dump line reads "record <attributes> <hex>"; the space found from position 7 ends the
        // attributes, and the hex after it is the record's data.
        if (line.rfind("record ", 0) == 0)
            records.push_back(unhex(line.substr(line.find(' ', 7) + 1)));
    }
    return records;
}

} // namespace zuv::handheld::test
