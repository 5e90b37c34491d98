// The component's two directions. Each run works the same way: exchange
// file in the private work folder, one converter run that is waited for,
// its exit code and output file checked, the exchange file removed. A
// failure shows one box and leaves nothing half done for the host to use.
#include "palm_db.h"

#include "component_error.h"
#include "pdb_file.h"
#include "pdb_text.h"
#include "table_text.h"

#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "platform/system/clock.h"
#include "platform/system/program_runner.h"
#include "platform/system/program_starter.h"
#include "platform/system/work_folder.h"
#include "platform/ui/busy_work.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QEventLoop>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zuv::handheld {

namespace fs = std::filesystem;

namespace {

// Removes a file when the scope ends, whichever way it ends.
class RemovedAtEnd {
public:
    explicit RemovedAtEnd(fs::path file) : m_file(std::move(file)) {}
    ~RemovedAtEnd()
    {
        std::error_code ec;
        fs::remove(m_file, ec);
    }
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

private:
    fs::path m_file;
};

void letEventsRun()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

fs::path exchangeFolder()
{
    try {
        return fs::absolute(sys::ensureWorkFolder());
    } catch (const std::exception& e) {
        throw ComponentError(ErrorNumber::FileAccess, e.what());
    }
}

// Which way a file step went.
enum class FileStep { Read, Write };

// A file step the system refused with its error number `error`, sorted by
// the cause and said first with `shown`, the file as the user knows it: a
// disk without room (for the file's bytes, or for a new file), a file or
// folder that may not be written, or any other reason, in the system's
// `words`. `detail` says what failed, for whoever looks further.
ComponentError refusedFileStep(int error, std::string_view words, FileStep step, const fs::path& file,
                               const fs::path& shown, std::string detail)
{
    const db::FailureCause cause = db::causeOfErrnoAt(error, file);
    switch (cause) {
    case db::FailureCause::DiskFull:
    case db::FailureCause::NoNewFile:
        return ComponentError(ErrorNumber::DiskFull, db::causeSentence(cause, shown.string()), std::move(detail));
    case db::FailureCause::ReadOnly:
        if (step == FileStep::Write)
            return ComponentError(ErrorNumber::PermissionDenied, db::causeSentence(cause, shown.string()),
                                  std::move(detail));
        break;
    default:
        break;
    }
    return ComponentError(ErrorNumber::FileAccess,
                          shown.string() + (step == FileStep::Write ? " cannot be written: " : " cannot be read: ") +
                              std::string(words) + ".",
                          std::move(detail));
}

// `made` is the file the text is for, as the user knows it: the cause is
// said first, with that file.
void writeExchangeFile(const fs::path& file, const fs::path& made, const std::string& text)
{
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (out)
        return;
    const int error = errno;
    const std::string cannot = "The exchange file " + file.string() + " cannot be written";
    if (error == 0)
        throw ComponentError(ErrorNumber::FileAccess, cannot + ".");
    throw refusedFileStep(error, std::strerror(error), FileStep::Write, file, made,
                          cannot + ": " + std::strerror(error) + ".");
}

std::optional<std::string> readWholeFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return text;
}

// A file the converter finished: at least the header and the gap after
// the (possibly empty) record list. A failed run writes no file.
bool isWrittenPdb(const fs::path& file)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return !ec && size >= kPdbHeaderSize + 2;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

// Why a file step of the converter failed, as it says on its error stream
// in the line "<file>: <the system's words> (errno <number>)".
struct SystemReason {
    std::string words;
    int error = 0;
};

std::optional<SystemReason> systemReason(const std::string& errors)
{
    const std::string_view marker = " (errno ";
    const std::size_t at = errors.rfind(marker);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t line = errors.rfind('\n', at);
    const std::size_t words = errors.rfind(": ", at);
    int error = 0;
    const char* number = errors.data() + at + marker.size();
    if (words == std::string::npos || (line != std::string::npos && words < line) ||
        std::from_chars(number, errors.data() + errors.size(), error).ec != std::errc() || error <= 0)
        return std::nullopt;
    return SystemReason{errors.substr(words + 2, at - words - 2), error};
}

// The converter says why it failed on its output stream, and the system's
// reason for a failed file step on its error stream; that stream's other
// lines are warnings (every handheld-written backup warns of its 1904
// dates), which are the reason only when nothing else was said.
std::string describeFailedRun(const sys::RunOutcome& run)
{
    if (!run.ended())
        return run.message;
    std::string why = firstLine(run.output);
    if (why.empty())
        why = firstLine(run.errors);
    else if (const std::optional<SystemReason> reason = systemReason(run.errors))
        why += ": " + reason->words;
    return (why.empty() ? std::string() : why + " ") + "(exit code " + std::to_string(run.exitCode) + ")";
}

// How the converter's output begins where it could not write a file.
constexpr std::string_view kCannotWrite = "Can not open for writing ";

