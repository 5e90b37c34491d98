// Every text of the launcher's windows can be read, judged on the rendered
// pixels: the first-use windows a new user meets, then the menu and the
// information windows of a user whose profile is stored.
#include "tests/support/readable_texts.h"
#include "tests/launcher/launcher_fixture.h"

namespace zuv::launcher::test {
namespace {

class LauncherTexts : public LauncherFixture {
 protected:
  void expectReadable(const char* name) {
    host_.load(name);
    settle();
    ui::Screen* window = screen(QString::fromUtf8(name));
    ASSERT_NE(window, nullptr) << name << " went on at once";
    EXPECT_EQ(zuv::test::UnreadableTexts(*window, QString::fromUtf8(name)), "");
    host_.unload(window);
  }
};

TEST_F(LauncherTexts, EveryWindowOfTheLauncher) {
  for (const char* name : {"frmAgreement", "frmMeasure", "RegistName"}) expectReadable(name);
  setFirstRow("27", "Name", "Ken");
  setFirstRow("15", "MaxW", 80.0);
  for (const char* name : {"AboutHalvek", "frmVersion", "frmAbout"}) expectReadable(name);
}

}  // namespace
}  // namespace zuv::launcher::test
