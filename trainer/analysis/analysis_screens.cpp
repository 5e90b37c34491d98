// Registration of the analysis screen.
#include "analysis_screens.h"

#include "analysis.h"

#include "trainer/frame/screen_registry.h"

namespace zuv::analysis {

// Makes the analysis screen reachable by the name "analysis" and shows it inside the frame.
void RegisterAnalysisScreens(trainer::ScreenRegistry& registry)
{
    // The factory passes no pacing, so each new screen on the run keeps the user's steady log
    // pacing.
    registry.add(QStringLiteral("analysis"), ui::Placement::InFrame,
                 [](trainer::RunState& run) { return std::make_unique<analysis>(run); });
}

} // namespace zuv::analysis
