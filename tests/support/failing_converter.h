// A stand-in for the dbtext converter that fails as the real one does: a
// file step the system refused names the file on the first output line
// ("Can not open " for a file it reads, "Can not open for writing " for a
// file it writes) and gives the system's reason with its number on the
// error stream; a file it cannot take has no such reason; or it crashes. It lets a test
// meet every reason, also those a test run as root or on a sound disk
// never meets.
#pragma once

#include <filesystem>
#include <string>

namespace zuv::test {

enum class ConverterStep {
    Read,  // the .pdb of "-r", the text of "-w"
    Write, // the text of "-r", the .pdb of "-w"
    None,  // no file step failed: the file read is not one it takes
    Crash, // the run ends by a signal, before any file step
};

// Writes the stand-in as the program `file`. `reason` is the system's
// words and number as the converter gives them, "No space left on device
// (errno 28)"; not used for ConverterStep::None.
void WriteFailingConverter(const std::filesystem::path& file, ConverterStep step, const std::string& reason = {});

} // namespace zuv::test
