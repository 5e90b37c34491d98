// The first-run setup for a screen test: an installation folder with the
// shipped databases and a stale working copy, the run's state, the main
// window with the setup screens registered, scripted services and a fixed
// today. The setup works on temp.mdb, which the tests read directly.
#pragma once

#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "tests/support/installation_folder.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace zuv::setup::test {

inline const basic::Date kToday = basic::DateSerial(2026, 3, 16);

class RecordedMessageBoxes : public ui::MessageBoxes {
public:
    std::vector<QString> texts;
    std::function<void()> whileOpen;
    bool answerYes = false; // to every question

protected:
    void showInform(const QString& text, const QString&, ui::BoxIcon) override
    {
        texts.push_back(text);
        if (whileOpen)
            whileOpen();
    }
    bool showYesNo(const QString& text, const QString&, const ui::HelpTopic&) override
    {
        texts.push_back(text);
        return answerYes;
    }
};

class SetupRun : public ::testing::Test {
protected:
    SetupRun();
    ~SetupRun() override;

    db::Database master();
    db::Database working();

    ui::Screen* load(const QString& name);
    // The settings screens alone, as a settings tool shows them, on a copy
    // of temp.mdb the tool chose ("chosen.mdb").
    ui::Screen* loadAlone(const QString& name);
    db::Database chosen();
    void chooseEnd();
    ui::Screen* current() const;
    QString currentName() const;
    trainer::frmParent& mainWindow() const;
    bool yellow(int configIndex) const;

    template <class T>
    T* control(const QString& name) const
    {
        return current()->control<T>(name);
    }
    template <class T>
    T* control(const QString& name, int index) const
    {
        return current()->control<T>(name, index);
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(QString::fromUtf8(name)); }
    QPushButton* button(const char* name) const { return control<QPushButton>(QString::fromUtf8(name)); }
    // How many pixels of the screen as drawn are lit (lighter than its black
    // ground) inside the area.
    static int litPixels(QWidget* screen, const QRect& area);
    void type(const char* boxName, const char* text);
    void click(const char* buttonName);
    void settle();
    ui::ScreenHost& host();

    zuv::test::InstallationFolder folder_;
    trainer::RunState run_;
    ui::ScriptedServices scripted_;
    RecordedMessageBoxes messages_;
    std::unique_ptr<ui::ScreenHost> host_;
    std::unique_ptr<ui::ScreenHost> aloneHost_;
    sys::FixedToday today_{kToday};
};

} // namespace zuv::setup::test
