// The version screen reads the version block of each program file in the
// installation folder; the about box shows the title and has no
// system-information tool to start.
#include "tests/launcher/launcher_fixture.h"

#include "platform/system/version_block.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

#include <fstream>

namespace zuv::launcher::test {
namespace {

class Versions : public LauncherFixture {
 protected:
  // A program file carrying the block somewhere after other bytes.
  void writeProgram(const char* name, sys::FileVersion version) { writeProgramFile(folder_.file(name), version); }
  static void writeProgramFile(const std::filesystem::path& file, sys::FileVersion version) {
    std::ofstream out(file, std::ios::binary);
    out << std::string(301, 'x');
    const sys::VersionBlock block = sys::encodeVersionBlock(version);
    out.write(reinterpret_cast<const char*>(block.data()), block.size());
  }
  QString version(int index) { return screen("frmVersion")->control<QLabel>("lblVersion", index)->text(); }
  void openVersions() {
    host_.load("AboutHalvek");
    screen("AboutHalvek")->findChild<QAction*>("mnuVersion")->trigger();
    ASSERT_TRUE(host_.isLoaded("frmVersion"));
  }
};

TEST_F(Versions, EachRowShowsMajorMinorAndRevisionOfItsProgramFile) {
  writeProgram("trainer", {2, 1, 0, 7});
  writeProgram("restdays", {65535, 0, 9, 65535});
  std::filesystem::copy_file(ZUV_LAUNCHER_PROGRAM, folder_.file("charts"));

  openVersions();
  EXPECT_EQ(version(0), "2.1.7");
  EXPECT_EQ(version(8), "65535.0.65535");
  const sys::FileVersion suite = sys::suiteVersion();
  EXPECT_EQ(version(2), QString("%1.%2.%3").arg(suite.major).arg(suite.minor).arg(suite.revision));
  for (int missing : {1, 4, 5, 6, 7, 9}) EXPECT_EQ(version(missing), "0.0.0") << missing;
  EXPECT_EQ(screen("frmVersion")->findChild<QLabel*>("lblVersion(3)"), nullptr) << "there is no row 3";

  button("frmVersion", "cmdEnd")->click();
  EXPECT_FALSE(host_.isLoaded("frmVersion"));
}

// The nutrition row reads the program the nutrition button starts, as the
// launcher's settings name it; the handheld-folders tool has no row.
TEST_F(Versions, TheNutritionRowReadsTheNamedProgramAndTheFoldersToolIsNotListed) {
  writeProgram("syncfolders", {1, 2, 0, 3});
  writeProgram("nutriguide.exe", {3, 3, 0, 3});  // beside the suite, but not the named one
  const QTemporaryDir elsewhere;
  const std::filesystem::path calculator = std::filesystem::path(elsewhere.path().toStdString()) / "calculator";
  writeProgramFile(calculator, {4, 2, 0, 1});
  nameNutritionProgram(QString::fromStdString(calculator.string()));

  openVersions();
  EXPECT_EQ(version(1), "4.2.1");
  ui::Screen* versions = screen("frmVersion");
  QStringList captions;
  for (const QLabel* label : versions->findChildren<QLabel*>()) captions << label->text();
  EXPECT_FALSE(captions.contains("Palm's setting")) << captions.join(" | ").toStdString();
  EXPECT_FALSE(captions.contains("1.2.3")) << captions.join(" | ").toStdString();
  EXPECT_EQ(versions->findChild<QLabel*>("lblVersion(10)"), nullptr);
  host_.unload("frmVersion");

  // A name that is no full path names nothing the button would start.
  nameNutritionProgram("calculator");
  writeProgram("calculator", {5, 0, 0, 0});
  screen("AboutHalvek")->findChild<QAction*>("mnuVersion")->trigger();
  EXPECT_EQ(version(1), "0.0.0");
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
