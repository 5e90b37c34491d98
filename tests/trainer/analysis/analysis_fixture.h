// A day at the analysis screen: an installation folder with the shipped
// databases and the day's working copy holding the intake rows of today,
// the main window with the intake and analysis screens registered (the
// screens after the analysis are placeholders), message boxes that answer
// from a script and a fixed today.
#pragma once

#include "platform/basic/dates.h"
#include "platform/basic/variant.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "tests/support/installation_folder.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zuv::analysis::test {

inline const basic::Date kToday = basic::DateSerial(2026, 3, 16);

using FieldValues = std::initializer_list<std::pair<const char*, basic::Variant>>;

// The pointer the user sees: the override one while there is one.
inline Qt::CursorShape currentPointer()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// Boxes that keep every text and the pointer they were shown with, and
// answer Yes/No questions from a queue (No once it is empty).
class AnsweringMessageBoxes : public ui::MessageBoxes {
public:
    std::deque<bool> answers;
    std::vector<QString> texts;
    std::vector<ui::HelpTopic> helps;
    std::vector<Qt::CursorShape> pointers;

protected:
    void showInform(const QString& text, const QString&, ui::BoxIcon) override
    {
        texts.push_back(text);
        pointers.push_back(currentPointer());
    }
    bool showYesNo(const QString& text, const QString&, const ui::HelpTopic& help) override
    {
        texts.push_back(text);
        pointers.push_back(currentPointer());
        helps.push_back(help);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class AnalysisDay : public ::testing::Test {
protected:
    AnalysisDay();
    ~AnalysisDay() override;

    db::Database working();
    // Sets fields of the last row (or the first) of a table of the working copy.
    void setLastRow(const char* table, FieldValues values);
    void setFirstRow(const char* table, FieldValues values);
    // Today's rows of "3" and "26" as the intake leaves them.
    void setCondition(FieldValues values) { setLastRow("3", values); }
    void setAllPains(int degree);

    ui::Screen* loadAnalysis();
    ui::Screen* current() const;
    QString currentName() const;
    trainer::frmParent& mainWindow() const;
    QAbstractButton* option(const char* group, int index) const;
    void forward();
    // Leaves the screen the run went on to and opens the analysis again.
    void reopenAnalysis();

    std::vector<std::string> column(const char* table, const char* field);
    // Every row of a table with all its fields, as text.
    std::vector<std::string> rows(const char* table);
    int rowCount(const char* table);
    basic::Variant lastValue(const char* table, const char* field);
    basic::Variant firstValue(const char* table, const char* field);

    zuv::test::InstallationFolder folder_;
    trainer::RunState run_;
    ui::ScriptedServices scripted_;
    AnsweringMessageBoxes messages_;
    std::unique_ptr<ui::ScreenHost> host_;
    sys::FixedToday today_{kToday};
};

} // namespace zuv::analysis::test
