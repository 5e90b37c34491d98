// The registry of the main program's screens. Each area of the program
// registers the screens it builds by name; the program defines every
// registered screen in its screen host, and every screen of the day that no
// area has registered yet as a placeholder that shows its name, so a route
// to it still leads somewhere and the program runs end to end.
#pragma once

#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/main_window.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace zuv::trainer {

struct RunState;

using ScreenFactory = std::function<std::unique_ptr<ui::Screen>(RunState&)>;

class ScreenRegistry {
public:
    // A later registration of the same name replaces the earlier one.
    void add(const QString& name, ui::Placement placement, ScreenFactory factory);
    template <class T>
    void add(const QString& name, ui::Placement placement = ui::Placement::InFrame)
    {
        add(name, placement, [](RunState& run) { return std::make_unique<T>(run); });
    }
    // Who answers the main window's toolbar (printing, handheld transfer):
    // the main window, the run and the clicked button's caption.
    using ToolbarHandler = std::function<void(frmParent&, RunState&, const QString& caption)>;
    void setToolbarHandler(ToolbarHandler handler) { toolbarHandler_ = std::move(handler); }

    // The main window's kind; the re-print tool's has no day screens to
    // stand in for.
    void setFrameKind(FrameKind kind) { frameKind_ = kind; }

    bool contains(const QString& name) const { return entries_.count(name) != 0; }

    // Defines the main window, every registered screen, and (in the day's
    // window) a placeholder for each day screen not registered.
    void defineIn(ui::ScreenHost& host, RunState& run) const;

private:
    struct Entry {
        ui::Placement placement;
        ScreenFactory factory;
    };
    std::map<QString, Entry> entries_;
    ToolbarHandler toolbarHandler_;
    FrameKind frameKind_ = FrameKind::Day;
};

// The day screens the program knows by name: the route's screens and every
// screen of the main window's protocol.
QStringList DayScreenNames();

// Stands in for a screen that is not built yet: a child window showing the
// screen's name.
class PlaceholderScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit PlaceholderScreen(const QString& name);
};

} // namespace zuv::trainer
