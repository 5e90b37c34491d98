// The screen registry and the placeholder screen.
#include "trainer/frame/screen_registry.h"

#include "platform/ui/controls.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/screen_protocol.h"

#include <QVBoxLayout>

namespace zuv::trainer {

void ScreenRegistry::add(const QString& name, ui::Placement placement, ScreenFactory factory)
{
    // map::operator[] overwrites any entry of the same name, which is what makes a later
    // registration replace an earlier one.
    entries_[name] = {placement, std::move(factory)};
}

void ScreenRegistry::defineIn(ui::ScreenHost& host, RunState& run) const
{
    // Left empty when no handler was set; the main window then receives an empty handler.
    frmParent::ToolbarHandler toolbar;
    if (toolbarHandler_) {
        // The handler and kind are copied now, so a later setToolbarHandler does not reach a frame
        // defined here. run is held by reference and must outlive the host.
        toolbar = [handler = toolbarHandler_, &run](frmParent& frame, const QString& caption) {
            handler(frame, run, caption);
        };
    }
    host.defineFrame(QString::fromUtf8(kMainWindowName),
                     [toolbar, kind = frameKind_, &run] { return std::make_unique<frmParent>(toolbar, kind, &run); });
    for (const QString& name : DayScreenNames()) {
        // Placeholders are defined only in the Day window and only for names that are not
        // registered.
        if (frameKind_ == FrameKind::Day && !contains(name)) {
            host.define(name, ui::Placement::InFrame, [name] { return std::make_unique<PlaceholderScreen>(name); });
        }
    }
    for (const auto& [name, entry] : entries_) {
        // The factory is copied into the host's closure, so later changes to the registry do not
        // change what the host builds.
        ScreenFactory factory = entry.factory;
        host.define(name, entry.placement, [factory, &run] { return factory(run); });
    }
}

QStringList DayScreenNames()
{
    QStringList names;
    // Keeps the first occurrence of each name. Route screens come first, then protocol screens in
    // table order.
    auto add = [&names](std::string_view name) {
        // Built with an explicit length because a string_view need not be null-terminated.
        const QString n = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
        if (!names.contains(n))
            names << n;
    };
    for (std::string_view route : {kTrainingRunScreen, kFirstSetupScreen, kGymFeedbackScreen, kFloorlyFeedbackScreen,
                                   kNutritionFeedbackScreen, kFirstIntakeScreen})
        add(route);
    for (std::string_view screen : ProtocolScreens())
        add(screen);
    return names;
}

PlaceholderScreen::PlaceholderScreen(const QString& name)
{
    // The layout is parented to the screen and takes ownership of the label, so no delete is
    // needed.
    auto* layout = new QVBoxLayout(this);
    auto* caption = ui::named(new ui::Label(name), "lblName");
    QFont big = caption->font();
    big.setPointSize(24);
    caption->setFont(big);
    layout->addWidget(caption);
    resize(480, 240);
}

} // namespace zuv::trainer
