// The shared connection, its statement cache, and the conversions between
// column values and the suite's field types.
#include "connection.h"

#include "platform/basic/letter_case.h"
#include "platform/basic/single_decimal.h"
#include "platform/db/failure_cause.h"

#include <cmath>
#include <limits>
#include <mutex>

namespace zuv::db::detail {

namespace {

// Dates are stored as ISO text, which sorts and reads back unambiguously.
std::string storedDateText(basic::Date date)
{
    // Each slash in the short date text becomes a hyphen and every other character stays as it is,
    // so a Date is written to SQLite as this text rather than as a number.
    std::string text = basic::ShortDateText(date);
    for (char& c : text)
        if (c == '/')
            c = '-';
    return text;
}

// SQLite hands back a null pointer for a NULL column, and that reads as an empty view. The length
// is taken from sqlite3_column_bytes after the text call, so a text holding zero bytes keeps its
// full length. The view lives only until the statement is stepped, reset or finalized.
std::string_view columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string_view();
}

// Gives a whole number the narrowest Variant type that holds it: Integer (16-bit) only when
// smallInteger asks for it, then Long (32-bit), else it stays Double. For example, 40000 with
// smallInteger set becomes Long, while 3.5 or 3e10 stays Double.
basic::Variant wholeNumber(double value, bool smallInteger)
{
    if (value == std::trunc(value)) {
        if (smallInteger && value >= -32768.0 && value <= 32767.0)
            return basic::Variant(static_cast<int16_t>(value));
        if (value >= -2147483648.0 && value <= 2147483647.0)
            return basic::Variant(static_cast<int32_t>(value));
    }
    return basic::Variant(value);
}

// A column's number, also from a text that holds one (stored by others).
std::optional<double> columnNumber(sqlite3_stmt* stmt, int column, int storage)
{
    // A stored integer is widened to double. A text counts only when ParseFiniteNumber reads all
    // of it as a number; a blob or NULL gives nothing.
    if (storage == SQLITE_INTEGER)
        return static_cast<double>(sqlite3_column_int64(stmt, column));
    if (storage == SQLITE_FLOAT)
        return sqlite3_column_double(stmt, column);
    if (storage == SQLITE_TEXT)
        return basic::ParseFiniteNumber(columnText(stmt, column));
    return std::nullopt;
}

// Held by open and live for as long as they use the registry.
std::mutex registryMutex;
// Keys are canonical path texts and values are weak pointers, so the registry keeps no connection
// alive. It is a function-local static, built on first use.
std::map<std::string, std::weak_ptr<Connection>>& registry()
{
    static std::map<std::string, std::weak_ptr<Connection>> connections;
    return connections;
}

} // namespace

// Each byte is lowered to ASCII lower case before it is mixed in, then XORed and multiplied, so
// names that differ only in letter case hash alike, as NameEqual requires.
size_t NameHash::operator()(std::string_view name) const
{
    size_t hash = 1469598103934665603ull;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(basic::LowerAscii(c))) * 1099511628211ull;
    return hash;
}

bool NameEqual::operator()(std::string_view a, std::string_view b) const
{
    return basic::EqualsIgnoringCase(a, b);
}

// SQLITE_OPEN_NOMUTEX is added to whatever flags are given. SQLite may hand back a handle even
// when opening fails; its message is taken before sqlite3_close_v2, which also accepts a null
// handle.
sqlite3* openSqliteFile(const std::filesystem::path& file, int flags, const std::string& failure)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw CausedDbError(failure + ": " + message + ".", causeOfSqliteCode(rc));
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

int quickCheck(sqlite3* db, std::string& verdict)
{
    verdict.clear();
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr); rc != SQLITE_OK)
        return rc;
    // The guard finalizes the statement on every return, including the early ones inside the loop.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, sqlite3_finalize);
    int rc = SQLITE_ROW;
    // The findings come after a line naming the database they concern,
    // in a row of their own or in the same row.
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string_view line = columnText(raw, 0);
        // A single "ok" row means the file passed, and the verdict stays empty.
        if (line == "ok")
            return SQLITE_OK;
        // When the header row carries no newline, the header itself is kept as the verdict for now
        // and the next row, holding the finding, replaces it. When the finding follows in the same
        // row, the header is cut off.
        if (line.starts_with("***")) {
            const auto findings = line.find('\n');
            if (findings == std::string_view::npos) {
                verdict = line;
                continue;
            }
            line.remove_prefix(findings + 1);
        }
        // The first finding says what is wrong; the rest, often dozens of
        // the same kind, would bury it in a message.
        verdict = line.substr(0, line.find('\n'));
        return SQLITE_OK;
    }
    // Running out of rows returns OK with the last header seen, or empty; an error from stepping
    // is returned as its own code.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Wraps the name in double quotes and doubles each quote inside it, so a"b becomes "a""b". That
