// Fuzz target for the text-form parser: any bytes end in a parse error or a
// database that survives the trip through a .pdb file and through the text
// form unchanged.
#include "fuzz_targets.h"

#include "pdb_file.h"
#include "pdb_text.h"

#include <algorithm>

namespace zuv::handheld::fuzz {

namespace {

void ignoreWarning(std::string_view)
{}

} // namespace

int fuzzTextParser(const std::uint8_t* data, std::size_t size)
{
    useUtc();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PalmDatabaseHeader db;
    try {
        db = readText(text, ignoreWarning);
    } catch (const TextParseError&) {
        return 0;
    }
    require(readText(writeText(db), ignoreWarning) == db, "written text reads back the same");

    // The file keeps the dates; one counted before 1970 reads back as 0.
    PalmDatabaseHeader expected = db;
    for (auto* date : {&expected.creationDate, &expected.modificationDate, &expected.lastBackupDate})
        *date = std::max(*date, 0);
    const bool lastEmpty = !db.records.empty() && db.records.back().data.empty();
    try {
        const PalmDatabaseHeader fromFile = readPdb(writePdb(db), ignoreWarning);
        require(!lastEmpty, "a file ending in an empty record is refused");
        require(fromFile == expected, "the written file reads back the same");
    } catch (const PdbFormatError&) {
        require(lastEmpty, "a written file is accepted unless its last record is empty");
    }
    return 0;
}

} // namespace zuv::handheld::fuzz

#ifdef ZUV_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zuv::handheld::fuzz::fuzzTextParser(data, size);
}
#endif
