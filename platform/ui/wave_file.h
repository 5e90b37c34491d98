// Reading a wave file's sound out of its bytes: the format from its "fmt "
// chunk and the samples of its "data" chunk. Only what the audio output can
// take directly is accepted (PCM of 8, 16 or 32 bits, 32-bit float); anything
// else, or a damaged file, gives nothing.
#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

namespace zuv::ui {

struct WaveSound {
  QAudioFormat format;
  QByteArray samples;
};

std::optional<WaveSound> parseWave(const QByteArray& file);

}  // namespace zuv::ui
