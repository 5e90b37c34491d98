// One application object for every widget test program: widgets need it.
// It is the programs' own, so a failing handler is caught and told as in a
// program. Linked as an object library so its registration is never dropped.
#include "platform/ui/application.h"
#include "platform/ui/program_look.h"

#include <gtest/gtest.h>

namespace {

// A failure with no screen near it has no test's boxes to be told in: the
// test that ran into it fails, saying what it was.
class UnexpectedFailures final : public zuv::ui::MessageBoxes {
protected:
    void showInform(const QString& text, const QString&, zuv::ui::BoxIcon) override
    {
        ADD_FAILURE() << "A handler failed away from any screen: " << text.toStdString();
    }
    bool showYesNo(const QString& text, const QString&, const zuv::ui::HelpTopic&) override
    {
        ADD_FAILURE() << "A question was asked away from any screen: " << text.toStdString();
        return false;
    }
};

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "zuv_test";
        static char* argv[] = {name, nullptr};
        app_ = new zuv::ui::Application(argc, argv);
        app_->setProgramMessages(&failures_);
        // Set up as the suite's programs are, under the title screens show.
        zuv::ui::setUpProgram(QStringLiteral("zuv_test"), QStringLiteral("ZUV GYM"));
        // Tests open and close windows one after another; no close ends the run.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { delete app_; }

private:
    UnexpectedFailures failures_;
    zuv::ui::Application* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
