// Internal to the database layer: the state behind a Recordset, shared by
// the recordset's operations and by Database, which fills it when opening.
#pragma once

#include "connection.h"
#include "platform/db/criteria.h"
#include "platform/db/recordset.h"

#include <algorithm>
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

    int pos = 0; // -1 before the first row, keys.size() after the last
    bool currentDeleted = false;
    bool noMatch = false;

    EditMode mode = EditMode::None;
    std::vector<basic::Variant> buffer;
    std::vector<bool> changed;
    int64_t editKey = 0;

    mutable std::vector<basic::Variant> row;
    mutable bool rowValid = false;
    mutable int64_t rowKey = 0;
    mutable int64_t rowStamp = 0;

    // The last find's criteria and scan statement, reused by repeated finds.
    std::string findText;
    std::optional<Criteria> findCriteria;
    std::string findScanSql;
    std::vector<int> findColumns; // field index -> scan column, -1 when not scanned

    bool readOnly() const { return source->kind == SourceKind::ReadOnlyQuery; }
    int size() const { return static_cast<int>(keys.size()); }
    bool atRow() const { return !keys.empty() && pos >= 0 && pos < size() && !currentDeleted; }

    int columnOrThrow(std::string_view name) const
    {
        if (auto column = source->column(name))
            return *column;
        throw DbError("Item not found in this collection: no field '" + std::string(name) + "' in '" + source->name
                      + "'.");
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
        rowValid = false;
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

    const std::vector<basic::Variant>& currentRow() const
    {
        requireRow();
        const int64_t key = keys[static_cast<size_t>(pos)];
        if (readOnly())
            return snapshot[static_cast<size_t>(key)];
        const int64_t stamp = connection->changeStamp();
        if (rowValid && rowKey == key && rowStamp == stamp)
            return row;
        StatementUse use(connection->statement(source->rowSql));
        sqlite3_bind_int64(use.get(), 1, key);
        const int rc = sqlite3_step(use.get());
        if (rc == SQLITE_DONE)
            throw DbError("Record is deleted.");
        if (rc != SQLITE_ROW)
            connection->fail("Cannot read a row of '" + source->name + "'");
        const auto& columns = source->columns;
        row.resize(columns.size());
        for (size_t i = 0; i < columns.size(); ++i)
            row[i] = readColumn(use.get(), static_cast<int>(i), columns[i]);
        rowValid = true;
        rowKey = key;
        rowStamp = stamp;
        return row;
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
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                return;
            if (rc != SQLITE_ROW)
                connection->fail("Cannot read '" + source->name + "'");
            const int64_t key = sqlite3_column_int64(stmt, 0);
            auto value = [&](int column) {
                return readColumn(stmt, scanColumnOf[static_cast<size_t>(column)], columns[static_cast<size_t>(column)]);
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

    void loadRows()
    {
        keys.clear();
        snapshot.clear();
        positionsValid = false;
        keysSorted = source->kind == SourceKind::Table;
        if (readOnly()) {
            StatementUse use(connection->statement(source->scanSql));
            const auto& columns = source->columns;
            for (;;) {
                const int rc = sqlite3_step(use.get());
                if (rc == SQLITE_DONE)
                    break;
                if (rc != SQLITE_ROW)
                    connection->fail("Cannot read '" + source->name + "'");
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
            }
        } else if (!filter) {
            StatementUse use(connection->statement(source->keysSql));
            for (;;) {
                const int rc = sqlite3_step(use.get());
                if (rc == SQLITE_DONE)
                    break;
                if (rc != SQLITE_ROW)
                    connection->fail("Cannot read '" + source->name + "'");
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
        pos = 0;
        leaveRow();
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
            pos = *found;
        }
    }
};

} // namespace detail

} // namespace zuv::db
