// Registration of the intake screens.
#include "trainer/intake/intake_screens.h"

#include "trainer/common/screen_look.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/intake/get_medical_data.h"
#include "trainer/intake/get_objective_data.h"
#include "trainer/intake/get_objective_data2.h"
#include "trainer/intake/get_subjective_data.h"

namespace zuv::intake {

// Ties each of the four intake screen names to a factory lambda: each call of a factory builds a
// new screen object from the given RunState and returns it as a unique_ptr, so the caller owns it.
void RegisterIntakeScreens(trainer::ScreenRegistry& registry)
{
    // All four screens use Placement::InFrame, so adding a screen here takes one more add call
    // with its name, placement and factory.
    registry.add(common::kBasicConditionScreen, ui::Placement::InFrame,
                 [](trainer::RunState& run) { return std::make_unique<GetMedicalData>(run); });
    registry.add(common::kWeightWaistScreen, ui::Placement::InFrame,
                 [](trainer::RunState& run) { return std::make_unique<GetObjectiveData>(run); });
    registry.add(common::kBodySizeScreen, ui::Placement::InFrame,
                 [](trainer::RunState& run) { return std::make_unique<GetObjectiveData2>(run); });
    registry.add(common::kMusclePainScreen, ui::Placement::InFrame,
                 [](trainer::RunState& run) { return std::make_unique<GetSubjectiveData>(run); });
}

} // namespace zuv::intake
