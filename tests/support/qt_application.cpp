// One application object for every widget test program: widgets need it.
// Linked as an object library so its registration is never dropped.
#include "platform/ui/program_look.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "zuv_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        // Set up as the suite's programs are, under the title screens show.
        zuv::ui::setUpProgram(QStringLiteral("zuv_test"), QStringLiteral("ZUV GYM"));
        // Tests open and close windows one after another; no close ends the run.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
