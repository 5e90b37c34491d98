// The converter's run: argument checks, then one direction. Each output is
// made ready before its input is read, so a file that cannot be written is
// reported first; a file is written under a name of its own beside the
// output and takes the output's name only once it is whole, so a run that
// fails leaves the file it would have replaced as it was. The caller tells
// success from failure by the exit code; where a file step failed, the
// error stream says the system's reason with its number, so that a caller
// can tell a full disk from other failures.
#include "converter.h"

#include "pdb_file.h"
#include "pdb_text.h"
#include "temporary_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zuv::handheld {

namespace {

// Ends the run with the usage text and exit code 1.
struct UsageExit {
    std::string message;
    std::string argument;
    int error = 0; // the system's error number where a file step failed
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

void writeLine(std::FILE* stream, std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputs("\r\n", stream);
}

// Text from outside (a file name, a token of the input) as the terminal
// can show it.
std::string shown(std::string_view bytes)
{
    std::string out;
    appendShownBytes(out, bytes, Quotes::AsTheyAre);
    return out;
}

// The system's reason for a failed file step, as "<file>: No space left
// on device (errno 28)": the words for whoever reads it, the number for the
// component, whose words do not depend on the language.
void printReason(std::FILE* err, const UsageExit& exit)
{
    if (exit.error == 0)
        return;
    writeLine(err,
              shown(exit.argument) + ": " + std::strerror(exit.error) + " (errno " + std::to_string(exit.error) + ")");
    std::fflush(err);
}

void printUsage(std::FILE* out, const UsageExit& exit)
{
    writeLine(out, exit.message + shown(exit.argument));
    writeLine(out, "Usage: dbtext -r|w file.pdb [file]");
    writeLine(out, "  -r: read file.pdb and convert to stdout or file");
    writeLine(out, "  -w: write file.pdb and convert from stdin or file");
    writeLine(out, "@(#) dbtext Version 1.2.4 06.02.2000");
    std::fflush(out);
}

void printParseError(std::FILE* out, const TextParseError& e)
{
    // The token is printed as a C string would be: up to a zero byte.
    const std::string& token = e.tokenText();
    const std::string_view upToZero = std::string_view(token).substr(0, token.find('\0'));
    writeLine(out, std::string(e.what()) + " in line " + std::to_string(e.line()) + ": " + shown(upToZero));
    writeLine(out, "...Good Bye");
    std::fflush(out);
}

// Whether both paths name one existing file: converting a file onto itself
// would empty the input before it is read.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

UsageExit tooLarge(std::string_view what, const std::string& name)
{
    return {std::string(what) + " too large, more than " + std::to_string(kMaxInputBytes >> 20) + " MiB: ", name};
}

// The refusal of what stands under a file's name when it is no regular
// file, saying what it is.
UsageExit notRegularFile(const std::string& path, mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "of an unknown kind";
    return {"Not a regular file (" + std::string(kind) + "): ", path};
}

// Opens a file named as the input. Only a regular file is read: a device
// such as /dev/zero never ends, and a FIFO would keep the open waiting for
// a writer, so the open does not wait and anything else is refused.
FileHandle openInputFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw UsageExit{"Can not open ", path, errno};
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (!statted)
            throw UsageExit{"Can not stat file!", ""};
        throw notRegularFile(path, info.st_mode);
    }
    FileHandle file(::fdopen(fd, "rb"));
    if (!file) {
        const int error = errno;
        ::close(fd);
        throw UsageExit{"Can not open ", path, error};
    }
    return file;
}

// Reads an open stream to its end or to `limit` bytes, whichever comes
// first; true when its end came first. A read error ends the run.
bool readUpTo(std::FILE* stream, std::string& into, std::size_t limit, const std::string& name)
{
    struct stat info {};
    if (::fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode))
        into.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    char buffer[65536];
    std::size_t n;
    errno = 0;
    while ((n = std::fread(buffer, 1, std::min(sizeof buffer, limit + 1 - into.size()), stream)) > 0) {
        into.append(buffer, n);
        if (into.size() > limit) {
            into.resize(limit);
            return false;
        }
    }
    if (std::ferror(stream))
        throw UsageExit{"Can not open ", name, errno};
    return true;
}

// A write is only done once it has reached the file: a full disk or a
// closed pipe is a failure, not a quiet half-written file.
void finishWrite(std::FILE* stream, std::string_view bytes, const std::string& name)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    if (!written || std::fflush(stream) != 0)
        throw UsageExit{"Can not open for writing ", name, errno};
}

