// The intake screens' rules.
#include "trainer/intake/intake_rules.h"

#include "platform/basic/conversions.h"

namespace zuv::intake {

namespace {

bool isExactly(const basic::Variant& value, std::string_view word)
{
    // A null or numeric variant never matches, because only a held string is compared.
    const std::string* text = value.stringIf();
    return text != nullptr && *text == word;
}

bool within(double value, double low, double high)
{
    return value >= low && value <= high;
}

} // namespace

double BoxNumber(std::string_view text)
{
    return basic::Val(text);
}

bool IsWeightInRange(const basic::Variant& wMeasure, double weight)
{
    // Bounds are inclusive: with "g", 20 to 400 is accepted, and any other unit accepts 44 to 888;
    // for example, 30 passes only with "g".
    return isExactly(wMeasure, "g") ? within(weight, 20, 400) : within(weight, 44, 888);
}

std::optional<BodySizeBox> FirstBodySizeOutOfRange(const basic::Variant& lMeasure, const BodySizes& sizes)
{
    // Any unit other than exactly "cm" uses the lower minimums. The boxes are checked in order and
    // only the first failure is returned, so chest 15 in cm gives Chest even if the arm also
    // fails. Fat has only an upper bound.
    const bool cm = isExactly(lMeasure, "cm");
    if (!within(sizes.chest, cm ? 20 : 10, cm ? 300 : 200))
        return BodySizeBox::Chest;
    if (!within(sizes.arm, cm ? 5 : 2, 100))
        return BodySizeBox::Arm;
    if (!within(sizes.thigh, cm ? 5 : 2, 150))
        return BodySizeBox::Thigh;
    if (sizes.fat > 80)
        return BodySizeBox::Fat;
    return std::nullopt;
}

bool IsBodySizeDue(std::optional<basic::Date> lastBodySizeDate, basic::Date today)
{
    if (!lastBodySizeDate)
        return true;
    // A last row dated after today (a clock set wrong wrote it) never
    // stops the weekly step: it counts as due, like today's.
    return today - *lastBodySizeDate >= 7 || *lastBodySizeDate >= today;
}

basic::Variant StoredFatRatio(double value)
{
    // A fat ratio of 0 is stored as the int16 20.
    if (value == 0)
        return int16_t{20};
    return value;
}

void PulseClock::start()
{
    running_ = true;
    phase_ = 0;
    value_ = kCountdownFrom;
}

PulseClock::Tick PulseClock::tick()
{
    Tick tick;
    if (!running_)
        return tick;
    // The countdown shows 4 to 1. At 0 it plays a sound, shows "START!" and switches phase, and
    // the phase-1 block below runs in the same tick, which already raises value_ to 1. After that
    // each tick adds 1 until kTimeUpAt, which stops the clock.
    if (phase_ == 0) {
        value_ -= 1;
        if (value_ >= 1 && value_ <= 4) {
            tick.text = std::to_string(value_);
        } else if (value_ == 0) {
            tick.playSound = true;
            tick.text = "START!";
            phase_ = 1;
        }
    }
    if (phase_ == 1 && value_ < kTimeUpAt) {
        value_ += 1;
        if (value_ == kTimeUpAt) {
            tick.playSound = true;
            tick.timeUp = true;
            running_ = false;
        }
    }
    return tick;
}

} // namespace zuv::intake
