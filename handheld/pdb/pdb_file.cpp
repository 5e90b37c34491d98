// Reading and writing the .pdb layout. The reader checks every offset
// against the file before it uses it, so no input can make it read outside
// the bytes it was given.
#include "pdb_file.h"

#include <algorithm>
#include <cstdio>

namespace zuv::handheld {

std::string_view PalmDatabaseHeader::nameText() const
{
    const auto end = std::find(name.begin(), name.end(), '\0');
    return {name.data(), static_cast<std::size_t>(end - name.begin())};
}

namespace {

const char kOutOfRange[] = "pdb record offset out of range";

// Big-endian fields of a buffer already known to be long enough.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint32_t take(std::size_t count)
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value = value * 256 + static_cast<unsigned char>(m_bytes[m_pos++]);
        return value;
    }

    template <std::size_t N>
    std::array<char, N> takeBytes()
    {
        std::array<char, N> out{};
        std::copy_n(m_bytes.data() + m_pos, N, out.begin());
        m_pos += N;
        return out;
    }

    std::size_t position() const { return m_pos; }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

void putInt(std::string& out, std::size_t count, std::uint32_t value)
{
    for (std::size_t i = count; i-- > 0;)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The handheld counts from 1904, so its dates have the top bit set and read
// as negative here; they cannot be shown as dates from 1970.
std::int32_t checkedDate(std::uint32_t raw, const char* label, const WarningSink& warn)
{
    const auto value = static_cast<std::int32_t>(raw);
    if (value >= 0)
        return value;
    char line[96];
    std::snprintf(line, sizeof line, "PDB Header %s out of range 0x%lx", label, static_cast<unsigned long>(raw));
    warn(line);
    return 0;
}

// The refusal of a name that fills its field: the name as far as it can be
// shown, since the bytes may be anything.
std::string unendedName(const std::array<char, 32>& name)
{
    std::string shown;
    for (const char c : name)
        shown += c >= ' ' && c <= '~' ? c : '?';
    return "pdb name \"" + shown + "\" has no terminating zero byte";
}

} // namespace

PalmDatabaseHeader readPdb(std::string_view file, const WarningSink& warn)
{
    if (file.size() <= kPdbHeaderSize)
        throw PdbFormatError("Not a pdb file...");

    BigEndianReader in(file);
    PalmDatabaseHeader db;
    db.name = in.takeBytes<32>();
    // A name must end inside its field; the text form could not carry a
    // longer one back.
    if (db.nameText().size() == db.name.size())
        throw PdbFormatError(unendedName(db.name));
    db.attributes = static_cast<std::uint16_t>(in.take(2));
    db.version = static_cast<std::uint16_t>(in.take(2));
    const std::uint32_t rawCreation = in.take(4);
    const std::uint32_t rawModification = in.take(4);
    const std::uint32_t rawBackup = in.take(4);
    db.modificationNumber = in.take(4);
    db.appInfoOffset = in.take(4);
    db.sortInfoOffset = in.take(4);
    db.type = in.takeBytes<4>();
    db.creator = in.takeBytes<4>();
    db.uniqueIdSeed = in.take(4);
    db.nextRecordListId = in.take(4);
    const std::size_t count = in.take(2);

    db.creationDate = checkedDate(rawCreation, "Creation Date", warn);
    db.modificationDate = checkedDate(rawModification, "Modification Date", warn);
    db.lastBackupDate = checkedDate(rawBackup, "Last Backup Date", warn);

    // Record data can begin no earlier than right after the record list, and
    // each record must start inside the file at or after the one before it;
    // otherwise lengths would run negative or past the end.
    const std::size_t dataStart = kPdbHeaderSize + kPdbRecordEntrySize * count;
    // The count is the file's word; the file's size bounds what it can hold.
    const std::size_t fitting = std::min(count, (file.size() - kPdbHeaderSize) / kPdbRecordEntrySize);
    std::vector<std::size_t> offsets;
    offsets.reserve(fitting);
    db.records.reserve(fitting);
    for (std::size_t i = 0; i < count; ++i) {
        if (file.size() - in.position() < kPdbRecordEntrySize)
            throw PdbFormatError(kOutOfRange);
        const std::size_t offset = in.take(4);
        const auto attributes = static_cast<std::uint8_t>(in.take(1));
        in.take(3); // the unique ID is not carried
        if (offset >= file.size() || offset < dataStart || (!offsets.empty() && offset < offsets.back()))
            throw PdbFormatError(kOutOfRange);
        offsets.push_back(offset);
        db.records.push_back({attributes, {}});
    }

    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = i + 1 < count ? offsets[i + 1] : file.size();
        db.records[i].data.assign(file.substr(offsets[i], end - offsets[i]));
    }
    return db;
}

std::string writePdb(const PalmDatabaseHeader& db)
{
    const std::size_t count = db.records.size();
    if (count > kMaxRecords)
        throw std::length_error("a Palm database holds at most 65535 records");
    std::size_t total = kPdbHeaderSize + kPdbRecordEntrySize * count + 2;
    for (const auto& record : db.records)
        total += record.data.size();

    std::string out;
    out.reserve(total);
    out.append(db.name.data(), db.name.size());
    putInt(out, 2, db.attributes);
    putInt(out, 2, db.version);
    putInt(out, 4, static_cast<std::uint32_t>(db.creationDate));
    putInt(out, 4, static_cast<std::uint32_t>(db.modificationDate));
    putInt(out, 4, static_cast<std::uint32_t>(db.lastBackupDate));
    putInt(out, 4, db.modificationNumber);
    putInt(out, 4, 0); // appInfo area
    putInt(out, 4, 0); // sortInfo area
    out.append(db.type.data(), db.type.size());
    out.append(db.creator.data(), db.creator.size());
    putInt(out, 4, 0); // unique ID seed
    putInt(out, 4, 0); // next record list
    putInt(out, 2, static_cast<std::uint32_t>(count));

    std::uint32_t offset = static_cast<std::uint32_t>(kPdbHeaderSize + kPdbRecordEntrySize * count + 2);
    for (const auto& record : db.records) {
        putInt(out, 4, offset);
        putInt(out, 1, record.attributes);
        putInt(out, 3, 0);
        offset += static_cast<std::uint32_t>(record.data.size());
    }
    putInt(out, 2, 0);
    for (const auto& record : db.records)
        out += record.data;
    return out;
}

} // namespace zuv::handheld
