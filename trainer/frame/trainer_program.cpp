// The main program object.
#include "trainer/frame/trainer_program.h"

#include "platform/system/single_instance.h"
#include "trainer/frame/end_screen.h"
#include "trainer/frame/start_screen.h"

namespace zuv::trainer {

// Only the end screen is registered here; the start screen is defined by the program itself, since
// it needs the program's second-copy check.
void RegisterFrameScreens(ScreenRegistry& registry)
{
    registry.add<frmEnd>(QString::fromUtf8(kEndScreenName), ui::Placement::OwnWindow);
}

TrainerProgram::TrainerProgram(ui::Services services, const ScreenRegistry& registry, RunState run)
    : run_(std::move(run)), host_(services)
{
    registry.defineIn(host_, run_);
    // Both lambdas capture this, so the host's screens call back into the program; host_ is
    // destroyed before lock_ and run_, being declared after them.
    host_.define(QString::fromUtf8(kStartScreenName), ui::Placement::OwnWindow,
                 [this] { return std::make_unique<AboutHalvek>(run_, [this] { return isSecondCopy(); }); });
}

TrainerProgram::~TrainerProgram() = default;

void TrainerProgram::start()
{
    host_.load(QString::fromUtf8(kStartScreenName));
}

// The lock is made on the first question and kept in lock_, so every later question asks the same
// lock.
bool TrainerProgram::isSecondCopy()
{
    // One day at a time per installation: the lock lives with its databases.
    if (!lock_)
        lock_ = std::make_unique<sys::SingleInstance>(QStringLiteral("trainer"), run_.installationFolder);
    return lock_->isSecondCopy();
}

} // namespace zuv::trainer
