// Internal to the database layer: the state behind a Recordset, shared by
// the recordset's operations and by Database, which fills it when opening.
#pragma once

#include "connection.h"
#include "platform/db/criteria.h"
#include "platform/db/recordset.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

namespace zuv::db {

namespace detail {

struct RecordsetState {
    std::shared_ptr<Connection> connection;
    std::shared_ptr<const SourceInfo> source;

    std::string filterText;
    std::optional<Criteria> filter;

    std::vector<int64_t> keys;
    bool keysSorted = true;
    mutable std::unordered_map<int64_t, int> positions;
    mutable bool positionsValid = false;
    std::vector<std::vector<basic::Variant>> snapshot; // rows of a read-only query; keys index it
    std::vector<int64_t> snapshotRowids; // per snapshot row, the "_rowid" the query carries (keyed queries)

    int pos = 0; // -1 before the first row, keys.size() after the last
    bool currentDeleted = false;
    bool noMatch = false;

    EditMode mode = EditMode::None;
    std::vector<basic::Variant> buffer;
    std::vector<bool> changed;
    int64_t editKey = 0;

    // Rows are read in batches: the values of the rows at positions
    // [batchFirst, batchFirst + batchRows), row after row, and whether each
    // still exists. A batch holds while nothing is written through the
    // connection and the walk goes on from it; a jump, a write, or age
    // reads again, so other programs' changes appear as a walk goes on.
    mutable std::vector<basic::Variant> batch;
    mutable std::vector<char> batchFound;
    mutable int batchFirst = 0;
    mutable int batchRows = 0;
    mutable int64_t batchStamp = -1;
    mutable std::chrono::steady_clock::time_point batchTime;
    mutable int pace = 1;                        // rows of the last batch read
    mutable bool walkingBack = false;            // the last batch was read towards the first row
    mutable const basic::Variant* row = nullptr; // the current row's values in the batch
    mutable int64_t rowStamp = -1;

    // The last find's criteria and scan statement, reused by repeated finds.
    std::string findText;
    std::optional<Criteria> findCriteria;
    std::string findScanSql;
    std::vector<int> findColumns; // field index -> scan column, -1 when not scanned

    bool readOnly() const { return source->kind == SourceKind::ReadOnlyQuery; }
    int size() const { return static_cast<int>(keys.size()); }
    bool atRow() const { return !keys.empty() && pos >= 0 && pos < size() && !currentDeleted; }

    // A walk asks for the same fields by the same name texts row after row,
    // so the column of a name text is remembered by where the text lives
    // (open addressing over the text's address, at most half full); a
    // remembered column counts only when its name matches the text again.
    mutable std::vector<std::pair<const char*, int>> nameMemo;
    mutable size_t nameMemoUsed = 0;

    int columnOrThrow(std::string_view name) const
    {
        if (nameMemo.empty())
            nameMemo.resize(std::bit_ceil(std::max<size_t>(64, 4 * source->columns.size())));
        const int shift = 64 - std::countr_zero(nameMemo.size());
        const size_t home = (reinterpret_cast<uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ull) >> shift;
        size_t slot = home;
        while (nameMemo[slot].first && nameMemo[slot].first != name.data())
            slot = (slot + 1) & (nameMemo.size() - 1);
        if (nameMemo[slot].first) {
            const std::string& known = source->columns[static_cast<size_t>(nameMemo[slot].second)].name;
            if (name == known || NameEqual()(name, known))
                return nameMemo[slot].second;
        }
        if (auto column = source->column(name)) {
            if (!nameMemo[slot].first && ++nameMemoUsed > nameMemo.size() / 2) {
                std::fill(nameMemo.begin(), nameMemo.end(), std::pair<const char*, int>());
                nameMemoUsed = 1;
                slot = home;
            }
            nameMemo[slot] = {name.data(), *column};
            return *column;
        }
        throw DbError("Item not found in this collection: no field '" + std::string(name) + "' in '" + source->name +
                      "'.");
    }

    // A row walked to that its own key no longer finds: another program
    // deleted it, or the file is damaged where a walk passed by (a page's
    // keys out of order), which is told as damage.
    [[noreturn]] void rowNotFound() const
    {
        connection->checkWhole();
        throw DbError("Record is deleted.");
    }

    void requireRow() const
    {
        if (currentDeleted)
            throw DbError("Record is deleted.");
        if (!atRow())
            throw DbError("No current record.");
    }

    void requireUpdatable() const
    {
        if (readOnly())
            throw DbError("Cannot update '" + source->name + "': the query is read-only.");
    }

    void leaveRow()
    {
        mode = EditMode::None;
        currentDeleted = false;
        row = nullptr;
    }

