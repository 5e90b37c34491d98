// The scrolling instruction line.
#include "trainer/frame/instruction_line.h"

#include "platform/ui/screen_host.h"
#include "trainer/frame/main_window.h"

namespace zuv::trainer {

QString RotatedLeft(const QString& text)
{
    if (text.size() < 2)
        return text;
    return text.mid(1) + text.front();
}

void RotateInstructionLine(frmParent& window)
{
    window.setInstruction(RotatedLeft(window.instruction()));
}

ScrollingInstructionLine::ScrollingInstructionLine(ui::Screen& owner, const QString& timerName)
    : QObject(&owner), owner_(owner), timer_(
                                          kInstructionScrollMs, [this] { tick(); }, this)
{
    timer_.setObjectName(timerName);
}

void ScrollingInstructionLine::start()
{
    connect(&owner_.host(), &ui::ScreenHost::screenUnloaded, this, [this](const QString& name) {
        if (name == owner_.screenName())
            stop();
    });
    timer_.setEnabled(true);
}

void ScrollingInstructionLine::stop()
{
    timer_.setEnabled(false);
}

void ScrollingInstructionLine::tick()
{
    if (frmParent* window = frmParent::of(owner_))
        RotateInstructionLine(*window);
}

} // namespace zuv::trainer
