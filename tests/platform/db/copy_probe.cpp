// A small program for the copy tests, which start it for real so that it
// can die at a chosen point.
//   copy <from> <to> <die-at>   copies <from> over <to> and prints how many
//                               file-changing calls the copy made; with
//                               <die-at> above 0 it is killed at that call
//   die-writing <file> <table>  starts deleting most rows of <table> with a
//                               tiny page cache, so changed pages reach the
//                               file, and is killed before the commit
//   hold-open <file> <table> <field>
//                               opens the file as the programs do, prints the
//                               field of the table's first row, and again
//                               from a fresh recordset after each input line
#include "platform/db/database.h"
#include "platform/db/file_copy.h"
#include "tests/support/faulty_vfs.h"

#include <sqlite3.h>

#include <csignal>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace zuv;

namespace {

int copy(const char* from, const char* to, int dieAt)
{
    test::installFaultyFileLayer();
    test::planFault(test::kEveryFileCall, dieAt, dieAt > 0 ? test::Fault::KillProcess : test::Fault::None);
    try {
        db::copyDatabaseFile(from, to);
    } catch (const db::DbError& e) {
        std::cout << e.what() << std::endl;
        return 1;
    }
    std::cout << test::countedCalls() << std::endl;
    return 0;
}

int dieWriting(const char* file, const std::string& table)
{
    sqlite3* db = nullptr;
    sqlite3_open(file, &db);
    const std::string sql = "PRAGMA cache_size = 2; BEGIN; DELETE FROM \"" + table + "\" WHERE rowid > 10;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    ::kill(::getpid(), SIGKILL);
    return 1;
}

int holdOpen(const char* file, const char* table, const char* field)
{
    db::Database database = db::Database::open(file);
    std::cout << database.openRecordset(table).field(field).toString() << std::endl;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << database.openRecordset(table).field(field).toString() << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "copy" && argc == 5)
        return copy(argv[2], argv[3], std::stoi(argv[4]));
    if (mode == "die-writing" && argc == 4)
        return dieWriting(argv[2], argv[3]);
    if (mode == "hold-open" && argc == 5)
        return holdOpen(argv[2], argv[3], argv[4]);
    return 2;
}
