// Wave sound playback from memory.
#include "platform/ui/sound_player.h"

#include "platform/ui/wave_file.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

namespace zuv::ui {

// The memory image stays alive, unchanged, for as long as it plays: the sink
// reads it after play() has returned.
struct WaveSoundPlayer::Playback {
  QByteArray samples;
  QBuffer buffer;
  // Declared last, so it is destroyed first, before the buffer and samples it reads from.
  std::unique_ptr<QAudioSink> sink;
};

WaveSoundPlayer::WaveSoundPlayer() = default;

WaveSoundPlayer::~WaveSoundPlayer() {
  // The sink is stopped before the members go, so it no longer reads the buffer while it is torn
  // down.
  if (current_ && current_->sink) current_->sink->stop();
}

void WaveSoundPlayer::play(const QString& fileName) {
  // The sound still playing is stopped before its buffer is freed, then dropped.
  if (current_ && current_->sink) current_->sink->stop();
  current_.reset();

  QFile file(fileName);
  // On each failure below, play() returns with current_ empty, so isPlaying() answers false.
  if (!file.open(QIODevice::ReadOnly)) return;
  const auto wave = parseWave(file.readAll());
  if (!wave) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(wave->format)) return;

  auto playback = std::make_unique<Playback>();
  playback->samples = wave->samples;
  playback->buffer.setData(playback->samples);
  if (!playback->buffer.open(QIODevice::ReadOnly)) return;
  playback->sink = std::make_unique<QAudioSink>(device, wave->format);
  playback->sink->start(&playback->buffer);
  // A sink that failed to start is destroyed with its playback here; nothing is kept.
  if (playback->sink->error() != QAudio::NoError) return;
  current_ = std::move(playback);
}

bool WaveSoundPlayer::isPlaying() const {
  // Once the sink has played the buffer to its end it leaves ActiveState, so this turns false
  // without another call.
  return current_ && current_->sink && current_->sink->state() == QAudio::ActiveState;
}

}  // namespace zuv::ui