// makes any stored name usable in generated SQL.
std::string quoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// The path is checked before SQLite sees it, so a missing file, or something else standing at the
// path, gets a sentence of its own rather than an SQLite failure.
std::shared_ptr<Connection> Connection::open(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        if (const std::string what = whatStandsInsteadOfAFile(file); !what.empty())
            throw DbError("'" + file.string() + "' is " + what + ", not a file.");
        throw DbError("Could not find file '" + file.string() + "'.");
    }
    // The canonical absolute path is the registry key, so two spellings of the same file share one
    // connection.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(file));

    std::lock_guard lock(registryMutex);
    auto& connections = registry();
    // Entries whose connection is gone are swept on each open, so the map does not keep the names
    // of closed files.
    for (auto it = connections.begin(); it != connections.end();)
        it = it->second.expired() ? connections.erase(it) : std::next(it);
    if (auto it = connections.find(canonical.string()); it != connections.end())
        return it->second.lock();

    sqlite3* db = openSqliteFile(canonical, SQLITE_OPEN_READWRITE, "Cannot open database '" + file.string() + "'");
    // The constructor is private, so make_shared cannot be used. Once the connection owns the
    // handle, a throw during the schema read below destroys it, and its destructor closes the
    // handle.
    std::shared_ptr<Connection> connection(new Connection(canonical, db));
    // Reading the schema tells a database from any other file.
    if (const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        const FailureCause cause = causeOfSqliteCode(sqlite3_errcode(db));
        // When SQLite's error maps to Damaged, the file is called no database at all; any other
        // cause keeps SQLite's own message.
        if (cause == FailureCause::Damaged)
            throw CausedDbError("'" + file.string() + "' is not a database file.", cause);
        throw CausedDbError("Cannot open database '" + file.string() + "': " + sqlite3_errmsg(db) + ".", cause);
    }
    // Registered only after the schema read succeeds, so a file that is not a database never
    // enters the registry.
    connections[canonical.string()] = connection;
    return connection;
}

// Never opens a file. A path that cannot be made canonical, or one with no registered connection,
// gives nullptr. Unlike open, it sweeps nothing.
std::shared_ptr<Connection> Connection::live(const std::filesystem::path& file)
{
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(file), error);
    if (error)
        return nullptr;
    std::lock_guard lock(registryMutex);
    const auto it = registry().find(canonical.string());
    return it == registry().end() ? nullptr : it->second.lock();
}

// Cached sources are dropped, and the base is set so that changeStamp exceeds every earlier value
// even when no SQLite change was counted. For example, with a base of 0 and 10 changes the stamp
// is 10; the base becomes 11, so the stamp reads 21.
void Connection::contentReplaced()
{
    schemaChanged();
    stampBase_ = changeStamp() + 1;
}

Connection::Connection(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db)
{}

// Every cached statement is finalized first, so sqlite3_close_v2 closes at once rather than
// waiting on open statements.
Connection::~Connection()
{
    for (auto& [sql, stmt] : statements_)
        sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
}

// The message and the cause both come from the handle's latest error, so this must be called
// straight after the failing call, before another call replaces that error.
void Connection::fail(const std::string& what) const
{
    throw CausedDbError(what + ": " + sqlite3_errmsg(db_) + ".", causeOfSqliteCode(sqlite3_errcode(db_)));
}

// A check that could not run for a reason other than damage is reported with SQLite's message and
// cause. One stopped by damage goes on with SQLite's message as the verdict.
void Connection::checkWhole() const
{
    std::string verdict;
    if (const int rc = quickCheck(db_, verdict); rc != SQLITE_OK) {
        // A page so broken that the check itself stops on it is damage too.
        if (causeOfSqliteCode(rc) != FailureCause::Damaged)
            fail("Cannot read the whole of '" + path_.string() + "'");
        verdict = sqlite3_errmsg(db_);
    }
    if (!verdict.empty())
        throw CausedDbError("'" + path_.string() + "' is damaged: " + verdict + ".", FailureCause::Damaged);
}

