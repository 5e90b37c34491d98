// The libraries each settings tool loads at its start. Every shared library
// a program names costs start-up time before its first window; no window of
// a settings tool plays a sound, so none of them loads the audio libraries.
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

// The libraries a program names for the loader to load with it.
QStringList NeededLibraries(const QString& program)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), program});
    EXPECT_TRUE(readelf.waitForFinished(zuv::test::kEventBoundMs)) << program.toStdString();
    EXPECT_EQ(readelf.exitCode(), 0) << readelf.readAllStandardError().toStdString();
    QStringList needed;
    for (const QString& line : QString::fromUtf8(readelf.readAllStandardOutput()).split(QChar('\n'))) {
        if (line.contains(QStringLiteral("(NEEDED)")))
            needed << line.section(QChar('['), 1).section(QChar(']'), 0, 0);
    }
    return needed;
}

TEST(ToolLibraries, NoSettingsToolLoadsTheAudioLibraries)
{
    const QStringList tools = QStringLiteral(ZUV_SETTINGS_TOOL_PROGRAMS).split(QChar(':'));
    ASSERT_EQ(tools.size(), 6);
    for (const QString& tool : tools) {
        const QStringList needed = NeededLibraries(tool);
        EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << tool.toStdString();
        EXPECT_FALSE(needed.contains(QStringLiteral("libQt6Multimedia.so.6"))) << tool.toStdString();
    }
}

} // namespace
