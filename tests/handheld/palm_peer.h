// What the handheld tests share about the Palm::PDB peer script: the hex
// form its dumps and descriptions use for bytes, the records of a file as
// the peer reads them, and the zero-ended values of a record of the
// handheld's layout. The peer, not our own reader, is the judge of what a
// written file holds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zuv::handheld::test {

std::string hex(const std::string& bytes);
std::string unhex(const std::string& text);

// The values of a record of the handheld's layout, each ended by a zero byte.
std::vector<std::string> elements(const std::string& data);

// The records of a database file as Palm::PDB reads them; a failing dump
// fails the calling test.
std::vector<std::string> peerRecords(const std::string& peerScript, const std::filesystem::path& file);

} // namespace zuv::handheld::test
