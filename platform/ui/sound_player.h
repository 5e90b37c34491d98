// Playing a wave file: the file is read whole into memory and played from
// there while the program goes on; a new sound stops the one still playing.
// No audio device, a missing file or a file that is no playable wave is
// silent: a sound is never worth stopping the program for.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace zuv::ui {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // A file name relative to the current folder (the installation folder).
  virtual void play(const QString& fileName) = 0;
};

class WaveSoundPlayer final : public SoundPlayer {
 public:
  WaveSoundPlayer();
  ~WaveSoundPlayer() override;
  void play(const QString& fileName) override;
  // True while a sound is being played.
  bool isPlaying() const;

 private:
  struct Playback;
  std::unique_ptr<Playback> current_;
};

class SilentSoundPlayer final : public SoundPlayer {
 public:
  void play(const QString&) override {}
};

class ScriptedSoundPlayer final : public SoundPlayer {
 public:
  void play(const QString& fileName) override { played_.push_back(fileName); }
  const std::vector<QString>& played() const { return played_; }

 private:
  std::vector<QString> played_;
};

}  // namespace zuv::ui