    // Forgets the batch when the rows' positions change or the recordset
    // moves to a row by other means than a step, so that row is read afresh.
    void dropBatch() const
    {
        batchRows = 0;
        row = nullptr;
    }

    std::optional<int> positionOf(int64_t key) const
    {
        if (keysSorted) {
            const auto it = std::lower_bound(keys.begin(), keys.end(), key);
            if (it == keys.end() || *it != key)
                return std::nullopt;
            return static_cast<int>(it - keys.begin());
        }
        if (!positionsValid) {
            positions.clear();
            for (int i = 0; i < size(); ++i)
                positions.emplace(keys[static_cast<size_t>(i)], i);
            positionsValid = true;
        }
        const auto it = positions.find(key);
        if (it == positions.end())
            return std::nullopt;
        return it->second;
    }

    // The current row's value of a field.
    const basic::Variant& currentValue(int column) const
    {
        requireRow();
        if (readOnly())
            return snapshot[static_cast<size_t>(keys[static_cast<size_t>(pos)])][static_cast<size_t>(column)];
        readAlso(column);
        return currentReadRow()[static_cast<size_t>(placeOf[static_cast<size_t>(column)])];
    }

    // Every value of the current row, in field order.
    std::vector<basic::Variant> currentValues() const
    {
        requireRow();
        if (readOnly())
            return snapshot[static_cast<size_t>(keys[static_cast<size_t>(pos)])];
        readAlso(kEveryField);
        const basic::Variant* values = currentReadRow();
        return std::vector<basic::Variant>(values, values + source->columns.size());
    }

    const basic::Variant* currentReadRow() const
    {
        const int64_t stamp = connection->changeStamp();
        if (!row || rowStamp != stamp) {
            const auto now = std::chrono::steady_clock::now();
            const bool fresh = batchRows > 0 && batchStamp == stamp && now - batchTime < kBatchLifetime;
            if (!fresh || pos < batchFirst || pos >= batchFirst + batchRows)
                readBatch(fresh, stamp, now);
            const int slot = pos - batchFirst;
            if (!batchFound[static_cast<size_t>(slot)])
                rowNotFound();
            row = &batch[static_cast<size_t>(slot) * readFields.size()];
            rowStamp = stamp;
        }
        return row;
    }

    // A wide table's walk reads only the fields it asks for (a history chart
    // reads two of the history's hundred and sixty): placeOf gives a field's
    // place in a batch row, -1 while it is not read, and a field asked for
    // the first time reads the current row again with it. Past a few such
    // fields, and for an edit, every field is read.
    static constexpr size_t kNarrowWidth = 24;
    static constexpr size_t kFieldsReadApart = 8;
    static constexpr int kEveryField = -1;
    mutable std::vector<int> placeOf;
    mutable std::vector<int> readFields; // place -> field
    mutable std::string readRangeSql;
    mutable std::string readRowSql;

    void readAlso(int column) const
    {
        const size_t width = source->columns.size();
        if (placeOf.empty()) {
            placeOf.assign(width, -1);
            if (width <= kNarrowWidth)
                column = kEveryField;
        } else if (column == kEveryField ? readFields.size() == width : placeOf[static_cast<size_t>(column)] >= 0) {
            return;
        }
        if (column == kEveryField || readFields.size() >= kFieldsReadApart) {
            readFields.resize(width);
            for (size_t i = 0; i < width; ++i)
                readFields[i] = static_cast<int>(i);
            readRangeSql = source->rangeSql;
            readRowSql = source->rowSql;
        } else {
            readFields.push_back(column);
            const bool table = source->kind == SourceKind::Table;
            std::string list;
            for (const int field : readFields) {
                const ColumnInfo& info = source->columns[static_cast<size_t>(field)];
                list += (list.empty() ? "" : ", ") + quoteIdentifier(table ? info.name : info.baseColumn);
            }
            const std::string from = " FROM " + quoteIdentifier(source->baseTable);
            readRangeSql = "SELECT rowid, " + list + from + " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid";
            readRowSql = "SELECT " + list + from + " WHERE rowid = ?1";
        }
        std::fill(placeOf.begin(), placeOf.end(), -1);
        for (size_t place = 0; place < readFields.size(); ++place)
            placeOf[static_cast<size_t>(readFields[place])] = static_cast<int>(place);
        dropBatch();
    }

    static constexpr std::chrono::milliseconds kBatchLifetime{100};
    static constexpr size_t kBatchValues = 4096; // bounds a batch's memory

