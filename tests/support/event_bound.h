// How long a test waits for an event it needs. Tests run on busy machines
// (a CI runner at a load of twenty and more), where a started program, a
// written file or a timer's tick may come many seconds late: a test waits
// for the event itself, and this bound, far above any load, only ends a
// test that would otherwise hang. ctest's own timeout stays the outer bound.
#pragma once

#include <chrono>
#include <thread>

namespace zuv::test {

inline constexpr int kEventBoundMs = 120'000;
inline constexpr std::chrono::milliseconds kEventBound{kEventBoundMs};

// For a test without an event loop: asks `happened` again and again until
// it holds (true), or the bound has passed (false).
template <typename Condition>
bool PollUntil(Condition happened)
{
    const auto deadline = std::chrono::steady_clock::now() + kEventBound;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > deadline)
            return happened();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace zuv::test
