// The dbtext command line: "-r file.pdb [file]" turns a Palm database into
// its text form, "-w file.pdb [file]" a text form into a Palm database. The
// handheld-database component runs it and goes by its exit code, so the
// codes and the order of file work are fixed; a failed file step also says
// the system's reason and error number on the error stream, and its first
// output line whether the file was read ("Can not open ") or written ("Can
// not open for writing "), which the component reads for the cause (a full
// disk, a folder that may not be written). A file named as input or output
// must be a regular file (an output may also not be there yet), and no
// input is read beyond a bound, so that no file keeps a run going for ever.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace zuv::handheld {

// The most a run reads of a database or a text: several times the text
// of the largest database a handheld keeps, and few enough bytes that an
// endless input (a device, a pipe that never closes) or a huge file is
// refused within a moment, before it fills the memory. A host that copies
// a file for the converter refuses a larger one before copying it.
inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

enum ConverterExit { kConverted = 0, kUsageExit = 1, kParseErrorExit = 2 };

struct ConverterStreams {
    std::FILE* in;  // the text when no text file is named (-w)
    std::FILE* out; // the text when no text file is named (-r); usage and parse errors
    std::FILE* err; // warnings; the system's reason for a failed file step
};

// `args` are the arguments after the program name.
int runConverter(const std::vector<std::string>& args, ConverterStreams io);

} // namespace zuv::handheld
