// Registration of the sheets.
#include "trainer/sheets/sheet_screens.h"

#include "trainer/frame/screen_registry.h"
#include "trainer/sheets/frm_print.h"
#include "trainer/sheets/frm_print3.h"
#include "trainer/sheets/frm_print4.h"
#include "trainer/sheets/frm_print_floorly.h"
#include "trainer/sheets/toolbar_actions.h"

namespace zuv::sheets {

void RegisterSheetScreens(trainer::ScreenRegistry& registry)
{
    registry.add<frmPrint>(kGymSheetScreen);
    registry.add<frmPrintFloorly>(kFloorlySheetScreen);
    registry.add<frmPrint3>(kNutritionSheetScreen);
    registry.add<frmPrint4>(kNutritionFeedbackScreen);
    registry.setToolbarHandler(RunToolbarButton);
}

} // namespace zuv::sheets
