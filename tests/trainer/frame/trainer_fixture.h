// A fresh installation with the main program on scripted services: message
// boxes that record their texts, a program starter that records what it
// would start, a program end that only notes it. The work folder (and with
// it the second-copy lock) is private to the fixture.
#pragma once

#include "platform/basic/variant.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/ui/services.h"
#include "tests/support/installation_folder.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/start_screen.h"
#include "trainer/frame/trainer_program.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

namespace zuv::test {

// Today in every test of the day's route.
inline const basic::Date kToday = basic::DateSerial(2026, 3, 10);

class TrainerFixture : public ::testing::Test {
protected:
    TrainerFixture();
    ~TrainerFixture() override;

    db::Database temp() { return db::Database::open(folder.file("temp.mdb")); }
    // Writes one field of the first row of a one-row settings table.
    void setFirstRow(std::string_view table, std::string_view field, const basic::Variant& value);
    // A direction day: a "16" row, an "18" row dated d18, optionally a "19"
    // row, and the work list's last row (a training day unless noTraining).
    void addDirectionDay(basic::Date d18, std::optional<basic::Date> d19, int npercent, bool noTraining);
    // Yesterday's working copy: 123.mdb copied from temp.mdb, with a
    // body-size entry of today that temp.mdb does not hold.
    void addStaleWorkingCopy();

    // Makes the program and loads its start screen.
    void startProgram();
    void pressStart();
    void pressExit();
    trainer::frmParent* mainWindow() const;
    QPushButton* button(const QString& screen, const QString& name) const;
    // Lets deferred work run (screens leaving after their load, deletions).
    static void settle();

    std::vector<QString> messages() const { return scripted.messages.texts(); }
    std::vector<std::string> started() const;
    bool ended() const { return scripted.end.ended(); }
    QStringList loaded() const { return program->host().loadedScreens(); }
    trainer::RunState& run() { return program->run(); }

    static std::string bytesOf(const std::filesystem::path& file);

    InstallationFolder folder;
    ui::ScriptedServices scripted;
    trainer::ScreenRegistry registry;
    std::unique_ptr<trainer::TrainerProgram> program;
    std::optional<sys::FixedToday> today;
};

} // namespace zuv::test
