// A day's working database for the exercise selection tests: the shipped
// databases of a fresh installation, a day's intake row, scripted answers,
// an unpaced log, and helpers that reshape the stored part queries and the
// catalogue so a test shows exactly the rows it is about.
#pragma once

#include "log_recorder.h"
#include "selection_run.h"
#include "selection_writer.h"

#include "platform/basic/variant.h"
#include "platform/db/criteria.h"
#include "tests/support/installation_folder.h"
#include "tests/support/table_rows.h"
#include "trainer/common/training_words.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuv::direction::test {

// Answers Yes/No questions from a script; an unscripted question is a test fault.
class ScriptedSelectionPrompts final : public SelectionPrompts {
public:
    std::deque<bool> answers;
    std::vector<std::pair<std::string, std::string>> asked;

    bool askYesNo(std::string_view prompt, std::string_view title) override
    {
        asked.emplace_back(prompt, title);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << prompt;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

inline const basic::Date kDirectionDay = basic::DateSerial(2026, 4, 1);
inline const basic::Date kSystemDay = basic::DateSerial(2026, 4, 2);

using FieldValues = std::initializer_list<std::pair<const char*, basic::Variant>>;

class SelectionFixture : public testing::Test {
protected:
    SelectionFixture()
        : working(db::Database::open(folder.file("temp.mdb"))), pictures(db::Database::open(folder.file("out.mdb")))
    {
        addIntakeDay(kDirectionDay);
        // The analysis sets the day's cap and empties the work list and its
        // handheld copy before every selection.
        run.gMaxExercises = trainer::kDayExerciseCap;
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
    }

    // The analysis screen opens its tables once; tests open them after shaping the data.
    SelectionTables& tables()
    {
        if (!m_tables)
            m_tables.emplace(working, pictures);
        return *m_tables;
    }

    SelectionContext context() { return SelectionContext{tables(), run, recorder.log, kSystemDay}; }

    SelectionOutcome select(TrainingMode mode = TrainingMode::BalancedHit)
    {
        return selectDayExercises(tables(), run, mode, kSystemDay, prompts, recorder.log);
    }

    void addIntakeDay(basic::Date date, FieldValues joints = {})
    {
        db::Recordset conditions = working.openRecordset("3");
        conditions.addNew();
        conditions.setField("Date", date);
        for (const auto& [field, value] : joints)
            conditions.setField(field, value);
        conditions.update();
    }

    // Sets fields of the day's intake row, the last row of "3".
    void setIntake(FieldValues values)
    {
        db::Recordset conditions = working.openRecordset("3");
        conditions.moveLast();
        conditions.edit();
        for (const auto& [field, value] : values)
            conditions.setField(field, value);
        conditions.update();
    }

    // Sets fields of the first row `criteria` finds in `table`.
    void setRow(const char* table, const std::string& criteria, FieldValues values)
    {
        db::Recordset rs = working.openRecordset(table);
        rs.findFirst(criteria);
        ASSERT_FALSE(rs.noMatch()) << table << ": " << criteria;
        rs.edit();
        for (const auto& [field, value] : values)
            rs.setField(field, value);
        rs.update();
    }

    void setExercise(const std::string& name, FieldValues values)
    {
        setRow("15", "Tname = " + db::quoteCriteriaText(name), values);
    }

    void setRecovery(const char* groupWord, basic::Variant code)
    {
        setRow("22", std::string("Mname = '") + groupWord + "'", {{"RecoveryRate", code}});
    }

    // Redefines part query `query` (part column m<part>) to list exactly
    // `names`, in that order.
    void definePartQuery(const std::string& query, int part, std::initializer_list<std::string> names)
    {
        std::string in;
        std::string order = "CASE \"Tname\"";
        int position = 0;
        for (const std::string& name : names) {
            in += (in.empty() ? "" : ", ") + db::quoteCriteriaText(name);
            order += " WHEN " + db::quoteCriteriaText(name) + " THEN " + std::to_string(++position);
        }
        working.execute("DROP VIEW IF EXISTS \"" + query + "\"");
        working.execute("CREATE VIEW \"" + query +
                        "\" AS SELECT \"15\".rowid AS \"_rowid\", \"ID\", \"Tname\", \"WMeasure\", \"MaxW\", "
                        "\"MiniWmeasure\", \"Tmethod\", \"Growth\", \"Notice\", \"Prime\", \"m" +
                        std::to_string(part) + "\" FROM \"15\" WHERE \"Tname\" IN (" + (in.empty() ? "''" : in) +
                        ") ORDER BY " + (in.empty() ? std::string("\"ID\"") : order + " END"));
    }

    // Makes the muscle order of a mode list exactly these groups.
    void defineMuscleOrder(const char* query, std::initializer_list<std::pair<const char*, int>> groups)
    {
        std::string rows;
        int position = 0;
        for (const auto& [word, id] : groups)
            rows += std::string(rows.empty() ? "" : " UNION ALL ") + "SELECT '" + word + "' AS \"Mname\", " +
                    std::to_string(id) + " AS \"ID\", " + std::to_string(++position) + " AS \"p\"";
        working.execute(std::string("DROP VIEW \"") + query + "\"");
        working.execute(std::string("CREATE VIEW \"") + query + "\" AS SELECT \"Mname\", \"ID\" FROM (" +
                        (rows.empty() ? "SELECT 'x' AS \"Mname\", 1 AS \"ID\", 1 AS \"p\" WHERE 0" : rows) +
                        ") ORDER BY \"p\"");
    }

    // Every row's `field` of a table, as text, in stored order.
    std::vector<std::string> column(const char* table, const char* field)
    {
        std::vector<std::string> values;
        db::Recordset rs = working.openRecordset(table);
        for (; !rs.eof(); rs.moveNext())
            values.push_back(rs.field(field).toString());
        return values;
    }

    std::vector<std::string> rows(const char* table) { return zuv::test::TableRows(working, table); }

    basic::Variant exerciseField(const std::string& name, const char* field)
    {
        db::Recordset rs = working.openRecordset("15");
        rs.findFirst("Tname = " + db::quoteCriteriaText(name));
        return rs.noMatch() ? basic::Variant::null() : rs.field(field);
    }

    basic::Variant lastDirectionCell(const std::string& name)
    {
        db::Recordset rs = working.openRecordset("16");
        rs.moveLast();
        return rs.field(name);
    }

    zuv::test::InstallationFolder folder;
    db::Database working;
    db::Database pictures;
    trainer::RunState run{folder.path()};
    LogRecorder recorder;
    ScriptedSelectionPrompts prompts;

private:
    std::optional<SelectionTables> m_tables;
};

} // namespace zuv::direction::test
