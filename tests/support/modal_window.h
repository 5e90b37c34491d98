// Answering a modal window in a widget test: the window runs its own event
// loop, so the test's step is queued before the click that opens it and runs
// once a modal window of that name is up. A window that never comes up is a
// failure, and whatever is modal then is closed, so a test never hangs; a
// step still waiting when its test ends fails that test and is dropped.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuv::test {

void WhenModal(const QString& name, std::function<void(QWidget*)> act);

// Clicks the push button of that name in the window.
void ClickIn(QWidget* window, const char* button);

} // namespace zuv::test
