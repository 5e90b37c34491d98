// The scrolling instruction line.
#include "trainer/frame/instruction_line.h"

#include "platform/ui/screen_host.h"
#include "trainer/frame/main_window.h"

namespace zuv::trainer {

void InstructionText::write(const QString& sentence)
{
    sentence_ = sentence;
    offset_ = 0;
}

void InstructionText::rotate()
{
    // An empty sentence is skipped, which also keeps the modulo from dividing by zero; for a
    // four-character sentence the offset runs 0, 1, 2, 3 and back to 0.
    if (!sentence_.isEmpty())
        offset_ = (offset_ + 1) % sentence_.size();
}

QString InstructionText::shown() const
{
    // The part from the offset comes first and the rest follows, so "abc" at offset 1 shows "bca"
    // and the length never changes.
    return sentence_.mid(offset_) + sentence_.left(offset_);
}

void RotateInstructionLine(frmParent& window)
{
    window.rotateInstruction();
}

ScrollingInstructionLine::ScrollingInstructionLine(ui::Screen& owner, const QString& timerName)
    : QObject(&owner), owner_(owner), timer_(
                                          kInstructionScrollMs, [this] { tick(); }, this)
{
    timer_.setObjectName(timerName);
}

void ScrollingInstructionLine::start()
{
    // Only this screen's own unload stops the line; other screens unloading leave it scrolling.
    connect(&owner_.host(), &ui::ScreenHost::screenUnloaded, this, [this](const QString& name) {
        if (name == owner_.screenName())
            stop();
    });
    timer_.setEnabled(true);
}

void ScrollingInstructionLine::stop()
{
    timer_.setEnabled(false);
    // There is no main window while no screen is loaded, so the line is only brought to rest when
    // one is found.
    if (frmParent* window = frmParent::of(owner_))
        window->restInstruction();
}

void ScrollingInstructionLine::tick()
{
    if (frmParent* window = frmParent::of(owner_))
        RotateInstructionLine(*window);
}

} // namespace zuv::trainer
