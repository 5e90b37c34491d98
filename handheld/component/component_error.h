// The one failure of the handheld-database component. Every failure reaches
// the user in one box: the cause in a sentence, what to do, and last the
// details and a number; the numbers are the runtime's for the same kind of
// failure, so the boxes read as the users know them.
#pragma once

#include <stdexcept>
#include <string>

namespace zuv::handheld {

enum class ErrorNumber : int {
    Overflow = 6,           // more rows than a Palm database holds
    DiskFull = 61,          // no room on the disk for a file the run writes
    BadFileName = 52,       // a name that is not a plain file name
    FileNotFound = 53,      // the converter, or a file it should have written
    PermissionDenied = 70,  // a file the run writes, or its folder, may not be written
    FileAccess = 75,        // a file the run reads or writes fails for another reason of the system
    BadFileFormat = 321,    // the converter could not read a file, or its text is malformed
    DatabaseFailure = 3000, // the database file or table could not be read or written
    NoCurrentRecord = 3021, // an empty table
    DuplicateField = 3191,  // a field name given twice
    ItemNotFound = 3265,    // a field that is not there
};

class ComponentError : public std::runtime_error {
public:
    // `description` says the cause in plain words; `detail`, when given,
    // what the converter said, for whoever looks further.
    ComponentError(ErrorNumber number, const std::string& description, std::string detail = {})
        : std::runtime_error(description), m_number(number), m_detail(std::move(detail))
    {}
    ErrorNumber number() const { return m_number; }
    const std::string& detail() const { return m_detail; }

private:
    ErrorNumber m_number;
    std::string m_detail;
};

} // namespace zuv::handheld
