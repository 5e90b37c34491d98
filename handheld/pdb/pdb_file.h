// The binary .pdb layout: a 78-byte big-endian header, eight bytes per record
// in the record list, two gap bytes, then the record data back to back. The
// reader trusts nothing in the file; the writer lays records out itself.
#pragma once

#include "palm_database.h"

#include <string>
#include <string_view>

namespace zuv::handheld {

inline constexpr std::size_t kPdbHeaderSize = 78;
inline constexpr std::size_t kPdbRecordEntrySize = 8;

// Reads a whole .pdb file held in memory. Throws PdbFormatError for a file
// that is too short or whose record list points anywhere but into its own
// record data. Dates counted from 1904 are reported to `warn` and read as 0.
PalmDatabaseHeader readPdb(std::string_view file, const WarningSink& warn);

// The file bytes for `db`: record offsets computed, unique IDs, appInfo and
// sortInfo offsets, seed and next-list ID all 0.
std::string writePdb(const PalmDatabaseHeader& db);

} // namespace zuv::handheld