// The files of a converter run and what its failure means where no file
// step was refused: the converter did not take what it read.
struct Conversion {
    fs::path input;
    fs::path output;
    std::string unreadable;
};

// A failed converter run, sorted by its reason. Where the system refused a
// file step (the converter gives the reason on its error stream), the file
// of that step and the reason come first, a full disk as the disk to make
// room on; a run that did not end never got to its file; otherwise the
// run's file could not be taken. `detail` is what the converter said, for
// whoever looks further.
ComponentError failedConversion(const sys::RunOutcome& run, const Conversion& conversion, std::string detail)
{
    // The run's own sentence says the rest.
    if (!run.ended())
        return ComponentError(ErrorNumber::FileNotFound, "The converter dbtext stopped before it had written " +
                                                             conversion.output.string() + ": " + run.message);
    const std::optional<SystemReason> reason = systemReason(run.errors);
    if (!reason)
        return ComponentError(ErrorNumber::BadFileFormat, conversion.unreadable, std::move(detail));
    const FileStep step = run.output.starts_with(kCannotWrite) ? FileStep::Write : FileStep::Read;
    const fs::path& file = step == FileStep::Write ? conversion.output : conversion.input;
    return refusedFileStep(reason->error, reason->words, step, file, file, std::move(detail));
}

enum class RunKind { Export, Import };

// What the user can do about a failure, said under its cause.
std::string whatToDo(ErrorNumber number, RunKind kind)
{
    const bool import = kind == RunKind::Import;
    // The same step once the cause is lifted: the import is the host's button.
    const std::string again = import ? "click [Palm to ZUV] again" : "try again";
    switch (number) {
    case ErrorNumber::BadFileFormat:
    case ErrorNumber::DuplicateField:
    case ErrorNumber::ItemNotFound:
    case ErrorNumber::Overflow:
        if (import)
            return "Nothing was taken from it. Please do HotSync again, then import once more; the results can "
                   "also be typed in.";
        return "The table cannot be sent as it is. Please print the sheet instead.";
    case ErrorNumber::FileNotFound:
        return std::string("The converter dbtext could not be run or wrote nothing. Please install ZUV again") +
               (import ? "; the results can also be typed in." : ".");
    case ErrorNumber::PermissionDenied:
        return "Please make that folder writable for you, then " + again + ".";
    case ErrorNumber::FileAccess:
        return "Please check the disk, then " + again + ".";
    case ErrorNumber::DiskFull:
        return "Then " + again + ".";
    case ErrorNumber::BadFileName:
        return import ? "Please choose the HotSync backup folder again." : "Please try again.";
    case ErrorNumber::NoCurrentRecord:
        return "There is nothing to send yet.";
    case ErrorNumber::DatabaseFailure:
        return "Please close any other program that uses ZUV's files, then try again.";
    }
    return {};
}

// One box for every failure: the cause, what to do about it, and last the
// details and the error number, which only matter to whoever looks further.
PalmDB::Failure failureOf(const ComponentError& error, RunKind kind)
{
    const std::string number = "(error " + std::to_string(static_cast<int>(error.number())) + ")";
    return {std::string(error.what()) + "\n" + whatToDo(error.number(), kind),
            (error.detail().empty() ? "" : error.detail() + " ") + number};
}

// Any failure, with the error number of its kind.
PalmDB::Failure failureOf(const std::exception& failure, RunKind kind)
{
    if (const auto* error = dynamic_cast<const ComponentError*>(&failure))
        return failureOf(*error, kind);
    if (dynamic_cast<const db::DbError*>(&failure) != nullptr)
        return failureOf(ComponentError(ErrorNumber::DatabaseFailure, failure.what()), kind);
    return failureOf(ComponentError(ErrorNumber::FileAccess, failure.what()), kind);
}

// Why a file the converter wrote text for cannot be taken as a table.
std::string unreadableFile(const std::string& shown)
{
    return "The handheld's file " + shown + " is damaged or was not written by ZUV.";
}

} // namespace

PalmDB::PalmDB(ui::MessageBoxes& messages, fs::path converter) : m_messages(messages), m_converter(std::move(converter))
{}

void PalmDB::report(Failure failure)
{
    if (!m_showsFailures) {
        m_lastFailure = std::move(failure);
        return;
    }
    m_messages.inform(
        QString::fromStdString(failure.details.empty() ? failure.said : failure.said + "\n\n" + failure.details));
}

fs::path PalmDB::converterPath() const
{
    if (!m_converter.empty())
        return m_converter;
    std::error_code ec;
    return sys::resolveProgram(fs::current_path(ec), "dbtext.exe");
}

