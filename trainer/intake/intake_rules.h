// The intake screens' own rules, apart from their widgets: the number a box
// spells, the plausible ranges of weight and body sizes by the user's unit,
// when the weekly body-size screen is due, the stored body-fat ratio, and
// the pulse clock that counts down five seconds and then counts up to 59.
#pragma once

#include "platform/basic/dates.h"
#include "platform/basic/variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::intake {

// The number a box's text starts with: "" and "." are 0, "72." is 72.
double BoxNumber(std::string_view text);

// Kilograms (WMeasure "g") from 20 to 400, pounds from 44 to 888, inclusive.
bool IsWeightInRange(const basic::Variant& wMeasure, double weight);

enum class BodySizeBox { Chest, Arm, Thigh, Fat };

struct BodySizes {
    double chest = 0;
    double arm = 0;
    double thigh = 0;
    double fat = 0;
};

// The first box, in the order chest, arm, thigh, fat, whose value is out of
// range for LMeasure ("cm", anything else counts as inches); nothing when
// all pass.
std::optional<BodySizeBox> FirstBodySizeOutOfRange(const basic::Variant& lMeasure, const BodySizes& sizes);

// Due when "33" has no row, when its last row is 7 or more days old, when
// its last row is today's (the user comes back to the day's entries), or
// when it is dated after today (a clock set wrong wrote it).
bool IsBodySizeDue(std::optional<basic::Date> lastBodySizeDate, basic::Date today);

// A body-fat entry of 0 is stored as 20.
basic::Variant StoredFatRatio(double value);

// The pulse clock: "60 sec." starts a countdown 5, 4, 3, 2, 1; the fifth
// tick says "START!" with a sound and the count starts at 1; when it reaches
// 59 a second sound marks the time up and the clock stops. The count never
// leaves 0..59, the progress bar's range.
class PulseClock {
public:
    static constexpr int kCountdownFrom = 5;
    static constexpr int kTimeUpAt = 59;

    struct Tick {
        std::optional<std::string> text; // the big text's new content
        bool playSound = false;
        bool timeUp = false;
    };

    void start();
    Tick tick();

    bool running() const { return running_; }
    int value() const { return value_; }
    int16_t phase() const { return phase_; } // 0 counting down, 1 counting up

private:
    bool running_ = false;
    int value_ = 0;
    int16_t phase_ = 0;
};

} // namespace zuv::intake
