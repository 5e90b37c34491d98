// One application object for every test of the program: widgets need it.
#include "platform/ui/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "analysis_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        zuv::ui::installFontMapping();
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);
} // namespace
