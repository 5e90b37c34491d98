// The food list's file and period; see food_list.h.
#include "trainer/sheets/food_list.h"

#include "platform/db/criteria.h"
#include "platform/db/failure_cause.h"

#include <cerrno>
#include <exception>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace zuv::sheets {

namespace {

namespace fs = std::filesystem;

std::string inFolder(const fs::path& folder)
{
    return std::string(kFoodListFile) + " in " + folder.string();
}

// What goes on without the list, said after every word on the food list:
// the day does not depend on it, nor do the re-print tool's sheets.
std::string whatGoesOn(trainer::SheetSeat seat)
{
    if (seat == trainer::SheetSeat::Reprint)
        return "the re-print tool shows, prints and sends the last direction's sheets without it.";
    return "the rest of today's session goes on as usual.";
}

std::string withoutTheList(trainer::SheetSeat seat)
{
    return " The list of foods taken recently cannot be printed; " + whatGoesOn(seat);
}

// Installing lays out a database only where there is none, so one that is
// there but useless has to go first.
std::string getItBackAfterMovingAside()
{
    return "\n\nTo get the food list back: move ml.mdb out of that folder (or rename it), then install ZUV again. "
           "Installing never writes over a database that is there already, so it lays out a new food list only "
           "once the old file is out of the way.";
}

std::string missingMessage(const fs::path& folder, trainer::SheetSeat seat)
{
    return "The food list ml.mdb is missing from " + folder.string() + "." + withoutTheList(seat) +
           "\n\nTo get the food list back, install ZUV again: installing lays out a food list where there is none.";
}

std::string emptyMessage(const fs::path& folder, trainer::SheetSeat seat)
{
    return "The food list " + inFolder(folder) + " is empty (0 bytes)." + withoutTheList(seat) +
           getItBackAfterMovingAside();
}

std::string notAFileMessage(const fs::path& folder, const std::string& what, trainer::SheetSeat seat)
{
    return "The food list " + inFolder(folder) + " is " + what + ", not a file." + withoutTheList(seat) +
           getItBackAfterMovingAside();
}

// Why this user cannot open the file for reading at all, in words that
// follow "because"; empty when it can. Such a list may well be whole.
std::string whyUnreadable(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    if (error == ENOENT)
        return {}; // gone meanwhile: the failure's own words tell
    if (error == EACCES || error == EPERM)
        return "your user account may not read it";
    return "the system says: " + std::generic_category().message(error);
}

std::string unreadableMessage(const fs::path& folder, const std::string& why, trainer::SheetSeat seat)
{
    return "The food list " + inFolder(folder) + " cannot be read, because " + why + "." + withoutTheList(seat) +
           "\n\nThe file itself may be whole: once it can be read again (its owner can let every user read it "
           "with chmod a+r), the list is back at the next start.";
}

// A failure is damage when SQLite found the file damaged, or when it opened
// and read but holds no food list as the sheet reads it (its list is
// missing, a value is not what its field holds): the layer tells those
// without a cause. A failure with another cause (the disk, the file's
// permissions) says nothing about the list.
bool isDamage(const std::exception& failure)
{
    const db::FailureCause cause = db::causeOf(failure);
    return cause == db::FailureCause::Damaged ||
           (cause == db::FailureCause::Other && dynamic_cast<const db::CausedDbError*>(&failure) == nullptr);
}

} // namespace

std::optional<std::string> FoodListCriteria(basic::Date today, int option)
{
    static constexpr int kDaysBack[] = {8, 32, 366, 5000};
    if (option < 0 || option > 3)
        return std::nullopt;
    return "Recent > " + db::criteriaDate(today - kDaysBack[option]);
}

bool FoodListIsHeld(const std::exception& failure)
{
    return db::causeOf(failure) == db::FailureCause::Busy;
}

std::string FoodListFailureMessage(const fs::path& folder, const std::exception& failure, trainer::SheetSeat seat)
{
    // A list another program holds is whole: it is back once that program
    // lets go, and moving it aside would throw a good list away.
    if (FoodListIsHeld(failure))
        return db::causeSentence(db::FailureCause::Busy, "The food list " + inFolder(folder)) +
               " Until then the list of foods taken recently cannot be printed; " + whatGoesOn(seat) + "\n\n" +
               failure.what();
    if (const std::string why = whyUnreadable(folder / kFoodListFile); !why.empty())
        return unreadableMessage(folder, why, seat);
    if (!isDamage(failure)) {
        const std::string cause = db::causeSentence(db::causeOf(failure), "The food list " + inFolder(folder));
        return (cause.empty() ? "The food list " + inFolder(folder) + " cannot be read." : cause) +
               withoutTheList(seat) + "\n\n" + failure.what();
    }
    return "The food list " + inFolder(folder) + " is damaged." + withoutTheList(seat) + getItBackAfterMovingAside() +
           "\n\n" + failure.what();
}

FoodList OpenFoodList(const fs::path& folder, trainer::SheetSeat seat)
{
    const fs::path file = folder / kFoodListFile;
    if (const std::string what = db::whatStandsInsteadOfAFile(file); !what.empty())
        return {std::nullopt, notAFileMessage(folder, what, seat)};
    std::error_code error;
    if (!fs::exists(file, error))
        return {std::nullopt, missingMessage(folder, seat)};
    if (fs::file_size(file, error) == 0 && !error)
        return {std::nullopt, emptyMessage(folder, seat)};
    try {
        FoodList list{db::Database::open(file), {}};
        // Read whole once now, so a damage shows before the user picks a
        // period and not in the middle of printing: every page of the file,
        // as a list cut short can read as a shorter list, and then the list
        // as the sheet reads it.
        list.database->checkWhole();
        for (db::Recordset rows = list.database->openRecordset(kFoodListQuery); !rows.eof(); rows.moveNext()) {
            for (const char* field : kFoodListColumns)
                rows.field(field);
            rows.field("Recent"); // the field the period filters on
        }
        return list;
    } catch (const std::exception& e) {
        return {std::nullopt, FoodListFailureMessage(folder, e, seat)};
    }
}

} // namespace zuv::sheets
