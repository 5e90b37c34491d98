// Database handle: opening, recordsets, and the table and field definitions
// the programs make at run time.
#include "platform/db/database.h"

#include "connection.h"
#include "recordset_state.h"

namespace zuv::db {

// Recordsets opened here hold the same shared Connection as this handle.
Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection))
{}

Database Database::open(const std::filesystem::path& file)
{
    return Database(detail::Connection::open(file));
}

const std::filesystem::path& Database::path() const
{
    return connection_->path();
}

void Database::copyOf(const std::filesystem::path& original)
{
    connection_->copyOf(original);
}

void Database::checkWhole() const
{
    connection_->checkWhole();
}

bool Database::tableExists(std::string_view name) const
{
    // findObject yields the object's name and kind; only kind "table" counts here, and only "view"
    // in queryExists.
    const auto object = connection_->findObject(name);
    return object && object->second == "table";
}

bool Database::isEmpty() const
{
    return connection_->isEmpty();
}

bool Database::queryExists(std::string_view name) const
{
    const auto object = connection_->findObject(name);
    return object && object->second == "view";
}

void Database::createTable(std::string_view name, const std::vector<FieldDef>& fields)
{
    // An existing object of that name blocks creation, whether it is a view or a table.
    if (connection_->findObject(name))
        throw DbError("Table '" + std::string(name) + "' already exists.");
    if (fields.empty())
        throw DbError("Table '" + std::string(name) + "' needs at least one field.");
    std::string sql = "CREATE TABLE " + detail::quoteIdentifier(name) + " (";
    // Each field adds its quoted name and its declared type name, separated by commas, so two
    // fields give "(name1 type1, name2 type2)".
    for (size_t i = 0; i < fields.size(); ++i)
        sql += (i ? ", " : "") + detail::quoteIdentifier(fields[i].name) + " " +
               std::string(declaredTypeName(fields[i].type));
    sql += ")";
    connection_->execute(sql);
    // Each definition change is reported through schemaChanged, as execute also does for any SQL.
    connection_->schemaChanged();
}

void Database::deleteTable(std::string_view name)
{
    const auto object = connection_->findObject(name);
    if (!object || object->second != "table")
        connection_->notFound("the table '" + std::string(name) + "'");
    // Drops by the name that findObject returned, not by the caller's spelling.
    connection_->execute("DROP TABLE " + detail::quoteIdentifier(object->first));
    connection_->schemaChanged();
}

void Database::createField(std::string_view table, const FieldDef& field)
{
    const auto object = connection_->findObject(table);
    if (!object || object->second != "table")
        connection_->notFound("the table '" + std::string(table) + "'");
    // A duplicate field is refused before any ALTER TABLE is sent.
    if (connection_->source(object->first)->column(field.name))
        throw DbError("Field '" + field.name + "' already exists in table '" + object->first + "'.");
    connection_->execute("ALTER TABLE " + detail::quoteIdentifier(object->first) + " ADD COLUMN " +
                         detail::quoteIdentifier(field.name) + " " + std::string(declaredTypeName(field.type)));
    connection_->schemaChanged();
}

std::vector<std::string> Database::fieldNames(std::string_view tableOrQuery) const
{
    std::vector<std::string> names;
    for (const auto& column : connection_->source(tableOrQuery)->columns)
        names.push_back(column.name);
    return names;
}

void Database::execute(std::string_view sql)
{
    connection_->execute(std::string(sql));
    // Any SQL may alter the schema, so schemaChanged follows every call, not only definitions.
    connection_->schemaChanged();
}

Recordset Database::openRecordset(std::string_view tableOrQuery)
{
    // The state shares the connection and loads its rows at once, before the Recordset is
    // returned.
    auto state = std::make_unique<detail::RecordsetState>();
    state->connection = connection_;
    state->source = connection_->source(tableOrQuery);
    state->loadRows();
    return Recordset(std::move(state));
}

} // namespace zuv::db
