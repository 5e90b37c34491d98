// The converter's run: argument checks, then one direction. Each output file
// is created before its input is read, so a failed run leaves it empty; the
// caller tells success from failure by the exit code alone.
#include "converter.h"

#include "pdb_file.h"
#include "pdb_text.h"

#include <memory>
#include <new>
#include <sys/stat.h>

namespace zuv::handheld {

namespace {

// Ends the run with the usage text and exit code 1.
struct UsageExit {
    std::string message;
    std::string argument;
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

void printUsage(std::FILE* out, const UsageExit& exit)
{
    writeLine(out, exit.message + exit.argument);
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
    const std::string shown = token.substr(0, token.find('\0'));
    writeLine(out, std::string(e.what()) + " in line " + std::to_string(e.line()) + ": " + shown);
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

// Reads an open stream to its end; false on a read error (a folder, say).
bool readAll(std::FILE* stream, std::string& into)
{
    struct stat info {};
    if (::fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode))
        into.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        into.append(buffer, n);
    return !std::ferror(stream);
}

// A write is only done once it has reached the file: a full disk or a
// closed pipe is a failure, not a quiet half-written file.
void finishWrite(std::FILE* stream, std::string_view bytes, const std::string& name)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    if (!written || std::fflush(stream) != 0)
        throw UsageExit{"Can not open for writing ", name};
}

WarningSink warningsTo(std::FILE* err)
{
    return [err](std::string_view line) { writeLine(err, line); };
}

void pdbToText(const std::vector<std::string>& args, ConverterStreams io)
{
    const std::string& pdbPath = args[1];
    FileHandle pdb(std::fopen(pdbPath.c_str(), "rb"));
    struct stat info {};
    if (!pdb || (::fstat(fileno(pdb.get()), &info) == 0 && S_ISDIR(info.st_mode)))
        throw UsageExit{"Can not open ", pdbPath};

    FileHandle textFile;
    std::FILE* text = io.out;
    std::string textName = "stdout";
    if (args.size() > 2) {
        textName = args[2];
        if (sameFile(pdbPath, textName))
            throw UsageExit{"Can not open for writing ", textName};
        textFile.reset(std::fopen(textName.c_str(), "wb"));
        if (!textFile)
            throw UsageExit{"Can not open for writing ", textName};
        text = textFile.get();
    }

    if (::fstat(fileno(pdb.get()), &info) != 0)
        throw UsageExit{"Can not stat file!", ""};
    std::string bytes;
    if (!readAll(pdb.get(), bytes))
        throw UsageExit{"Can not open ", pdbPath};

    try {
        finishWrite(text, writeText(readPdb(bytes, warningsTo(io.err))), textName);
    } catch (const PdbFormatError& e) {
        throw UsageExit{e.what(), ""};
    }
    if (textFile && std::fclose(textFile.release()) != 0)
        throw UsageExit{"Can not open for writing ", textName};
}

void textToPdb(const std::vector<std::string>& args, ConverterStreams io)
{
    const std::string& pdbPath = args[1];
    if (args.size() > 2 && sameFile(pdbPath, args[2]))
        throw UsageExit{"Can not open for writing ", pdbPath};
    FileHandle pdb(std::fopen(pdbPath.c_str(), "wb"));
    if (!pdb)
        throw UsageExit{"Can not open for writing ", pdbPath};

    FileHandle textFile;
    std::FILE* text = io.in;
    std::string textName = "stdin";
    if (args.size() > 2) {
        textName = args[2];
        textFile.reset(std::fopen(textName.c_str(), "rb"));
        if (!textFile)
            throw UsageExit{"Can not open ", textName};
        text = textFile.get();
    }
    std::string input;
    if (!readAll(text, input))
        throw UsageExit{"Can not open ", textName};

    finishWrite(pdb.get(), writePdb(readText(input, warningsTo(io.err))), pdbPath);
    if (std::fclose(pdb.release()) != 0)
        throw UsageExit{"Can not open for writing ", pdbPath};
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
