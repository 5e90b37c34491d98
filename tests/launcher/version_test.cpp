// The version screen reads the version block of each program file in the
// installation folder; the about box shows the title and has no
// system-information tool to start.
#include "tests/launcher/launcher_fixture.h"

#include "platform/system/version_block.h"

#include <QAction>
#include <QLabel>

#include <fstream>

namespace zuv::launcher::test {
namespace {

class Versions : public LauncherFixture {
 protected:
  // A program file carrying the block somewhere after other bytes.
  void writeProgram(const char* name, sys::FileVersion version) {
    std::ofstream out(folder_.file(name), std::ios::binary);
    out << std::string(301, 'x');
    const sys::VersionBlock block = sys::encodeVersionBlock(version);
    out.write(reinterpret_cast<const char*>(block.data()), block.size());
  }
  QString version(int index) { return screen("frmVersion")->control<QLabel>("lblVersion", index)->text(); }
};

TEST_F(Versions, EachRowShowsMajorMinorAndRevisionOfItsProgramFile) {
  writeProgram("trainer", {2, 1, 0, 7});
  writeProgram("restdays", {65535, 0, 9, 65535});
  writeProgram("syncfolders", {1, 2, 0, 3});
  std::filesystem::copy_file(ZUV_LAUNCHER_PROGRAM, folder_.file("charts"));

  host_.load("AboutHalvek");
  screen("AboutHalvek")->findChild<QAction*>("mnuVersion")->trigger();
  ASSERT_TRUE(host_.isLoaded("frmVersion"));
  EXPECT_EQ(version(0), "2.1.7");
  EXPECT_EQ(version(8), "65535.0.65535");
  EXPECT_EQ(version(10), "1.2.3");
  const sys::FileVersion suite = sys::suiteVersion();
  EXPECT_EQ(version(2), QString("%1.%2.%3").arg(suite.major).arg(suite.minor).arg(suite.revision));
  for (int missing : {1, 4, 5, 6, 7, 9}) EXPECT_EQ(version(missing), "0.0.0") << missing;
  EXPECT_EQ(screen("frmVersion")->findChild<QLabel*>("lblVersion(3)"), nullptr) << "there is no row 3";

  button("frmVersion", "cmdEnd")->click();
  EXPECT_FALSE(host_.isLoaded("frmVersion"));
}

TEST_F(Versions, AboutBoxShowsTheTitleAndSaysThereIsNoSystemInformation) {
  host_.load("AboutHalvek");
  screen("AboutHalvek")->findChild<QAction*>("mnuAbout")->trigger();
  ASSERT_TRUE(host_.isLoaded("frmAbout"));
  EXPECT_EQ(screen("frmAbout")->control<QLabel>("lblTitle")->text(), "ZUV GYM");
  button("frmAbout", "cmdSysInfo")->click();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません")});
  button("frmAbout", "cmdOK")->click();
  EXPECT_FALSE(host_.isLoaded("frmAbout"));
}

}  // namespace
}  // namespace zuv::launcher::test