// Statements are cached by their exact SQL text. A reused one is reset and has its bindings
// cleared, so nothing from its last use carries over. The connection owns every cached statement
// until its destructor finalizes it, so callers must not finalize one.
sqlite3_stmt* Connection::statement(const std::string& sql)
{
    if (auto it = statements_.find(sql); it != statements_.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK)
        fail("Cannot prepare a statement");
    statements_.emplace(sql, stmt);
    return stmt;
}

// sqlite3_exec's own message is preferred and freed with sqlite3_free; the cause still comes from
// the handle's error code.
void Connection::execute(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw CausedDbError(message + ".", causeOfSqliteCode(sqlite3_errcode(db_)));
    }
}

// -1 never matches a real schema version, so the next source lookup reads the version again.
void Connection::schemaChanged()
{
    sources_.clear();
    schemaVersion_ = -1;
}

// The schema version moves whenever any connection alters the schema. Sources cached under an
// older schema are dropped before any lookup.
void Connection::checkSchemaVersion()
{
    StatementUse use(statement("PRAGMA schema_version"));
    if (sqlite3_step(use.get()) != SQLITE_ROW)
        fail("Cannot read the schema version");
    const int64_t version = sqlite3_column_int64(use.get(), 0);
    if (version != schemaVersion_) {
        sources_.clear();
        schemaVersion_ = version;
    }
}

// COLLATE NOCASE makes the match blind to letter case, and the name handed back is the stored one.
// SQLITE_TRANSIENT makes SQLite copy the bytes, since the view need not end in a zero byte.
std::optional<std::pair<std::string, std::string>> Connection::findObject(std::string_view name)
{
    StatementUse use(
        statement("SELECT name, type FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE"));
    sqlite3_bind_text(use.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(use.get()) != SQLITE_ROW)
        return std::nullopt;
    return std::make_pair(std::string(columnText(use.get(), 0)), std::string(columnText(use.get(), 1)));
}

bool Connection::isEmpty()
{
    StatementUse use(statement("SELECT count(*) FROM sqlite_schema"));
    if (sqlite3_step(use.get()) != SQLITE_ROW)
        fail("Cannot read the tables of '" + path_.string() + "'");
    return sqlite3_column_int64(use.get(), 0) == 0;
}

// In a file with no tables, every missing name becomes one sentence about the file, with cause
// Damaged; otherwise a plain DbError names what is missing.
void Connection::notFound(const std::string& what)
{
    if (isEmpty())
        throw CausedDbError("The database file '" + path_.string() + "' is empty: it holds no tables.",
                            FailureCause::Damaged);
    throw DbError("Cannot find " + what + ".");
}

// Sources are cached under their stored name, and lookups ignore case, so "Sokutei" and "sokutei"
// find the same entry.
std::shared_ptr<const SourceInfo> Connection::source(std::string_view name)
{
    checkSchemaVersion();
    if (auto it = sources_.find(name); it != sources_.end())
        return it->second;
    const auto object = findObject(name);
    if (!object)
        notFound("the table or query '" + std::string(name) + "'");
    auto info = loadSource(object->first, object->second == "view");
    sources_.emplace(info->name, info);
    return info;
}

