// Answering modal windows in widget tests; see modal_window.h.
#include "tests/support/modal_window.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace zuv::test {

void WhenModal(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    const auto started = std::chrono::steady_clock::now();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act), started] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == name) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (std::chrono::steady_clock::now() - started > kEventBound) {
            timer->stop();
            timer->deleteLater();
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
