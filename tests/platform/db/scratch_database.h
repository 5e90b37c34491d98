// A database file made for one test in a temporary folder from a few lines
// of SQL, so each test shows exactly the tables it relies on.
#pragma once

#include <filesystem>
#include <string>

namespace zuv::test {

class ScratchDatabase {
public:
    explicit ScratchDatabase(const std::string& sql);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& file() const { return file_; }
    // Runs SQL on the file through a connection of its own.
    void run(const std::string& sql) const;
    // The single value a query returns, as text ("NULL" for Null).
    std::string value(const std::string& sql) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

} // namespace zuv::test
