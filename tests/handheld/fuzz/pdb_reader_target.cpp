// Fuzz target for the .pdb reader: any bytes are either refused with a
// format error or read into a database whose text form reads back to the
// same database, and which, written again, reads back once more the same.
#include "fuzz_targets.h"

#include "pdb_file.h"
#include "pdb_text.h"

#include <algorithm>

namespace zuv::handheld::fuzz {

namespace {

void ignoreWarning(std::string_view)
{}

// What the text form keeps of a database read from a file: header numbers
// shown only in comments come back as 0, type and creator end at a zero byte.
PalmDatabaseHeader asCarriedByText(PalmDatabaseHeader db)
{
    db.appInfoOffset = db.sortInfoOffset = db.uniqueIdSeed = db.nextRecordListId = 0;
    for (auto* field : {&db.type, &db.creator}) {
        bool ended = false;
        for (char& c : *field) {
            ended = ended || c == '\0';
            if (ended)
                c = '\0';
        }
    }
    const std::string name(db.nameText());
    db.name.fill('\0');
    std::copy(name.begin(), name.end(), db.name.begin());
    return db;
}

} // namespace

int fuzzPdbReader(const std::uint8_t* data, std::size_t size)
{
    useUtc();
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    PalmDatabaseHeader db;
    try {
        db = readPdb(file, ignoreWarning);
    } catch (const PdbFormatError&) {
        return 0;
    }
    const PalmDatabaseHeader expected = asCarriedByText(db);
    const PalmDatabaseHeader fromText = readText(writeText(db), ignoreWarning);
    require(fromText == expected, "text form of a read file reads back the same");

    const bool lastEmpty = !db.records.empty() && db.records.back().data.empty();
    try {
        const PalmDatabaseHeader again = readPdb(writePdb(fromText), ignoreWarning);
        require(!lastEmpty, "a file ending in an empty record is refused");
        require(again == expected, "a written file reads back the same");
    } catch (const PdbFormatError&) {
        require(lastEmpty, "a written file is accepted unless its last record is empty");
    }
    return 0;
}

} // namespace zuv::handheld::fuzz

#ifdef ZUV_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zuv::handheld::fuzz::fuzzPdbReader(data, size);
}
#endif
