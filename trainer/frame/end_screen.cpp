// The end screen: commit or drop the day.
#include "trainer/frame/end_screen.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/working_copy.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace zuv::trainer {

// The flags give a title bar without a close box. Sizes and positions are given in twips and
// converted to pixels.
frmEnd::frmEnd(RunState& run) : run_(run)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(4065), ui::twipsToPixels(2175));
    setFont(ui::screenFont(QStringLiteral("Times New Roman"), 9));

    auto* label1 = ui::named(new ui::Label(QStringLiteral("You have finished all session."), this), "Label1");
    label1->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 14.25));
    label1->adjustSize();
    // adjustSize runs first so the width used for centring is the width of the text at 14.25
    // points.
    label1->move((width() - label1->width()) / 2, ui::twipsToPixels(360));

    command1_ = ui::named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    command2_ = ui::named(new QPushButton(QStringLiteral("Re-Try"), this), "Command2");
    command1_->setGeometry(ui::twipsRect(480, 1320, 1215, 375));
    command2_->setGeometry(ui::twipsRect(2280, 1320, 1215, 375));
    connect(command1_, &QPushButton::clicked, this, &frmEnd::commit);
    connect(command2_, &QPushButton::clicked, this, &frmEnd::drop);

    // The window is centred on the primary screen's available area. If there is no primary screen,
    // it keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// After a failed copy, leaving_ stays false and both buttons stay enabled. OK can then retry the
// commit, or Re-Try can drop the day.
void frmEnd::commit()
{
    if (leaving_)
        return;
    if (const CopyResult copy = CommitDay(run_); !copy) {
        services().messages.inform(
            QString::fromStdString(CopyFailureMessage(copy,
                                                      "Today's records could not be saved: temp.mdb has been left "
                                                      "as it was, and what of today's entries was stored is still "
                                                      "in 123.mdb.",
                                                      "Then press OK to try again, or press Re-Try to give up "
                                                      "today's records.")),
            {}, ui::BoxIcon::Critical);
        return;
    }
    // leaving_ is set and both buttons are disabled before the launcher starts. A click that
    // arrives before the program ends then does nothing.
    leaving_ = true;
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    // The day is saved; a launcher that cannot be started changes nothing.
    services().starter.startIn(run_.installationFolder, kLauncherProgram, {});
    services().end.end();
}

// Both buttons are disabled before DropDay runs. The message is shown and the program ends
// whatever the renewal result; the result is only passed to DroppedDayMessage for the wording.
void frmEnd::drop()
{
    if (leaving_)
        return;
    leaving_ = true;
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    // No program shows what was dropped: the working copy is made anew.
    const CopyResult renewal = DropDay(run_);
    services().messages.inform(QString::fromStdString(
        DroppedDayMessage("All data you have entered are erased. Please re-start ZUV.", renewal)));
    services().end.end();
}

} // namespace zuv::trainer