bool PalmDB::Createdb()
{
    m_lastFailure.reset();
    const std::pair<const std::string*, const char*> required[] = {
        {&m_dataBaseName, "No Database selected"},
        {&m_tableName, "No Database Table selected"},
        {&m_creatorId, "No Creator Has been selected"},
        {&m_palmDbName, "No Palm Database name selected"},
    };
    for (const auto& [value, message] : required) {
        if (value->empty()) {
            m_messages.inform(QString::fromUtf8(message));
            return false;
        }
    }

    ui::BusyPointer busy;
    try {
        // The name becomes a file name in the work folder, never a path, and
        // must reach the converter exactly as it is (so it is UTF-8 text).
        if (m_palmDbName.find_first_of(std::string("/\0", 2)) != std::string::npos ||
            !QByteArrayView(m_palmDbName).isValidUtf8())
            throw ComponentError(ErrorNumber::BadFileName, "\"" + m_palmDbName + "\" is not a file name.");
        const fs::path folder = exchangeFolder();
        const fs::path pdb = folder / (m_palmDbName + ".pdb");
        const fs::path exchange = folder / (m_palmDbName + ".tmp");
        // An earlier export's file must not pass for this one's.
        std::error_code ec;
        fs::remove(pdb, ec);

        std::string text;
        {
            auto database = db::Database::open(m_dataBaseName);
            auto table = database.openRecordset(m_tableName);
            const std::string stamp = sys::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
            text = tableText(table, {m_palmDbName, m_creatorId, m_keyFieldName, stamp});
        }
        RemovedAtEnd removeExchange(exchange);
        writeExchangeFile(exchange, pdb, text);
        const auto run = sys::runProgramAndWait(converterPath(), {"-w", pdb.string(), exchange.string()});
        if (run.status == sys::RunOutcome::Status::NotStarted)
            throw ComponentError(ErrorNumber::FileNotFound, run.message);
        busy.restore();
        if (!run || !isWrittenPdb(pdb)) {
            fs::remove(pdb, ec);
            const std::string problem = "There was a problem writing the pdb file " + pdb.string() + ": ";
            if (run)
                throw ComponentError(ErrorNumber::FileNotFound,
                                     problem + "the converter dbtext ended without writing it.");
            throw failedConversion(
                run, {exchange, pdb, problem + "the converter dbtext did not take the table's text."},
                "The converter dbtext could not write " + pdb.string() + ": " + describeFailedRun(run) + ".");
        }
        m_messages.inform(QString::fromStdString("The " + m_palmDbName + ".pdb file was written successfully."));
        return true;
    } catch (const std::exception& e) {
        busy.restore();
        report(failureOf(e, RunKind::Export));
    }
    return false;
}

bool PalmDB::CreateTable()
{
    if (m_dataBaseName.empty()) {
        m_messages.inform(QStringLiteral("No Database selected"));
        return false;
    }
    if (m_palmDbName.empty()) {
        m_messages.inform(QStringLiteral("No Palm Database name selected"));
        return false;
    }
    return WriteToAccess();
}

bool PalmDB::WriteToAccess()
{
    m_lastFailure.reset();
    ui::BusyPointer busy;
    try {
        const fs::path pdb = m_palmDbName.empty() ? fs::path() : fs::absolute(fs::path(m_palmDbName));
        if (!pdb.has_filename() || m_palmDbName.find('\0') != std::string::npos)
            throw ComponentError(ErrorNumber::BadFileName,
                                 "\"" + m_palmDbName + "\" does not name a Palm database file.");
        const fs::path exchange = exchangeFolder() / (pdb.filename().string() + ".tmp");
        // A text left from before is never taken for this run's.
        std::error_code ec;
        fs::remove(exchange, ec);
        RemovedAtEnd removeExchange(exchange);

        // The user knows the file by its own name, not by the work copy's.
        const std::string shown = m_userFileName.empty() ? pdb.string() : m_userFileName;
        const auto run = sys::runProgramAndWait(converterPath(), {"-r", pdb.string(), exchange.string()});
        if (run.status == sys::RunOutcome::Status::NotStarted)
            throw ComponentError(ErrorNumber::FileNotFound, run.message);
        if (!run)
            throw failedConversion(run, {pdb, exchange, unreadableFile(shown)},
                                   "The converter dbtext said: " + describeFailedRun(run) + ".");
        const auto text = readWholeFile(exchange);
        if (!text)
            throw ComponentError(ErrorNumber::FileNotFound, "The converter left no text for " + shown + ".");
        PalmDatabaseHeader palm;
        ImportedTable imported;
        try {
            palm = readText(*text, [](std::string_view) {});
            imported = importedTable(palm);
        } catch (const TextParseError& e) {
            throw ComponentError(ErrorNumber::BadFileFormat, unreadableFile(shown),
                                 "Its text: " + std::string(e.what()) + " in line " + std::to_string(e.line()) + ".");
        } catch (const ComponentError& e) {
            throw ComponentError(e.number(), unreadableFile(shown), e.what());
        }
        auto database = db::Database::open(m_dataBaseName);
        storeImportedTable(database, imported, letEventsRun);
        letEventsRun();
        return true;
    } catch (const std::exception& e) {
        busy.restore();
        report(failureOf(e, RunKind::Import));
    }
    return false;
}

} // namespace zuv::handheld
