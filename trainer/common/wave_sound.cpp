// Playing a wave sound.
#include "trainer/common/wave_sound.h"

#include "platform/ui/sound_player.h"

namespace zuv::common {

void PlayWaveFile(ui::SoundPlayer& player, const QString& fileName)
{
    try {
        player.play(fileName);
    } catch (...) {
        // Silent by design: the screen's work goes on without its cue.
    }
}

} // namespace zuv::common
