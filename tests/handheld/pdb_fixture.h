// A small Palm database built by hand, byte by byte, with the exact text
// form the converter must give for it: the reference both directions are
// checked against.
#pragma once

#include <cstdint>
#include <string>

namespace zuv::handheld::test {

// Appends `value` as `count` big-endian bytes.
inline void appendBigEndian(std::string& out, int count, std::uint32_t value)
{
    for (int i = count - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A header with the given name, attributes, dates and count; everything a
// handheld-made file may add (appInfo, seed, next list) left at 0.
inline std::string pdbHeader(const std::string& name, std::uint32_t date, std::uint16_t count)
{
    std::string out = name;
    out.resize(32, '\0');
    appendBigEndian(out, 2, 0x0008); // attributes: backup
    appendBigEndian(out, 2, 0);      // version
    for (int i = 0; i < 3; ++i)
        appendBigEndian(out, 4, date);
    appendBigEndian(out, 4, 1); // modification number
    appendBigEndian(out, 4, 0); // appInfo
    appendBigEndian(out, 4, 0); // sortInfo
    out += "datazuvP";
    appendBigEndian(out, 4, 0); // unique ID seed
    appendBigEndian(out, 4, 0); // next record list
    appendBigEndian(out, 2, count);
    return out;
}

// 2004-05-06 12:30:00 UTC
inline constexpr std::uint32_t kFixtureDate = 1083846600;

inline const std::string kFixtureRecords[3] = {
    std::string("1\0ID\0Tname\0", 11),
    std::string("2\0\0Squat \"x\" \\ \xc3\x7f\0", 18),
    std::string("3\0", 2),
};

// The file the converter writes for the fixture: three records with
// attribute 0x40, the first at 80 + 8 * 3 = 104.
inline std::string fixturePdb()
{
    std::string out = pdbHeader("train.pdb", kFixtureDate, 3);
    std::uint32_t offset = 104;
    for (const auto& record : kFixtureRecords) {
        appendBigEndian(out, 4, offset);
        appendBigEndian(out, 1, 0x40);
        appendBigEndian(out, 3, 0);
        offset += static_cast<std::uint32_t>(record.size());
    }
    appendBigEndian(out, 2, 0);
    for (const auto& record : kFixtureRecords)
        out += record;
    return out;
}

// Its text form in UTC, as "-r" writes it.
inline const std::string kFixtureText = "# PDB_Header: Name; Attribute; Version; \r\n"
                                        "\"train.pdb\"; 0x8; 0;\r\n"
                                        "# Creation Date; Modification Date; Last Backup Date; Modification Number;\r\n"
                                        "2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 1;\r\n"
                                        "# AppInfoArea and SortInfo Area not supported\r\n"
                                        "# 0x0; 0x0;\r\n"
                                        "# Datbase Type; Creator ID;\r\n"
                                        "\"data\"; \"zuvP\";\r\n"
                                        "# Unique ID Seed and Next Record List ID not supported\r\n"
                                        "# 0x0; 0x0\r\n"
                                        "# Number of Records\r\n"
                                        "3;\r\n"
                                        "# Record   0 Size=11: Attribute; Data;\r\n"
                                        "0x40; \"1\\x00ID\\x00Tname\\x00\";\r\n"
                                        "# Record   1 Size=18: Attribute; Data;\r\n"
                                        "0x40; \"2\\x00\\x00Squat \\\"x\\\" \\\\ \\xc3\x7f\\x00\";\r\n"
                                        "# Record   2 Size=2: Attribute; Data;\r\n"
                                        "0x40; \"3\\x00\";\r\n";

// The same database as the handheld-database component writes it: no
// comments, one header item per line.
inline const std::string kFixturePlainText = "\"train.pdb\"; 0x8; 0;\r\n"
                                             "2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 1;\r\n"
                                             "\"data\"; \"zuvP\";\r\n"
                                             "3;\r\n"
                                             "0x40; \"1\\x00ID\\x00Tname\\x00\";\r\n"
                                             "0x40; \"2\\x00\\x00Squat \\\"x\\\" \\\\ \\xc3\x7f\\x00\";\r\n"
                                             "0x40; \"3\\x00\";\r\n";

} // namespace zuv::handheld::test
