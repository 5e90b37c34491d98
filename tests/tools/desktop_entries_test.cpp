// The desktop's menu entries as the install step lays them out: each names
// a program installed beside it, started there with the installation folder
// as its current folder and the suite's icon; the launcher, the re-print
// tool and every settings tool that is built have one, named as the suite
// names them.
#include "platform/system/settings_tools.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> ReadEntry(const fs::path& file)
{
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[Desktop Entry]") << file;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

class DesktopEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // A folder name with a space, as a user's may have.
        folder_ = fs::path(dir_.path().toStdString()) / "my zuv";
        QProcess install;
        install.start(QStringLiteral(ZUV_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZUV_BINARY_DIR),
                                                  QStringLiteral("--prefix"), QString::fromStdString(folder_)});
        ASSERT_TRUE(install.waitForFinished(zuv::test::kEventBoundMs));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }
    std::string entryName(std::string_view program) const
    {
        const fs::path file = folder_ / "applications" / ("zuv-" + std::string(program) + ".desktop");
        return fs::exists(file) ? ReadEntry(file)["Name"] : std::string();
    }

    QTemporaryDir dir_;
    fs::path folder_;
};

TEST_F(DesktopEntries, EachStartsAnInstalledProgramInTheInstallationFolder)
{
    int entries = 0;
    for (const auto& file : fs::directory_iterator(folder_ / "applications")) {
        ++entries;
        std::map<std::string, std::string> keys = ReadEntry(file.path());
        EXPECT_EQ(keys["Type"], "Application") << file.path();
        const std::string exec = keys["Exec"];
        ASSERT_GE(exec.size(), 2u);
        ASSERT_EQ(exec.front(), '"') << exec;
        ASSERT_EQ(exec.back(), '"') << exec;
        const fs::path program = exec.substr(1, exec.size() - 2);
        EXPECT_EQ(program.parent_path(), folder_);
        EXPECT_TRUE(fs::is_regular_file(program)) << program;
        EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none) << program;
        EXPECT_EQ(file.path().filename(), "zuv-" + program.filename().string() + ".desktop");
        EXPECT_EQ(keys["Path"], folder_.string());
        EXPECT_TRUE(fs::is_regular_file(keys["Icon"])) << keys["Icon"];
    }
    EXPECT_GE(entries, 4);
}

TEST_F(DesktopEntries, TheLauncherTheReprintToolAndEveryBuiltSettingsToolHaveOne)
{
    EXPECT_EQ(entryName("launcher"), "ZUV GYM");
    EXPECT_EQ(entryName("lastsheets"), "ZUV Re-Output");
    int tools = 0;
    for (const zuv::sys::SettingsToolName& tool : zuv::sys::kSettingsTools) {
        if (!fs::exists(folder_ / tool.program))
            continue;
        ++tools;
        EXPECT_EQ(entryName(tool.program), zuv::sys::menuEntryName(tool));
    }
    EXPECT_GE(tools, 3);
}

} // namespace