// The output file named on the command line: a regular file, or a name
// where nothing stands yet. Anything else is refused before the input is
// read: a FIFO would keep the run waiting for a reader, and a device or a
// terminal cannot be replaced whole. The output is written as a new file
// beside it, which takes its name only when every byte is on the disk;
// until then the old file stays as it was, and a run that fails leaves it
// so.
class OutputFile {
public:
    explicit OutputFile(std::string name) : m_name(std::move(name))
    {
        struct stat info {};
        const bool exists = ::stat(m_name.c_str(), &info) == 0;
        if (exists && !S_ISREG(info.st_mode))
            throw notRegularFile(m_name, info.st_mode);
        // A link keeps pointing where it pointed; a file the user may not
        // write stays refused, although its folder would let it be replaced.
        std::error_code ec;
        const std::filesystem::path target =
            exists ? std::filesystem::canonical(m_name, ec) : std::filesystem::path(m_name);
        if (ec)
            fail(ec.value());
        if (exists && ::access(target.c_str(), W_OK) != 0)
            fail(errno);
        try {
            m_temporary.emplace(target);
        } catch (const std::system_error& e) {
            fail(e.code().value());
        }
        // The stream has a descriptor of its own, so closing it keeps the
        // temporary file's lock until the file has taken the output's name.
        const int fd = ::dup(m_temporary->descriptor());
        m_file.reset(fd < 0 ? nullptr : ::fdopen(fd, "wb"));
        if (!m_file) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            fail(error);
        }
        // The new file takes the old one's permissions, or those a file
        // created here would get.
        mode_t mode = info.st_mode & 07777;
        if (!exists) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd, mode);
    }

    // Writes the whole output and puts it in place.
    void write(std::string_view bytes)
    {
        finishWrite(m_file.get(), bytes, m_name);
        if (::fsync(fileno(m_file.get())) != 0)
            fail(errno);
        if (std::fclose(m_file.release()) != 0)
            fail(errno);
        if (!m_temporary->replaceTarget())
            fail(errno);
    }

private:
    [[noreturn]] void fail(int error) const { throw UsageExit{"Can not open for writing ", m_name, error}; }

    std::string m_name;
    // Removed when the run ends before the file is put in place.
    std::optional<TemporaryOutput> m_temporary;
    FileHandle m_file; // closed before the temporary file is removed
};

WarningSink warningsTo(std::FILE* err)
{
    return [err](std::string_view line) { writeLine(err, line); };
}

void pdbToText(const std::vector<std::string>& args, ConverterStreams io)
{
    const std::string& pdbPath = args[1];
    FileHandle pdb = openInputFile(pdbPath);

    std::optional<OutputFile> textFile;
    if (args.size() > 2) {
        if (sameFile(pdbPath, args[2]))
            throw UsageExit{"Can not open for writing ", args[2]};
        textFile.emplace(args[2]);
    }

    // The whole file is held in memory, as it was when it was opened.
    struct stat info {};
    if (::fstat(fileno(pdb.get()), &info) != 0)
        throw UsageExit{"Can not stat file!", ""};
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxInputBytes)
        throw tooLarge("Database", pdbPath);
    std::string bytes;
    readUpTo(pdb.get(), bytes, static_cast<std::size_t>(info.st_size), pdbPath);

    std::string text;
    try {
        text = writeText(readPdb(bytes, warningsTo(io.err)));
    } catch (const PdbFormatError& e) {
        throw UsageExit{e.what(), ""};
    }
    if (textFile)
        textFile->write(text);
    else
        finishWrite(io.out, text, "stdout");
}

void textToPdb(const std::vector<std::string>& args, ConverterStreams io)
{
    const std::string& pdbPath = args[1];
    if (args.size() > 2 && sameFile(pdbPath, args[2]))
        throw UsageExit{"Can not open for writing ", pdbPath};
    OutputFile pdb(pdbPath);

    FileHandle textFile;
    std::FILE* text = io.in;
    std::string textName = "stdin";
    if (args.size() > 2) {
        textName = args[2];
        textFile = openInputFile(textName);
        text = textFile.get();
    }
    std::string input;
    if (!readUpTo(text, input, kMaxInputBytes, textName))
        throw tooLarge("Text", textName);

    pdb.write(writePdb(readText(input, warningsTo(io.err))));
}

} // namespace

int runConverter(const std::vector<std::string>& args, ConverterStreams io)
{
    try {
        if (args.size() < 2)
            throw UsageExit{"Flag and PDB-File name required", ""};
        const std::string& flag = args[0];
        const char direction = flag.size() > 1 && flag[0] == '-' ? flag[1] : '\0';
        if (direction == 'r' || direction == 'R')
            pdbToText(args, io);
        else if (direction == 'w' || direction == 'W')
            textToPdb(args, io);
        else
            throw UsageExit{"Unknown Flag: ", flag};
        return kConverted;
    } catch (const UsageExit& exit) {
        printUsage(io.out, exit);
        printReason(io.err, exit);
        return kUsageExit;
    } catch (const TextParseError& e) {
        printParseError(io.out, e);
        return kParseErrorExit;
    } catch (const std::bad_alloc&) {
        printUsage(io.out, {"Out of Memory", ""});
        return kUsageExit;
    }
}

} // namespace zuv::handheld
