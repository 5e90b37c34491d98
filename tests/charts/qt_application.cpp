// One application object for every test of the program: widgets need it.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/fonts.h"

namespace {
class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "charts_test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    QApplication::setApplicationDisplayName("Statistics for ZUV");
    zuv::ui::installFontMapping();
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);
}  // namespace
