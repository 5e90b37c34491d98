// What a screen of the day says after a step on the working copy 123.mdb
// failed and kept nothing. Trying the same step again helps only where the
// user can lift the cause while the day goes on (another program holding the
// file, a full disk); a value the step cannot take, a damaged file or one
// that may not be written stands in the way of every retry until it is
// mended, so the message then says what to mend rather than offering one.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zuv::trainer {

struct RunState;

// The sentences that close such a message, before its technical line:
// where a retry can succeed, the cause and `retry` (the way the screen
// offers, "click [Forward]"); otherwise what to mend first.
std::string WorkingCopyFailureAdvice(const std::exception& failure, std::string_view retry);
// The same for a step on temp.mdb itself (the setup, the settings tools, the
// launcher): nothing makes that file anew, so whatever stands in the way is
// set right while the screen stays, and `retry` follows every cause.
std::string PersistentFileFailureAdvice(const std::exception& failure, std::string_view retry);

// The one of the two for the file the run's screens write now
// (gDatabaseName): the day's working copy, or temp.mdb itself on the
// training-only run.
using FailureAdvice = std::string (*)(const std::exception& failure, std::string_view retry);
FailureAdvice FailureAdviceFor(const RunState& run);

// A whole failure message: `said` (what failed and what becomes of it),
// then `advice` for the file the step wrote, then the technical line.
std::string FailureMessage(std::string_view said, const std::exception& failure, FailureAdvice advice,
                           std::string_view retry);

} // namespace zuv::trainer
