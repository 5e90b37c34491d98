// A settings tool in a test: a fresh installation folder whose setup has
// finished, the tool made on it with scripted services, and ways to reach
// its windows' named controls, choose "END" and close a window as the user
// does. The tool works on the folder's temp.mdb, which the tests read.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/services.h"
#include "tests/support/installation_folder.h"
#include "tools/common/settings_tool.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

namespace zuv::tools::test {

class ToolRun : public ::testing::Test {
protected:
    ToolRun();

    // Stores the setup state the tool reads at its start.
    void setSetupState(const basic::Variant& thigh);
    // Makes the tool and opens it, as its program's start does.
    bool open(const ToolDefinition& tool);

    db::Database temp();
    ui::Screen* current() const;
    QString currentName() const;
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
    void click(const char* buttonName);
    void chooseEnd();
    // The window's close box.
    void closeWindow();
    static void settle();
    // From now on each window, once shown, is moved to the middle of the
    // screen, as a window manager places a new window as it maps it.
    void placeWindowsAsAWindowManager();
    // The top left corner of the screen's room for windows.
    static QPoint screenTopLeft();

    bool ended() const { return scripted_.end.ended(); }
    std::vector<QString> messages() const { return scripted_.messages.texts(); }

    zuv::test::InstallationFolder folder_;
    ui::ScriptedServices scripted_;
    std::unique_ptr<SettingsTool> tool_;
    std::unique_ptr<QObject> windowManager_;
};

} // namespace zuv::tools::test
