// Recordset over a table or stored query. The recordset keeps the keys of
// its rows (rowids, in recordset order) and reads rows' values only when a
// field is asked for, a batch of neighbouring rows at a time as a walk goes
// on; what was read holds until anything is written through the connection,
// so another recordset's update is seen at the next read. Finds and filters
// run one scan statement over just the fields the criteria name.
#include "platform/db/recordset.h"

#include "platform/db/checked_field.h"
#include "recordset_state.h"

namespace zuv::db {

using detail::RecordsetState;
using detail::StatementUse;

Recordset::Recordset(std::unique_ptr<RecordsetState> state) : state_(std::move(state))
{}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

const std::string& Recordset::name() const
{
    return state_->source->name;
}
const std::string& Recordset::baseTableName() const
{
    const auto& source = *state_->source;
    // A table's source has an empty baseTable, so the table's own name stands in; a stored query
    // names the table its rows come from.
    return source.baseTable.empty() ? source.name : source.baseTable;
}

const std::filesystem::path& Recordset::correctedIn() const
{
    return state_->connection->correctedIn();
}

bool Recordset::updatable() const
{
    return !state_->readOnly();
}

void Recordset::moveFirst()
{
    auto& s = *state_;
    if (s.keys.empty())
        throw DbError("No current record.");
    // leaveRow drops a pending edit() or addNew() and the deleted mark, and dropBatch forgets read
    // rows, so a jump reads the row afresh and sees other programs' changes.
    s.leaveRow();
    s.dropBatch();
    s.pos = 0;
}

void Recordset::moveLast()
{
    auto& s = *state_;
    if (s.keys.empty())
        throw DbError("No current record.");
    s.leaveRow();
    s.dropBatch();
    // size() - 1 is valid because the empty case was refused just above.
    s.pos = s.size() - 1;
}

void Recordset::moveNext()
{
    auto& s = *state_;
    // After a delete the position already names the row that followed.
    if (!s.currentDeleted) {
        if (eof())
            throw DbError("No current record.");
        // pos may reach size(), which is eof(); the batch is kept, so a walk goes on reading from
        // it while it stays fresh.
        ++s.pos;
    }
    s.leaveRow();
}

void Recordset::movePrevious()
{
    auto& s = *state_;
    if (!s.currentDeleted && bof())
        throw DbError("No current record.");
    // After a delete pos names the row that followed, so stepping back lands on the row before the
    // deleted one; otherwise pos can fall to -1, which is bof().
    --s.pos;
    s.leaveRow();
}

bool Recordset::bof() const
{
    return state_->keys.empty() || state_->pos < 0;
}
bool Recordset::eof() const
{
    return state_->keys.empty() || state_->pos >= state_->size();
}
int Recordset::recordCount() const
{
    return state_->size();
}

void Recordset::findFirst(std::string_view criteria)
{
    state_->find(criteria, 0, true);
}
void Recordset::findLast(std::string_view criteria)
{
    // On an empty recordset the start is -1, so find skips the scan and only sets noMatch.
    state_->find(criteria, state_->size() - 1, false);
}
void Recordset::findNext(std::string_view criteria)
{
    auto& s = *state_;
    // After deleteCurrent the row at pos has not been visited yet, so the search starts there
    // instead of one row further.
    s.find(criteria, s.currentDeleted ? s.pos : s.pos + 1, true);
}
void Recordset::findPrevious(std::string_view criteria)
{
    state_->find(criteria, state_->pos - 1, false);
}
bool Recordset::noMatch() const
{
    return state_->noMatch;
}

void Recordset::setFilter(std::string_view criteria)
{
    auto& s = *state_;
    // The criteria are parsed before anything is assigned, so malformed criteria throw and the old
    // filter and rows stay as they were.
    std::optional<Criteria> parsed;
    if (!criteria.empty())
        parsed = s.parseFor(criteria);
    s.filter = std::move(parsed);
    s.filterText = std::string(criteria);
    // loadRows reads the keys again through the new filter and makes the first row current.
    s.loadRows();
}

const std::string& Recordset::filter() const
{
    return state_->filterText;
}
void Recordset::requery()
{
    state_->followRedefinition();
    state_->loadRows();
}

void Recordset::edit()
{
    auto& s = *state_;
    s.requireUpdatable();
    // currentValues calls requireRow, so without a current row this throws before the mode
    // changes; it reads every field, since an edit may write any of them.
    s.buffer = s.currentValues();
    s.changed.assign(s.buffer.size(), false);
    // The key is kept so update() writes this row, because update() itself does not look at pos.
    s.editKey = s.keys[static_cast<size_t>(s.pos)];
    s.mode = EditMode::Edit;
}

void Recordset::addNew()
{
    auto& s = *state_;
    s.requireUpdatable();
    // Every value starts Null and unmarked; fields never set are left out of the INSERT, so the
    // schema's defaults apply.
    s.buffer.assign(s.source->columns.size(), basic::Variant::null());
    s.changed.assign(s.buffer.size(), false);
    s.mode = EditMode::AddNew;
}

void Recordset::update()
{
    auto& s = *state_;
    if (s.mode == EditMode::None)
        throw DbError("Update or CancelUpdate without AddNew or Edit.");
    const auto& columns = s.source->columns;
    // Only the fields marked by setField are written, in field order. Their placeholders are
    // numbered in the same order as the binds below.
    std::vector<size_t> set;
    for (size_t i = 0; i < columns.size(); ++i)
        if (s.changed[i])
            set.push_back(i);
    const std::string table = detail::quoteIdentifier(s.source->baseTable);
    std::string sql;
    if (s.mode == EditMode::Edit) {
        // An edit that changed nothing ends it without running any statement.
        if (set.empty()) {
            s.mode = EditMode::None;
            return;
        }
        sql = "UPDATE " + table + " SET ";
        for (size_t n = 0; n < set.size(); ++n)
            sql +=
                (n ? ", " : "") + detail::quoteIdentifier(columns[set[n]].baseColumn) + " = ?" + std::to_string(n + 1);
        // The rowid takes the number after the set fields. Setting fields a and b gives "UPDATE t
        // SET a = ?1, b = ?2 WHERE rowid = ?3".
        sql += " WHERE rowid = ?" + std::to_string(set.size() + 1);
    } else if (set.empty()) {
        sql = "INSERT INTO " + table + " DEFAULT VALUES";
    } else {
        std::string names, places;
        for (size_t n = 0; n < set.size(); ++n) {
            names += (n ? ", " : "") + detail::quoteIdentifier(columns[set[n]].baseColumn);
            places += (n ? ", ?" : "?") + std::to_string(n + 1);
        }
        sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + places + ")";
    }
    {
        StatementUse use(s.connection->statement(sql));
        for (size_t n = 0; n < set.size(); ++n)
            detail::bindValue(use.get(), static_cast<int>(n + 1), s.buffer[set[n]], columns[set[n]].type);
        if (s.mode == EditMode::Edit)
            sqlite3_bind_int64(use.get(), static_cast<int>(set.size() + 1), s.editKey);
        if (sqlite3_step(use.get()) != SQLITE_DONE)
            s.connection->fail("Cannot save the row in '" + s.source->name + "'");
        // No row changed means the edited row no longer exists. rowNotFound throws before the mode
        // is reset, so the edit stays pending.
        if (s.mode == EditMode::Edit && sqlite3_changes(s.connection->handle()) == 0)
            s.rowNotFound();
    }
    if (s.mode == EditMode::AddNew) {
        // The new row gets the rowid SQLite last inserted and is appended as the last row.
        const int64_t key = sqlite3_last_insert_rowid(s.connection->handle());
        // This is checked before the key is added. A recordset past its end stays past the new
        // end; otherwise the current row stays current.
        const bool wasAfterLast = s.pos >= s.size();
        // A key below the last one breaks the sorted order, so positionOf switches to the map and
        // batches stop reading by rowid range.
        if (!s.keys.empty() && key < s.keys.back())
            s.keysSorted = false;
        s.keys.push_back(key);
        // The map is updated only when it is already built; otherwise positionOf builds it in full
        // the next time it is needed.
        if (s.positionsValid)
            s.positions.emplace(key, s.size() - 1);
        if (wasAfterLast)
            s.pos = s.size();
    }
    s.mode = EditMode::None;
}

void Recordset::cancelUpdate()
{
    state_->mode = EditMode::None;
}

void Recordset::deleteCurrent()
{
    auto& s = *state_;
    s.requireUpdatable();
    s.requireRow();
    s.mode = EditMode::None;
    const int64_t key = s.keys[static_cast<size_t>(s.pos)];
    {
        StatementUse use(s.connection->statement("DELETE FROM " + detail::quoteIdentifier(s.source->baseTable) +
                                                 " WHERE rowid = ?1"));
        sqlite3_bind_int64(use.get(), 1, key);
        if (sqlite3_step(use.get()) != SQLITE_DONE)
            s.connection->fail("Cannot delete the row in '" + s.source->name + "'");
    }
    // Erasing shifts the later rows down, so pos now names the row that followed. The positions
    // map is rebuilt when next needed, and the batch is dropped because its positions no longer
    // hold.
    s.keys.erase(s.keys.begin() + s.pos);
    s.positionsValid = false;
    s.dropBatch();
    // currentDeleted makes atRow() false, so reading a field throws "Record is deleted." until a
    // move clears it.
    s.currentDeleted = true;
}

EditMode Recordset::editMode() const
{
    return state_->mode;
}

int Recordset::absolutePosition() const
{
    return state_->atRow() ? state_->pos : -1;
}

namespace {

// With `below`, this counts the rows whose rowid is smaller, which is the row's 0-based place in
// the table's rowid order. For rowids 3, 7 and 9, row 9 gives 2.
int countRows(detail::Connection& connection, const std::string& table, const std::optional<int64_t>& below)
{
    StatementUse use(connection.statement("SELECT count(*) FROM " + detail::quoteIdentifier(table) +
                                          (below ? " WHERE rowid < ?1" : "")));
    if (below)
        sqlite3_bind_int64(use.get(), 1, *below);
    if (sqlite3_step(use.get()) != SQLITE_ROW)
        connection.fail("Cannot count the rows of '" + table + "'");
    return static_cast<int>(sqlite3_column_int64(use.get(), 0));
}

} // namespace

StoredPlace Recordset::storedPlace(std::string_view field) const
{
    const auto& s = *state_;
    const detail::SourceInfo& source = *s.source;
    StoredPlace place;
    if (source.kind == detail::SourceKind::Table) {
        place.table = source.name;
    } else {
        place.query = source.name;
        place.queryRow = absolutePosition();
        place.queryRows = recordCount();
        const std::optional<int> column = source.column(field);
        const std::string origin = column ? source.columns[static_cast<size_t>(*column)].originTable : "";
        // A computed column has no origin table, so the table whose rowid the query carries is
        // used.
        place.table = !origin.empty() ? origin : source.keyTable;
        if (place.table.empty())
            return place; // nothing of the query is traced to a table
    }
    std::optional<int64_t> rowid;
    if (s.atRow()) {
        const int64_t key = s.keys[static_cast<size_t>(s.pos)];
        // An updatable query's keys are already base rowids. A read-only query's keys index its
        // snapshot, and only the key table's rowid was kept for each snapshot row.
        if (!s.readOnly())
            rowid = key;
        else if (detail::NameEqual()(place.table, source.keyTable) && !s.snapshotRowids.empty())
            rowid = s.snapshotRowids[static_cast<size_t>(key)];
    }
    place.rows = countRows(*s.connection, place.table, std::nullopt);
    if (rowid)
        place.row = countRows(*s.connection, place.table, rowid);
    return place;
}

namespace {

bool holdsText(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Memo || type == FieldType::Binary;
}

} // namespace

// The layer reads a stored text it cannot convert as the text itself, so
// this is the one place where such a value is caught before a reader takes
// it for 0 or fails on it without saying where it lies.
basic::Variant Recordset::checkedValue(int column, const basic::Variant& value) const
{
    const detail::ColumnInfo& info = state_->source->columns[static_cast<size_t>(column)];
    // A single, date or 16-bit field hands back a double where the stored
    // number is beyond what the field can hold (see readColumn): refused
    // here, so no reader converts it on into a number it cannot be.
    if (info.declared && (value.type() == basic::VarType::Double || value.type() == basic::VarType::Long)) {
        const double number = value.toDouble();
        if (info.type == FieldType::Date && value.type() == basic::VarType::Double)
            refuseValue(*this, info.name, value, "a date");
        if (info.type == FieldType::Single && value.type() == basic::VarType::Double)
            refuseValue(*this, info.name, value, "a number from -3.4E+38 to 3.4E+38");
        // The half-open bounds let values that round into range pass: 32767.4 is accepted, while
        // 32767.5 and -32768.5 are refused.
        if (info.type == FieldType::Integer && !(number >= -32768.5 && number < 32767.5))
            refuseValue(*this, info.name, value, "a whole number from -32768 to 32767");
    }
    const std::string* text = value.stringIf();
    // Non-text values, undeclared columns and text-holding fields are returned as read.
    if (text == nullptr || !info.declared || holdsText(info.type))
        return value;
    if (isBlankText(*text))
        return basic::Variant::null();
    refuseValue(*this, info.name, value,
                info.type == FieldType::Date      ? "a date"
                : info.type == FieldType::Boolean ? "True or False"
                                                  : "a number");
}

basic::Variant Recordset::field(std::string_view name) const
{
    const auto& s = *state_;
    const int column = s.columnOrThrow(name);
    // While an edit or addition is pending, reads come from the buffer, so the values set so far
    // are seen.
    if (s.mode != EditMode::None)
        return checkedValue(column, s.buffer[static_cast<size_t>(column)]);
    return checkedValue(column, s.currentValue(column));
}

void Recordset::setField(std::string_view name, const basic::Variant& value)
{
    auto& s = *state_;
    const int column = s.columnOrThrow(name);
    if (s.mode == EditMode::None)
        throw DbError("Update or CancelUpdate without AddNew or Edit.");
    const auto& info = s.source->columns[static_cast<size_t>(column)];
    // The value is converted when it is set, so an overflow throws here, before the field is
    // marked changed.
    s.buffer[static_cast<size_t>(column)] = detail::convertForField(info, value);
    s.changed[static_cast<size_t>(column)] = true;
}

int Recordset::fieldCount() const
{
    return static_cast<int>(state_->source->columns.size());
}

basic::Variant Recordset::fieldAt(int index) const
{
    const auto& s = *state_;
    // The index is checked against the field list because the buffer and the batch rows are
    // addressed by it directly.
    if (index < 0 || index >= fieldCount())
        throw DbError("Item not found in this collection: no field number " + std::to_string(index) + " in '" +
                      s.source->name + "'.");
    if (s.mode != EditMode::None)
        return checkedValue(index, s.buffer[static_cast<size_t>(index)]);
    return checkedValue(index, s.currentValue(index));
}

std::vector<std::string> Recordset::fieldNames() const
{
    std::vector<std::string> names;
    for (const auto& column : state_->source->columns)
        names.push_back(column.name);
    return names;
}

bool Recordset::hasField(std::string_view name) const
{
    return state_->source->column(name).has_value();
}

FieldType Recordset::fieldType(std::string_view name) const
{
    return state_->source->columns[static_cast<size_t>(state_->columnOrThrow(name))].type;
}

} // namespace zuv::db
