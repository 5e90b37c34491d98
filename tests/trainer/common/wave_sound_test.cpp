// A sound that cannot play is silent and never stops the caller.
#include "trainer/common/wave_sound.h"

#include "platform/ui/sound_player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace zuv::common {
namespace {

// Checks that PlayWaveFile lets no failure reach its caller. A missing file, a damaged file and a
// player whose play throws all return normally, and a real player handed the two bad files is left
// not playing.
TEST(PlayWaveFile, MissingOrDamagedFileIsSilent)
{
    QTemporaryDir folder;
    QFile damaged(folder.filePath(QStringLiteral("forward.wav")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Twelve bytes: the RIFF tag, a chunk size of four and the WAVE tag. No format or data chunk
    // follows, so the file exists but holds no sound.
    damaged.write("RIFF\x04\x00\x00\x00WAVE", 12);
    damaged.close();

    ui::WaveSoundPlayer player;
    EXPECT_NO_THROW(PlayWaveFile(player, folder.filePath(QStringLiteral("missing.wav"))));
    EXPECT_NO_THROW(PlayWaveFile(player, damaged.fileName()));
    EXPECT_FALSE(player.isPlaying());
}

TEST(PlayWaveFile, APlayerThatFailsDoesNotReachTheCaller)
{
    class BrokenPlayer : public ui::SoundPlayer {
    public:
        void play(const QString&) override { throw std::runtime_error("no audio device"); }
    } broken;
    EXPECT_NO_THROW(PlayWaveFile(broken, QStringLiteral("forward.wav")));
}

} // namespace
} // namespace zuv::common
