// Playing one of the installation folder's wave sounds. A sound is only a
// cue: a missing file, a file that cannot be played or a missing audio
// device is silent, and whatever the player throws stops at this call.
#pragma once

#include <QString>

namespace zuv::ui {
class SoundPlayer;
}

namespace zuv::common {

// fileName is relative to the current folder (the installation folder) or
// absolute; returns at once while the sound plays.
void PlayWaveFile(ui::SoundPlayer& player, const QString& fileName);

} // namespace zuv::common
