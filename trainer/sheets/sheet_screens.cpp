// Registration of the sheets.
#include "trainer/sheets/sheet_screens.h"

#include "platform/db/database.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/sheets/frm_print.h"
#include "trainer/sheets/frm_print3.h"
#include "trainer/sheets/frm_print4.h"
#include "trainer/sheets/frm_print_floorly.h"
#include "trainer/sheets/sheet_seat.h"
#include "trainer/sheets/toolbar_actions.h"

namespace zuv::sheets {

// Registers the four sheet screens under their names and sends every toolbar button press through
// RunToolbarButton.
void RegisterSheetScreens(trainer::ScreenRegistry& registry)
{
    registry.add<frmPrint>(kGymSheetScreen);
    registry.add<frmPrintFloorly>(kFloorlySheetScreen);
    registry.add<frmPrint3>(kNutritionSheetScreen);
    registry.add<frmPrint4>(kNutritionFeedbackScreen);
    registry.setToolbarHandler(RunToolbarButton);
}

QString WorkoutSheetScreen(trainer::RunState& run)
{
    // Only the re-print tool reads the training place again, from the client settings' QX in the
    // sheet database; in the day the run's gFloorlyMode is used as it stands.
    if (run.sheetSeat == trainer::SheetSeat::Reprint) {
        db::Database db = db::Database::open(SheetDatabase(run));
        run.gFloorlyMode = trainer::FloorlyModeFlag(trainer::ReadClientSettings(db).QX);
    }
    // Any nonzero mode picks the Floorly sheet, so a QX of 2 also opens it.
    return run.gFloorlyMode != 0 ? kFloorlySheetScreen : kGymSheetScreen;
}

} // namespace zuv::sheets