    // Reads the batch holding the current row: the rows after it when the
    // walk goes forwards, before it when it goes backwards. A walk that steps
    // off the end of a fresh batch gets one twice as long; anything else
    // (a jump, a write, an old batch) reads one row, since the next step may
    // be a write again.
    void readBatch(bool fresh, int64_t stamp, std::chrono::steady_clock::time_point now) const
    {
        const int width = static_cast<int>(readFields.size());
        const int most = std::max(16, static_cast<int>(kBatchValues) / std::max(width, 1));
        if (fresh && (pos == batchFirst + batchRows || pos == batchFirst - 1)) {
            walkingBack = pos < batchFirst;
            pace = std::min(pace * 2, most);
        } else {
            pace = 1;
        }
        int first = walkingBack ? pos - pace + 1 : pos;
        first = std::max(0, std::min(first, size() - pace));
        batchFirst = first;
        batchRows = std::min(pace, size() - first);
        batch.resize(static_cast<size_t>(batchRows) * static_cast<size_t>(width));
        batchFound.assign(static_cast<size_t>(batchRows), 0);
        batchStamp = stamp;
        batchTime = now;
        try {
            const int64_t low = keys[static_cast<size_t>(first)];
            const int64_t high = keys[static_cast<size_t>(first + batchRows - 1)];
            // A range read steps over the rows between the keys that this
            // recordset does not hold (filtered out or added by others), so
            // it only pays where they are few.
            if (keysSorted && high - low < 4 * static_cast<int64_t>(batchRows) + 16)
                readRange(low, high);
            else
                readEachRow();
        } catch (...) {
            batchRows = 0;
            throw;
        }
    }

    // Steps a statement over the source's rows: true on a row, false past the
    // last one; a step that fails fails the read.
    bool nextRow(sqlite3_stmt* stmt) const
    {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            connection->fail("Cannot read '" + source->name + "'");
        return rc == SQLITE_ROW;
    }

    void fillSlot(int slot, sqlite3_stmt* stmt, int firstColumn) const
    {
        const auto& columns = source->columns;
        basic::Variant* values = &batch[static_cast<size_t>(slot) * readFields.size()];
        for (size_t place = 0; place < readFields.size(); ++place)
            values[place] = readColumn(stmt, static_cast<int>(place) + firstColumn,
                                       columns[static_cast<size_t>(readFields[place])]);
        batchFound[static_cast<size_t>(slot)] = 1;
    }

    void readRange(int64_t low, int64_t high) const
    {
        StatementUse use(connection->statement(readRangeSql));
        sqlite3_bind_int64(use.get(), 1, low);
        sqlite3_bind_int64(use.get(), 2, high);
        int slot = 0;
        while (nextRow(use.get())) {
            const int64_t key = sqlite3_column_int64(use.get(), 0);
            while (slot < batchRows && keys[static_cast<size_t>(batchFirst + slot)] < key)
                ++slot; // deleted since the keys were read
            if (slot == batchRows)
                return;
            if (keys[static_cast<size_t>(batchFirst + slot)] == key)
                fillSlot(slot++, use.get(), 1);
        }
    }

    void readEachRow() const
    {
        for (int slot = 0; slot < batchRows; ++slot) {
            StatementUse use(connection->statement(readRowSql));
            sqlite3_bind_int64(use.get(), 1, keys[static_cast<size_t>(batchFirst + slot)]);
            const int rc = sqlite3_step(use.get());
            if (rc == SQLITE_ROW)
                fillSlot(slot, use.get(), 0);
            else if (rc != SQLITE_DONE)
                connection->fail("Cannot read a row of '" + source->name + "'");
        }
    }

    // Runs a scan over the named fields in recordset order and calls visit
    // with each row's key and a reader of its values; visit returns false to
    // stop.
    template <typename Visit>
    void scan(const std::vector<int>& fields, std::vector<int>& scanColumnOf, std::string* cachedSql, Visit visit)
    {
        if (readOnly()) {
            for (size_t k = 0; k < snapshot.size(); ++k) {
                const auto& values = snapshot[k];
                if (!visit(static_cast<int64_t>(k), [&](int column) { return values[static_cast<size_t>(column)]; }))
                    return;
            }
            return;
        }
        scanColumnOf.assign(source->columns.size(), -1);
        std::string sql;
        if (!cachedSql || cachedSql->empty()) {
            std::string list;
            int next = 1;
            for (int field : fields) {
                if (scanColumnOf[static_cast<size_t>(field)] >= 0)
                    continue;
                scanColumnOf[static_cast<size_t>(field)] = next++;
                list += ", " + quoteIdentifier(source->columns[static_cast<size_t>(field)].name);
            }
            const std::string quoted = quoteIdentifier(source->name);
            sql = source->kind == SourceKind::Table ? "SELECT rowid" + list + " FROM " + quoted + " ORDER BY rowid"
                                                    : "SELECT \"_rowid\"" + list + " FROM " + quoted;
            if (cachedSql)
                *cachedSql = sql;
        } else {
            int next = 1;
            for (int field : fields)
                if (scanColumnOf[static_cast<size_t>(field)] < 0)
                    scanColumnOf[static_cast<size_t>(field)] = next++;
        }
        StatementUse use(connection->statement(cachedSql ? *cachedSql : sql));
        sqlite3_stmt* stmt = use.get();
        const auto& columns = source->columns;
        while (nextRow(stmt)) {
            const int64_t key = sqlite3_column_int64(stmt, 0);
            auto value = [&](int column) {
                return readColumn(stmt, scanColumnOf[static_cast<size_t>(column)],
                                  columns[static_cast<size_t>(column)]);
            };
            if (!visit(key, value))
                return;
        }
    }

