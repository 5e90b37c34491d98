// Links put where a database of the installation folder, or its journal,
// belongs, leading into a folder outside the installation: a database and a
// text of the user's own live there. The cases are the same for every
// program that writes the databases, and the folder tells by its files'
// checksums whether anything where the links lead was written.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace zuv::test {

enum class LinkTo { Database, Nothing, Folder };

struct LinkCase {
    const char* name;
    const char* place; // the name in the installation folder the link takes
    LinkTo to;
};

inline void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every kind of link in place of temp.mdb, temp.mdb-journal and 123.mdb-journal.
inline constexpr LinkCase kLinkCases[] = {
    {"TempMdbLinkedToADatabase", "temp.mdb", LinkTo::Database},
    {"TempMdbLinkedToNothing", "temp.mdb", LinkTo::Nothing},
    {"TempMdbLinkedToAFolder", "temp.mdb", LinkTo::Folder},
    {"TempJournalLinkedToADatabase", "temp.mdb-journal", LinkTo::Database},
    {"TempJournalLinkedToNothing", "temp.mdb-journal", LinkTo::Nothing},
    {"TempJournalLinkedToAFolder", "temp.mdb-journal", LinkTo::Folder},
    {"WorkingJournalLinkedToADatabase", "123.mdb-journal", LinkTo::Database},
    {"WorkingJournalLinkedToNothing", "123.mdb-journal", LinkTo::Nothing},
    {"WorkingJournalLinkedToAFolder", "123.mdb-journal", LinkTo::Folder},
};

class LinksOutside {
public:
    // The outside folder holds a copy of `database` and a text file.
    explicit LinksOutside(const std::filesystem::path& database);
    ~LinksOutside();
    LinksOutside(const LinksOutside&) = delete;
    LinksOutside& operator=(const LinksOutside&) = delete;

    // Puts the case's link into the installation folder; a link in place of
    // temp.mdb leads to the outside copy of the database.
    void place(const LinkCase& c, const std::filesystem::path& installation) const;
    // What the link stands for, as the programs say it: a link to
    // "<where it leads>", a link to nothing, a link to a folder.
    std::string what(const LinkCase& c) const;
    // How a program's message opens where it names the link in the folder
    // `installation` (written as the program writes it).
    std::string named(const LinkCase& c, const std::string& installation) const;
    // Every file under the outside folder, by the SHA-256 of its bytes.
    std::map<std::filesystem::path, std::string> checksums() const;

private:
    std::filesystem::path path_;
};

} // namespace zuv::test
