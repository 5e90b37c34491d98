// Starting a program as a child process, for the benchmarks that time a
// fresh process: from its start until it has said what it came to say (its
// first painted window, say) and ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zuv::bench {

// Starts the program by its path with the arguments and the benchmark's
// own environment, and answers what it wrote on its standard output once
// it has ended; nothing when it could not be started or ended in failure.
std::optional<std::string> OutputOf(const std::string& program, const std::vector<std::string>& arguments);

} // namespace zuv::bench
