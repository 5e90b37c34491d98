// The protocol table of the day's screens.
#include "trainer/frame/screen_protocol.h"

namespace zuv::trainer {

namespace {

using P = Panel;
using T = ToolbarButton;

// Builds the protocol table once and hands out that single instance, so pointers and views taken
// from it stay valid for the rest of the program.
const std::vector<ScreenProtocol>& table()
{
    // The lambda is called immediately and runs only on the first call to table(). The vector is
    // never changed afterwards, and its string_view members refer to string literals.
    static const std::vector<ScreenProtocol> protocols = [] {
        std::vector<ScreenProtocol> t;
        // Each intake screen paints its own lblOut step yellow and whitens that same step on
        // unload. It leaves every toolbar button off and Label1 untouched.
        auto intake = [&](std::string_view name, std::string_view number, std::vector<Panel> show,
                          std::vector<Panel> hide, std::vector<StepLabelRef> yellow, std::vector<StepLabelRef> white,
                          StepLabelRef own) {
            t.push_back(
                {name, number, std::move(show), std::move(hide), std::move(yellow), std::move(white), {}, {}, {own}});
        };
        intake("GetMedicalData", "10", {P::Frame1}, {P::Picture1}, {{"lblOut", 2}}, {}, {"lblOut", 2});
        intake("GetObjectiveData", "7", {P::Frame1}, {P::Picture1}, {{"lblOut", 0}}, {}, {"lblOut", 0});
        // Has no panels of its own. It moves the highlight on: lblOut(1) becomes yellow and
        // lblOut(0), which GetObjectiveData painted yellow, becomes white.
        intake("GetObjectiveData2", "7.5", {}, {}, {{"lblOut", 1}}, {{"lblOut", 0}}, {"lblOut", 1});
        intake("GetSubjectiveData", "11", {}, {}, {{"lblOut", 3}}, {}, {"lblOut", 3});
        intake("analysis", "12", {P::Frame1}, {P::Picture1}, {{"lblOut", 4}}, {}, {"lblOut", 4});

        // Each settings screen paints and later whitens one lblConfigMenu step. It whitens no
        // other step on load, leaves every toolbar button off and leaves Label1 alone.
        auto settings = [&](std::string_view name, std::string_view number, std::vector<Panel> show,
                            std::vector<Panel> hide, int label) {
            t.push_back({name,
                         number,
                         std::move(show),
                         std::move(hide),
                         {{"lblConfigMenu", label}},
                         {},
                         {},
                         {},
                         {{"lblConfigMenu", label}}});
        };
        settings("RegistName", "2", {P::Picture1}, {}, 0);
        // An empty number leaves txtScreen as it was, so frmAUTO keeps the number of the screen
        // before it.
        settings("frmAUTO", "", {}, {P::Picture2}, 1);
        settings("FrmSSports", "4", {P::Picture1}, {P::Frame1, P::Picture2}, 2);
        settings("frmOption", "5", {P::Picture1}, {P::Picture2, P::Frame1}, 3);
        settings("frmTMethod", "", {P::Picture1}, {P::Frame1}, 4);
        settings("frmEditExercise", "", {P::Picture1}, {P::Frame1}, 10);
        settings("frmSetRecovery", "", {P::Picture1}, {P::Frame1}, 5);
        settings("frmLaunWizard2", "", {P::Picture1}, {P::Frame1}, 6);
        settings("frmSetNutri", "54", {P::Picture1}, {P::Picture3, P::Picture2, P::Frame1}, 7);

        // The first lblGo step: lblGo(1) is yellow, lblGo(2) is white, and lblGo(1) is whitened
        // again on unload.
        t.push_back({"frmRStretch",
                     "GoTR",
                     {P::Picture2},
                     {P::Frame1},
                     {{"lblGo", 1}},
                     {{"lblGo", 2}},
                     {},
                     {},
                     {{"lblGo", 1}}});
        // ShowWorkout3 and ShowWorkoutFloorly differ only in their number. ShowWorkout3's empty
        // number keeps the previous txtScreen.
        t.push_back({"ShowWorkout3", "", {}, {}, {{"lblGo", 2}}, {{"lblGo", 1}, {"lblGo", 3}}, {}, {}, {{"lblGo", 2}}});
        t.push_back(
            {"ShowWorkoutFloorly", "13", {}, {}, {{"lblGo", 2}}, {{"lblGo", 1}, {"lblGo", 3}}, {}, {}, {{"lblGo", 2}}});
        // Lists nothing in whiteOnUnload, so leaving this screen whitens no step label.
        t.push_back(
            {"frmRStretch2", "", {P::Picture2}, {P::Frame1}, {{"lblGo", 3}}, {{"lblGo", 1}, {"lblGo", 2}}, {}, {}, {}});
        // Both direction sheets get the same row: number 16, sheet kind "TR", and Print and
        // ZuvToPalm left on.
        for (std::string_view sheet : {"frmPrint", "frmPrintFloorly"}) {
            t.push_back({sheet,
                         "16",
                         {P::Picture3},
                         {P::Frame1, P::Picture2},
                         {{"lblGo", 5}},
                         {{"lblGo", 3}, {"lblGo", 4}},
                         {T::Print, T::ZuvToPalm},
                         "TR",
                         {}});
        }
        t.push_back({"frmPrint2",
                     "19",
                     {P::Picture3},
                     {P::Picture2},
                     {{"lblGo", 4}},
                     {{"lblGo", 5}},
                     {T::PalmToZuv},
                     "TR",
                     {}});
        // Same as frmPrint2 except that its enable list is empty, so no toolbar button stays on.
        t.push_back(
            {"frmPrint2Floorly", "19", {P::Picture3}, {P::Picture2}, {{"lblGo", 4}}, {{"lblGo", 5}}, {}, "TR", {}});
        // The "NU" sheets change no panel, number or step label. They only set the toolbar buttons
        // and Label1.
        t.push_back({"frmPrint3", "", {}, {}, {}, {}, {T::Print, T::ZuvToPalm}, "NU", {}});
        t.push_back({"frmPrint4", "", {}, {}, {}, {}, {T::PalmToZuv}, "NU", {}});
        return t;
    }();
    return protocols;
}

} // namespace

// Linear scan with exact, case-sensitive comparison. If a name appeared twice, the first row would
// win. The pointer refers into the static table and is never owned by the caller.
const ScreenProtocol* ProtocolOf(std::string_view screen)
{
    for (const ScreenProtocol& p : table()) {
        if (p.screen == screen)
            return &p;
    }
    return nullptr;
}

// Returns the names in table order. The views refer to the table's string literals, so they
// outlive the returned vector.
std::vector<std::string_view> ProtocolScreens()
{
    std::vector<std::string_view> names;
    for (const ScreenProtocol& p : table())
        names.push_back(p.screen);
    return names;
}

} // namespace zuv::trainer
