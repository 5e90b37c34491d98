// The advice after a failed step of the day; see day_failure.h.
#include "trainer/frame/day_failure.h"

#include "platform/db/checked_field.h"
#include "platform/db/failure_cause.h"
#include "trainer/frame/run_state.h"

#include <optional>

namespace zuv::trainer {

namespace {

std::string RetryAfter(const std::string& sentence, std::string_view retry)
{
    return sentence + " Then " + std::string(retry) + " to try again.";
}

// The advice that is the same whichever file failed: a refusal of damage
// says itself which file it is corrected in, and a cause the user can lift
// while the screen stays (another program holding the file, a full disk)
// ends in the retry. Nothing for the other causes.
std::optional<std::string> AdviceForAnyFile(const std::exception& failure, db::FailureCause cause,
                                            std::string_view file, std::string_view retry)
{
    if (dynamic_cast<const db::DamageRefusal*>(&failure) != nullptr)
        return "The value named below stands in the way until it is corrected as said there.";
    switch (cause) {
    case db::FailureCause::Busy:
    case db::FailureCause::DiskFull:
    case db::FailureCause::NoNewFile:
        return RetryAfter(db::causeSentence(cause, file), retry);
    default:
        return std::nullopt;
    }
}

} // namespace

std::string WorkingCopyFailureAdvice(const std::exception& failure, std::string_view retry)
{
    const std::string file(kWorkingDatabase);
    const db::FailureCause cause = db::causeOf(failure);
    if (std::optional<std::string> shared = AdviceForAnyFile(failure, cause, file, retry))
        return *shared;
    switch (cause) {
    // The day's connection keeps the file as it found it, read-only or not.
    case db::FailureCause::ReadOnly:
        return db::causeSentence(cause, file) + " Please close ZUV and let the file be written, then start ZUV again.";
    case db::FailureCause::Damaged:
        return db::causeSentence(cause, file) + " Please close ZUV and start it again: START makes " + file +
               " anew from temp.mdb.";
    default:
        break;
    }
    return "Please correct what is named below in " + file + ", the day's working copy, with a database tool; then " +
           std::string(retry) + ".";
}

std::string PersistentFileFailureAdvice(const std::exception& failure, std::string_view retry)
{
    const std::string file(kMasterDatabase);
    const db::FailureCause cause = db::causeOf(failure);
    if (std::optional<std::string> shared = AdviceForAnyFile(failure, cause, file, retry))
        return *shared;
    if (cause == db::FailureCause::ReadOnly)
        return RetryAfter(db::causeSentence(cause, file) + " Please let it be written.", retry);
    return RetryAfter(db::causeSentence(cause, file) + (cause == db::FailureCause::Other ? "" : " ") +
                          "Please correct what is named below in " + file + " with a database tool.",
                      retry);
}

FailureAdvice FailureAdviceFor(const RunState& run)
{
    return run.gDatabaseName == kMasterDatabase ? PersistentFileFailureAdvice : WorkingCopyFailureAdvice;
}

std::string FailureMessage(std::string_view said, const std::exception& failure, FailureAdvice advice,
                           std::string_view retry)
{
    return std::string(said) + " " + advice(failure, retry) + "\n\n" + failure.what();
}

} // namespace zuv::trainer
