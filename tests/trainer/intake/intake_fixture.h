// A day of the main program for a screen test: an installation folder with
// the shipped databases and the day's working copy, the run's state, the
// main window with the intake screens registered, scripted services and a
// fixed today. Rows are put into and read from the working copy directly.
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
#include <string>
#include <vector>

namespace zuv::intake::test {

inline const basic::Date kToday = basic::DateSerial(2026, 3, 16);

// Message boxes that let a test look at the screen while a box is open.
class WatchedMessageBoxes : public ui::MessageBoxes {
public:
    std::function<void()> whileOpen;
    std::vector<QString> texts;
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

class IntakeDay : public ::testing::Test {
protected:
    IntakeDay();
    ~IntakeDay() override;

    // The working copy, as the screens see it.
    db::Database working();
    // The first row of "27" gets these units ("g"/"ounce", "cm"/"inch", "c"/"f").
    void setUnits(const char* weight, const char* length, const char* temperature);
    void addConditionRow(basic::Date date, double temp, double pulse, double weight = 0, double waist = 0);
    void addBodySizeRow(basic::Date date, double chest);

    // Loads a screen in the main window, shown and active so focus works.
    ui::Screen* load(const QString& name);
    ui::Screen* current() const;
    QString currentName() const;
    trainer::frmParent& mainWindow() const;

    template <class T>
    T* control(const QString& name) const
    {
        return current()->control<T>(name);
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(QString::fromUtf8(name)); }
    QPushButton* button(const char* name) const { return control<QPushButton>(QString::fromUtf8(name)); }
    // Types the text key by key into the box, which gets the focus first.
    void type(const char* boxName, const char* text);
    void click(const char* buttonName);
    // Clicks a check box or option button on its indicator.
    void tick(QAbstractButton* button);
    // Lets deleted screens go.
    void settle();

    ui::ScreenHost& host();

    zuv::test::InstallationFolder folder_;
    trainer::RunState run_;
    ui::ScriptedServices scripted_;
    WatchedMessageBoxes messages_;
    ui::WaveSoundPlayer realSound_;
    bool useRealSound_ = false; // before the first load
    std::unique_ptr<ui::ScreenHost> host_;
    sys::FixedToday today_{kToday};
};

} // namespace zuv::intake::test
