// The advice after a failed step of the day; see day_failure.h.
#include "trainer/frame/day_failure.h"

#include "platform/db/checked_field.h"
#include "platform/db/failure_cause.h"
#include "trainer/frame/run_state.h"

namespace zuv::trainer {

namespace {

// A refusal of damage says itself which file it is corrected in.
bool IsRefusedValue(const std::exception& failure)
{
    return dynamic_cast<const db::DamageRefusal*>(&failure) != nullptr;
}

constexpr const char* kRefusedValueAdvice = "The value named below stands in the way until it is corrected as said "
                                            "there.";

std::string RetryAfter(const std::string& sentence, std::string_view retry)
{
    return sentence + " Then " + std::string(retry) + " to try again.";
}

} // namespace

std::string WorkingCopyFailureAdvice(const std::exception& failure, std::string_view retry)
{
    const std::string file(kWorkingDatabase);
    if (IsRefusedValue(failure))
        return kRefusedValueAdvice;
    const db::FailureCause cause = db::causeOf(failure);
    switch (cause) {
    case db::FailureCause::Busy:
    case db::FailureCause::DiskFull:
    case db::FailureCause::NoNewFile:
        return RetryAfter(db::causeSentence(cause, file), retry);
    // The day's connection keeps the file as it found it, read-only or not.
    case db::FailureCause::ReadOnly:
        return db::causeSentence(cause, file) + " Please close ZUV and let the file be written, then start ZUV again.";
    case db::FailureCause::Damaged:
        return db::causeSentence(cause, file) + " Please close ZUV and start it again: START makes " + file +
               " anew from temp.mdb.";
    case db::FailureCause::Other:
        break;
    }
    return "Please correct what is named below in " + file + ", the day's working copy, with a database tool; then " +
           std::string(retry) + ".";
}

std::string PersistentFileFailureAdvice(const std::exception& failure, std::string_view retry)
{
    const std::string file(kMasterDatabase);
    if (IsRefusedValue(failure))
        return kRefusedValueAdvice;
    const db::FailureCause cause = db::causeOf(failure);
    switch (cause) {
    case db::FailureCause::Busy:
    case db::FailureCause::DiskFull:
    case db::FailureCause::NoNewFile:
        return RetryAfter(db::causeSentence(cause, file), retry);
    case db::FailureCause::ReadOnly:
        return RetryAfter(db::causeSentence(cause, file) + " Please let it be written.", retry);
    case db::FailureCause::Damaged:
    case db::FailureCause::Other:
        break;
    }
    return RetryAfter(db::causeSentence(cause, file) + (cause == db::FailureCause::Other ? "" : " ") +
                          "Please correct what is named below in " + file + " with a database tool.",
                      retry);
}

FailureAdvice FailureAdviceFor(const RunState& run)
{
    return run.gDatabaseName == kMasterDatabase ? PersistentFileFailureAdvice : WorkingCopyFailureAdvice;
}

} // namespace zuv::trainer