// SELECT * is only prepared so its column metadata can be read; it is never stepped.
std::shared_ptr<SourceInfo> Connection::loadSource(const std::string& name, bool isView)
{
    sqlite3_stmt* raw = nullptr;
    const std::string select = "SELECT * FROM " + quoteIdentifier(name);
    if (sqlite3_prepare_v2(db_, select.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        fail("Cannot read '" + name + "'");
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);

    auto info = std::make_shared<SourceInfo>();
    info->name = name;
    const int count = sqlite3_column_count(raw);
    // A view is keyed only when its first column is named _rowid, in any case. That column is left
    // out of the fields, and the table it comes from becomes keyTable.
    const bool keyed = isView && count > 0 && NameEqual()(sqlite3_column_name(raw, 0), "_rowid");
    std::string base;
    // A keyed view stays updatable only while every later column comes straight from one and the
    // same table. A worked-out column (no table or origin name) or a second table ends that.
    bool everyColumnFromBase = keyed;
    if (keyed) {
        const char* table = sqlite3_column_table_name(raw, 0);
        info->keyTable = table ? table : "";
    }
    for (int i = keyed ? 1 : 0; i < count; ++i) {
        ColumnInfo column;
        column.name = sqlite3_column_name(raw, i);
        const char* declared = sqlite3_column_decltype(raw, i);
        column.type = fieldTypeFromDeclared(declared ? declared : "");
        // A type declared as an empty text counts as no declared type.
        column.declared = declared && *declared;
        if (isView) {
            const char* table = sqlite3_column_table_name(raw, i);
            const char* origin = sqlite3_column_origin_name(raw, i);
            column.originTable = table ? table : "";
            if (!table || !origin || (!base.empty() && base != table))
                everyColumnFromBase = false;
            else {
                base = table;
                column.baseColumn = origin;
            }
        } else {
            column.baseColumn = column.name;
            column.originTable = name;
        }
        info->columnIndex.emplace(column.name, static_cast<int>(info->columns.size()));
        info->columns.push_back(std::move(column));
    }

    std::string columnList;
    std::string baseColumnList;
    for (const ColumnInfo& column : info->columns) {
        columnList += (columnList.empty() ? "" : ", ") + quoteIdentifier(column.name);
        baseColumnList += (baseColumnList.empty() ? "" : ", ") + quoteIdentifier(column.baseColumn);
    }
    const std::string quoted = quoteIdentifier(name);
    // For a table, rows, ranges and the scan all go by rowid, and the scan's rowid comes first,
    // hence scanOffset 1.
    if (!isView) {
        info->kind = SourceKind::Table;
        info->baseTable = name;
        // No ORDER BY: SQLite may then read the keys from a slim index
        // instead of every page of a wide table; the caller sorts them.
        info->keysSql = "SELECT rowid FROM " + quoted;
        info->rowSql = "SELECT " + columnList + " FROM " + quoted + " WHERE rowid = ?1";
        info->rangeSql =
            "SELECT rowid, " + columnList + " FROM " + quoted + " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid";
        info->scanSql = "SELECT rowid, " + columnList + " FROM " + quoted + " ORDER BY rowid";
        info->scanOffset = 1;
    } else if (everyColumnFromBase && !base.empty()) {
        // For an updatable query, the keys and the scan come from the view. Single rows and ranges
        // are read from the base table by its rowid, naming its base columns in the order of the
        // query's fields.
        info->kind = SourceKind::UpdatableQuery;
        info->baseTable = base;
        info->keysSql = "SELECT \"_rowid\" FROM " + quoted;
        info->rowSql = "SELECT " + baseColumnList + " FROM " + quoteIdentifier(base) + " WHERE rowid = ?1";
        info->rangeSql = "SELECT rowid, " + baseColumnList + " FROM " + quoteIdentifier(base) +
                         " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid";
        info->scanSql = select;
        info->scanOffset = 1;
    } else {
        // A read-only query has only a scan. The first column is skipped when it is a _rowid key
        // from a view that mixes tables or worked-out columns.
        info->kind = SourceKind::ReadOnlyQuery;
        info->scanSql = select;
        info->scanOffset = keyed ? 1 : 0;
    }
    return info;
}

basic::Variant readColumn(sqlite3_stmt* stmt, int column, const ColumnInfo& info)
{
    const int storage = sqlite3_column_type(stmt, column);
    if (storage == SQLITE_NULL)
        return basic::Variant::null();
    // Undeclared columns, Binary fields and stored blobs read as stored: an integer as Long or
    // Double, a float as Double, anything else as a String of its bytes.
    if (storage == SQLITE_BLOB || !info.declared || info.type == FieldType::Binary) {
        if (storage == SQLITE_INTEGER)
            return wholeNumber(static_cast<double>(sqlite3_column_int64(stmt, column)), false);
        if (storage == SQLITE_FLOAT)
            return basic::Variant(sqlite3_column_double(stmt, column));
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return basic::Variant(std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column))));
    }
    switch (info.type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Binary:
        return basic::Variant(columnText(stmt, column));
    case FieldType::Date:
        // A date stored as text reads as a Date when ParseDateText accepts it; otherwise the text
        // itself is returned, for the reader to refuse.
        if (storage == SQLITE_TEXT) {
            if (auto date = basic::ParseDateText(columnText(stmt, column)))
                return basic::Variant(*date);
            return basic::Variant(columnText(stmt, column));
        }
        {
            // A number no date stands for (years 100..9999) is handed back as
            // the number, so a reader quotes what is stored, not a wrapped day.
            const basic::Variant serial(sqlite3_column_double(stmt, column));
            try {
                return basic::Variant(serial.toDate());
            } catch (const basic::OverflowError&) {
                return serial;
            }
        }
    default:
        break;
    }
    // Numeric fields; a text that is no number is handed back as it is stored.
    const auto number = columnNumber(stmt, column, storage);
    if (!number) {
        // A Boolean field also accepts the words True and False, in any letter case.
        if (info.type == FieldType::Boolean) {
            const std::string_view text = columnText(stmt, column);
            if (NameEqual()(text, "True"))
                return basic::Variant(true);
            if (NameEqual()(text, "False"))
                return basic::Variant(false);
        }
        return basic::Variant(columnText(stmt, column));
    }
    switch (info.type) {
    case FieldType::Boolean:
        // Any number other than zero is true.
        return basic::Variant(*number != 0);
    case FieldType::Byte:
    case FieldType::Integer:
        // A stored number too wide for 16 bits, or not whole, comes back as Long or Double rather
        // than cut down, so the reader sees what is stored.
        return wholeNumber(*number, true);
    case FieldType::Long:
        return wholeNumber(*number, false);
    case FieldType::Single:
        // A number beyond single precision was not stored by a single; it is
        // handed back whole for the reader to refuse, not made infinite.
        if (std::fabs(*number) <= static_cast<double>(std::numeric_limits<float>::max()))
            return basic::Variant(static_cast<float>(*number));
        return basic::Variant(*number);
    default:
        return basic::Variant(*number);
    }
}

