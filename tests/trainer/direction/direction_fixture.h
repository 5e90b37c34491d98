// A small working database for the direction run's table steps: a temporary
// SQLite file holding just the tables the recovery steps, the gate and the
// no-training records use, made through the database layer.
#pragma once

#include "exercise_catalogue.h"

#include "platform/basic/dates.h"
#include "platform/db/database.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace zuv::direction::test {

class DirectionFixture {
public:
    DirectionFixture();
    ~DirectionFixture();
    DirectionFixture(const DirectionFixture&) = delete;
    DirectionFixture& operator=(const DirectionFixture&) = delete;

    db::Database& database() { return m_database; }
    const std::filesystem::path& file() const { return m_file; }

    // One row of "3" (today's intake) with a temperature and pulse.
    void addConditionDay(basic::Date date, std::optional<double> temp, std::optional<double> pulse = 70.0,
                         std::initializer_list<int> tickedSymptoms = {});
    // A row of a table keyed by the muscle-group field words; groups not
    // listed get `others` (nothing leaves them without a value).
    void addGroupRow(std::string_view table, std::optional<basic::Date> date,
                     std::initializer_list<std::pair<MuscleGroup, double>> values, std::optional<double> others = 0.0);
    // The shipped rows: the seed of "25", three rows of "21" with `recoveryDays`
    // in the row before the last, the nineteen named rows of "22".
    void addShippedRows(double recoveryDays = 2);

    int rowCount(std::string_view table);

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    db::Database m_database;
};

// 1969-05-16, the date of the seed row of "25".
basic::Date seedDate();

} // namespace zuv::direction::test
