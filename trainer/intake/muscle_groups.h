// The nineteen muscle groups as the muscular-pain screen names them, the
// degrees of pain with their colours, and where the degree frame opens
// beside a clicked body-map label.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zuv::intake {

struct MuscleGroup {
    int id;                           // 1..19, the order every list keeps
    std::string_view fieldWord;       // the column of "26" ("Hams")
    std::string_view painCaption;     // the body-map label's caption ("hamstrings")
    std::string_view japaneseCaption; // the label's Japanese caption; empty for none
    int labelIndex;                   // Label2(i) on the body map
};

const std::array<MuscleGroup, 19>& MuscleGroups();

// The group whose pain-screen caption is exactly this (letter case counts).
const MuscleGroup* GroupOfPainCaption(std::string_view caption);

// A Japanese caption turned into the English caption of its group; any
// other caption as it is.
std::string EnglishPainCaption(std::string_view caption);

inline constexpr int kMaxPainDegree = 5;

// The colour of a degree 0..5 as a number of the 16-colour palette:
// 0 white, 1 light green, 2 yellow, 3 dark yellow, 4 red, 5 dark red.
int PainDegreeColour(int degree);

// The degree frame opens at the label's right edge, level with the label,
// or upward (1710 twips higher) for a label lower than 3060 twips.
struct TwipsPoint {
    int left;
    int top;
    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};
TwipsPoint DegreeFramePosition(int labelLeft, int labelTop, int labelWidth);

} // namespace zuv::intake
