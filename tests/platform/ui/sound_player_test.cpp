// Wave sounds: the file's format and samples are read out of its bytes; a
// missing, damaged or unplayable file is silent.
#include "platform/ui/sound_player.h"
#include "platform/ui/wave_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace zuv::ui;

namespace {
QByteArray le(quint32 v, int bytes) {
  QByteArray b;
  for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
  return b;
}
QByteArray chunk(const char* id, const QByteArray& body) {
  QByteArray c = QByteArray(id) + le(quint32(body.size()), 4) + body;
  if (body.size() % 2 != 0) c.append('\0');
  return c;
}
QByteArray fmt(quint16 code, quint16 channels, quint32 rate, quint16 bits) {
  const quint16 align = quint16(channels * bits / 8);
  return le(code, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2);
}
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le(quint32(4 + chunks.size()), 4) + "WAVE" + chunks; }
}  // namespace

TEST(WaveFile, ReadsTheFormatAndSamples) {
  const QByteArray samples(400, '\x10');
  struct Case {
    const char* name;
    QByteArray file;
    QAudioFormat::SampleFormat format;
    int channels;
    qsizetype bytes;
  } cases[] = {
      {"16-bit mono", riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", samples)), QAudioFormat::Int16, 1, 400},
      {"8-bit stereo after an odd chunk",
       riff(chunk("LIST", "abc") + chunk("fmt ", fmt(1, 2, 11025, 8)) + chunk("data", samples)), QAudioFormat::UInt8, 2,
       400},
      {"extensible float",
       riff(chunk("fmt ",
                  fmt(0xFFFE, 1, 44100, 32) + le(22, 2) + le(32, 2) + le(4, 4) + le(3, 2) + QByteArray(14, '\0')) +
            chunk("data", samples)),
       QAudioFormat::Float, 1, 400},
      // The data chunk claims more than the file holds: whole frames of what is there.
      {"cut short", riff(chunk("fmt ", fmt(1, 2, 8000, 16))) + "data" + le(1000, 4) + samples.left(203),
       QAudioFormat::Int16, 2, 200},
  };
  for (const Case& c : cases) {
    const auto wave = parseWave(c.file);
    ASSERT_TRUE(wave) << c.name;
    EXPECT_EQ(wave->format.sampleFormat(), c.format) << c.name;
    EXPECT_EQ(wave->format.channelCount(), c.channels) << c.name;
    EXPECT_EQ(wave->samples.size(), c.bytes) << c.name;
  }
}

TEST(WaveFile, RefusesWhatCannotBePlayed) {
  const QByteArray samples(64, '\x01');
  const QByteArray refused[] = {
      {},
      "RIFF....WAVX",
      riff(chunk("data", samples) + chunk("fmt ", fmt(1, 1, 8000, 16))),  // no format before the data
      riff(chunk("fmt ", fmt(1, 1, 8000, 24)) + chunk("data", samples)),  // 24-bit
      riff(chunk("fmt ", fmt(2, 1, 8000, 4)) + chunk("data", samples)),   // compressed
      riff(chunk("fmt ", fmt(1, 0, 8000, 16)) + chunk("data", samples)),  // no channels
      riff(chunk("fmt ", fmt(1, 1, 8000, 16))),                           // no data
  };
  for (const QByteArray& file : refused) EXPECT_FALSE(parseWave(file)) << file.left(40).toHex().toStdString();
}

TEST(WaveSoundPlayer, IsSilentWithoutAPlayableFile) {
  QTemporaryDir dir;
  QFile bad(dir.filePath("poms.wav"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a wave");
  bad.close();

  WaveSoundPlayer player;
  player.play(dir.filePath("forward.wav"));  // missing
  EXPECT_FALSE(player.isPlaying());
  player.play(dir.filePath("poms.wav"));  // damaged
  EXPECT_FALSE(player.isPlaying());

  // A good file plays where there is a device and is silent where there is
  // none; a second sound replaces the first either way.
  QFile good(dir.filePath("forward.wav"));
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  good.write(riff(chunk("fmt ", fmt(1, 1, 8000, 16)) + chunk("data", QByteArray(8000, '\0'))));
  good.close();
  player.play(dir.filePath("forward.wav"));
  player.play(dir.filePath("forward.wav"));
  player.play(dir.filePath("missing.wav"));
  EXPECT_FALSE(player.isPlaying());
}
