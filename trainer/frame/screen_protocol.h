// What each screen of the day does to the main window when it loads and
// unloads: the number it writes into the hidden screen-number box, the side
// panels it shows and hides, the step labels it paints, the toolbar buttons
// it leaves on, and the sheet kind it announces. The main window applies the
// table for every screen the host loads, so a screen only adds what is its
// own (its instruction sentence, its scrolling line).
#pragma once

#include <string_view>
#include <vector>

namespace zuv::trainer {

enum class Panel { Frame1, Picture1, Picture2, Picture3 };
enum class ToolbarButton { Print = 1, ZuvToPalm = 2, PalmToZuv = 3 };

// A step label by its control array and index: {"lblOut", 2}.
struct StepLabelRef {
    std::string_view array;
    int index;
};

struct ScreenProtocol {
    std::string_view screen;
    std::string_view number; // written into txtScreen; empty leaves it as it was
    std::vector<Panel> show;
    std::vector<Panel> hide;
    std::vector<StepLabelRef> yellow;
    std::vector<StepLabelRef> white;
    // The toolbar buttons the screen leaves on; every other is off while it
    // is up. Print and the transfers belong to a direction sheet (or, for the
    // import, a feedback screen): pressed anywhere else they would print
    // nothing, or end the day without what it holds.
    std::vector<ToolbarButton> enable;
    std::string_view sheetKind; // "TR" or "NU"; empty leaves Label1 alone
    std::vector<StepLabelRef> whiteOnUnload;
};

// The protocol of a screen, or nullptr for a screen with none.
const ScreenProtocol* ProtocolOf(std::string_view screen);

// Every screen the table names, in table order.
std::vector<std::string_view> ProtocolScreens();

} // namespace zuv::trainer