    static std::vector<int> fieldsOf(const Criteria& criteria, const SourceInfo& source)
    {
        std::vector<int> fields;
        for (const std::string& name : criteria.fieldNames())
            fields.push_back(*source.column(name));
        return fields;
    }

    Criteria parseFor(std::string_view text) const
    {
        Criteria criteria = Criteria::parse(text);
        criteria.bind([&](std::string_view name) { return source->column(name); });
        return criteria;
    }

    // Takes up the table's or query's definition as it now stands: a query
    // redefined (or a table given a field) since the recordset opened reads
    // by its new columns and base table, and nothing read through the old
    // definition is kept.
    void followRedefinition()
    {
        std::shared_ptr<const SourceInfo> current = connection->source(source->name);
        if (current == source)
            return;
        source = std::move(current);
        nameMemo.clear();
        nameMemoUsed = 0;
        placeOf.clear();
        readFields.clear();
        readRangeSql.clear();
        readRowSql.clear();
        findText.clear();
        findCriteria.reset();
        findScanSql.clear();
        findColumns.clear();
        if (filter)
            filter = parseFor(filterText);
    }

    void loadRows()
    {
        keys.clear();
        snapshot.clear();
        snapshotRowids.clear();
        positionsValid = false;
        keysSorted = source->kind == SourceKind::Table;
        if (readOnly()) {
            StatementUse use(connection->statement(source->scanSql));
            const auto& columns = source->columns;
            while (nextRow(use.get())) {
                std::vector<basic::Variant> values(columns.size());
                for (size_t i = 0; i < columns.size(); ++i)
                    values[i] = readColumn(use.get(), static_cast<int>(i) + source->scanOffset, columns[i]);
                if (filter) {
                    const bool keep = filter->matches([&](int column) { return values[static_cast<size_t>(column)]; });
                    if (!keep)
                        continue;
                }
                keys.push_back(static_cast<int64_t>(snapshot.size()));
                snapshot.push_back(std::move(values));
                if (!source->keyTable.empty())
                    snapshotRowids.push_back(sqlite3_column_int64(use.get(), 0));
            }
        } else if (!filter) {
            StatementUse use(connection->statement(source->keysSql));
            while (nextRow(use.get())) {
                keys.push_back(sqlite3_column_int64(use.get(), 0));
            }
            if (source->kind == SourceKind::Table && !std::is_sorted(keys.begin(), keys.end()))
                std::sort(keys.begin(), keys.end());
        } else {
            std::vector<int> scanColumnOf;
            scan(fieldsOf(*filter, *source), scanColumnOf, nullptr, [&](int64_t key, const auto& value) {
                if (filter->matches(value))
                    keys.push_back(key);
                return true;
            });
        }
        // A query's rows in the order of their base rows can be read by
        // rowid range like a table's.
        if (source->kind == SourceKind::UpdatableQuery)
            keysSorted = std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end();
        pos = 0;
        leaveRow();
        dropBatch();
    }

    // Finds the first matching row at or after `from` (forward) or at or
    // before it (backward), in recordset order.
    void find(std::string_view text, int from, bool forward)
    {
        if (!findCriteria || findText != text) {
            findCriteria = parseFor(text);
            findText = std::string(text);
            findScanSql.clear();
        }
        std::optional<int> found;
        if (from >= 0 && from < size()) {
            const std::vector<int> fields = fieldsOf(*findCriteria, *source);
            scan(fields, findColumns, &findScanSql, [&](int64_t key, const auto& value) {
                const auto position = positionOf(key);
                if (!position || (forward ? *position < from : *position > from))
                    return true;
                if (!findCriteria->matches(value))
                    return true;
                if (forward) {
                    found = position;
                    return false;
                }
                found = position;
                return true;
            });
        }
        noMatch = !found;
        if (found) {
            leaveRow();
            dropBatch();
            pos = *found;
        }
    }
};

} // namespace detail

} // namespace zuv::db
