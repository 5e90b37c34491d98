// Waiting on the event loop for what a widget test needs, within the
// shared bound of event_bound.h.
#pragma once

#include "tests/support/event_bound.h"

#include <QTest>
#include <QTimer>

namespace zuv::test {

// Runs the event loop until `happened` holds (true), or the bound has
// passed (false).
template <typename Condition>
bool WaitUntil(Condition happened)
{
    return QTest::qWaitFor(happened, kEventBoundMs);
}

// Runs the event loop until every timer now due within `ms` has had its
// turn: a timer started now with that interval has fired, and timers fire
// in the order they fall due. A fixed wait of `ms` may end on a busy
// machine before the event loop ever ran those timers; this wait cannot.
// Also how a test shows that a timer did NOT do something: it waits past
// the moment the timer would have done it (a timer of 20 ms or more may
// fall due a twentieth of its interval late: leave that much more).
inline bool WaitPastTimersDueWithin(int ms)
{
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    bool fired = false;
    QObject::connect(&later, &QTimer::timeout, [&fired] { fired = true; });
    later.start(ms);
    return QTest::qWaitFor([&fired] { return fired; }, kEventBoundMs);
}

} // namespace zuv::test
