// The setup's shared pieces.
#include "trainer/setup/wizard_screens.h"

#include "trainer/frame/run_state.h"
#include "trainer/common/screen_look.h"

#include <QLabel>
#include <QPushButton>

namespace zuv::setup {

std::filesystem::path SetupDatabasePath(const trainer::RunState& run) { return run.file(trainer::kMasterDatabase); }

SkippedWizardStep::SkippedWizardStep(const QString& name, const QString& next, const QString& back)
{
    common::SetUpIntakeScreen(*this, 9000, 4000);
    common::PlaceTwips(common::MakeTitle(this, "lblTitle", name, 15.75), 240, 120, 6000, 480);
    auto* note = ui::named(new QLabel(QStringLiteral("This step is not available yet; the setting keeps its "
                                                     "shipped values."),
                                      this),
                           "lblNote");
    note->setWordWrap(true);
    common::PlaceTwips(note, 240, 840, 8400, 900);

    auto* forward = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    common::PlaceTwips(forward, 6900, 2800, 1770, 885);
    connect(forward, &QPushButton::clicked, this, [this, next] { common::GoToScreen(*this, next); });
    if (!back.isEmpty()) {
        auto* backButton = common::MakeNavigationButton(this, "cmdBack", QStringLiteral("<<Back"));
        common::PlaceTwips(backButton, 240, 2800, 1770, 885);
        connect(backButton, &QPushButton::clicked, this, [this, back] { common::GoToScreen(*this, back); });
    }
}

} // namespace zuv::setup
