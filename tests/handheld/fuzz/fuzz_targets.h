// Entry functions of the two fuzz targets. libFuzzer calls them through
// LLVMFuzzerTestOneInput; the test suite replays the kept corpus through the
// very same functions, so a fixed finding stays fixed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zuv::handheld::fuzz {

int fuzzPdbReader(const std::uint8_t* data, std::size_t size);
int fuzzTextParser(const std::uint8_t* data, std::size_t size);

// Stops the run where a property that must hold for every input does not.
void require(bool holds, const char* what);

// Dates are compared exactly only when the text form is written in UTC.
void useUtc();

} // namespace zuv::handheld::fuzz