basic::Variant convertForField(const ColumnInfo& column, const basic::Variant& value)
{
    if (value.isNullOrEmpty())
        return basic::Variant::null();
    if (!column.declared)
        return value;
    try {
        switch (column.type) {
        case FieldType::Boolean:
            return basic::Variant(value.toBool());
        case FieldType::Byte: {
            // Rounds half to even, so 2.5 becomes 2 and 255.5 becomes 256, which is refused. The
            // range test is written negated so that NaN is refused too.
            const double rounded = basic::RoundHalfEven(value.toDouble());
            if (!(rounded >= 0 && rounded <= 255))
                throw basic::OverflowError();
            return basic::Variant(static_cast<int16_t>(rounded));
        }
        case FieldType::Integer:
            return basic::Variant(basic::CInt(value));
        case FieldType::Long:
            return basic::Variant(basic::CLng(value));
        case FieldType::Currency: {
            // Keeps four decimals: 1.23456 scales to 12345.6, rounds to 12346 and is stored as
            // about 1.2346. A scaled value beyond the bound is refused as overflow.
            const double scaled = basic::RoundHalfEven(value.toDouble() * 10000);
            if (!(std::fabs(scaled) <= 9.2233720368547758e18))
                throw basic::OverflowError();
            return basic::Variant(scaled / 10000);
        }
        case FieldType::Single:
            return basic::Variant(basic::CSng(value));
        case FieldType::Double:
            // A Single keeps the decimal it stands for, not its widened noise.
            if (value.type() == basic::VarType::Single)
                return basic::Variant(basic::ShortestDecimalDouble(basic::CSng(value)));
            return basic::Variant(value.toDouble());
        case FieldType::Date:
            return basic::Variant(value.toDate());
        case FieldType::Text:
        case FieldType::Memo:
        case FieldType::Binary:
            return value.isText() ? value : basic::Variant(value.toString());
        }
    } catch (const basic::TypeMismatchError&) {
        throw DbError("Data type conversion error in field '" + column.name + "'.");
    }
    return value;
}

// Integer and Long bind as 64-bit integers, Boolean as 0 or 1, and Date as hyphenated short-date
// text from storedDateText, matching what readColumn parses back.
void bindValue(sqlite3_stmt* stmt, int index, const basic::Variant& value, FieldType type)
{
    switch (value.type()) {
    case basic::VarType::Empty:
    case basic::VarType::Null:
        sqlite3_bind_null(stmt, index);
        break;
    case basic::VarType::Integer:
    case basic::VarType::Long:
        sqlite3_bind_int64(stmt, index, value.toLong());
        break;
    case basic::VarType::Boolean:
        sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
        break;
    case basic::VarType::Single:
        sqlite3_bind_double(stmt, index, basic::ShortestDecimalDouble(basic::CSng(value)));
        break;
    case basic::VarType::Double:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case basic::VarType::Date: {
        const std::string text = storedDateText(value.toDate());
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case basic::VarType::String: {
        const std::string& text = *value.stringIf();
        // A String binds as a blob only for a Binary field and as text otherwise. SQLITE_TRANSIENT
        // copies the bytes, since the Date text above is a local that dies at the end of its case.
        if (type == FieldType::Binary)
            sqlite3_bind_blob(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace zuv::db::detail
