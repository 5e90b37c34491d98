// Answering modal windows in widget tests; see modal_window.h.
#include "tests/support/modal_window.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <map>

namespace zuv::test {

namespace {

// The names of the windows steps still wait for, by the timer that asks.
std::map<QTimer*, QString>& waiting()
{
    static std::map<QTimer*, QString> steps;
    return steps;
}

void stopWaiting(QTimer* timer)
{
    waiting().erase(timer);
    timer->stop();
    timer->deleteLater();
}

// A step whose window did not come up in its own test fails that test and
// waits no longer: left waiting, it would act in a window of a later test
// (a second click on that window's button).
class StepsLeftWaiting final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        while (!waiting().empty()) {
            const auto [timer, name] = *waiting().begin();
            ADD_FAILURE() << name.toStdString() << " never came up";
            stopWaiting(timer);
        }
    }
};

// End events reach the listeners in reverse order: this one is heard
// before the printer tells the test's result.
[[maybe_unused]] auto* const listener = [] {
    auto* steps = new StepsLeftWaiting;
    ::testing::UnitTest::GetInstance()->listeners().Append(steps);
    return steps;
}();

} // namespace

void WhenModal(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    waiting().emplace(timer, name);
    const auto started = std::chrono::steady_clock::now();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act), started] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == name) {
            stopWaiting(timer);
            act(modal);
        } else if (std::chrono::steady_clock::now() - started > kEventBound) {
            stopWaiting(timer);
            ADD_FAILURE() << name.toStdString() << " never came up";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    timer->start();
}

void ClickIn(QWidget* window, const char* button)
{
    window->findChild<QPushButton*>(QString::fromUtf8(button))->click();
}

} // namespace zuv::test
