// Wave file reading.
#include "platform/ui/wave_file.h"

#include <cstdint>

namespace zuv::ui {

namespace {
// Little-endian; the caller makes sure four bytes exist at `at`. Each byte goes through uint8_t so
// a byte above 0x7F does not spread its sign.
std::uint32_t le32(const QByteArray& b, qsizetype at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(const QByteArray& b, qsizetype at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Any other pairing, such as 24-bit PCM or 64-bit float, gives nothing.
std::optional<QAudioFormat::SampleFormat> sampleFormat(std::uint16_t code, std::uint16_t bits) {
  if (code == kPcm && bits == 8) return QAudioFormat::UInt8;
  if (code == kPcm && bits == 16) return QAudioFormat::Int16;
  if (code == kPcm && bits == 32) return QAudioFormat::Int32;
  if (code == kFloat && bits == 32) return QAudioFormat::Float;
  return std::nullopt;
}
}  // namespace

std::optional<WaveSound> parseWave(const QByteArray& file) {
  // The RIFF length in bytes 4 to 7 is not checked; chunks are walked up to the file's real end.
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<QAudioFormat> format;
  qsizetype at = 12;
  while (at + 8 <= file.size()) {
    const QByteArray id = file.mid(at, 4);
    const qsizetype size = qsizetype(le32(file, at + 4));
    const qsizetype body = at + 8;
    // A chunk that claims more than the file holds is read only as far as the file goes.
    const qsizetype available = std::min(size, file.size() - body);
    if (id == "fmt ") {
      if (available < 16) return std::nullopt;
      std::uint16_t code = le16(file, body);
      const std::uint16_t channels = le16(file, body + 2);
      const std::uint32_t rate = le32(file, body + 4);
      const std::uint16_t bits = le16(file, body + 14);
      if (code == kExtensible) {
        if (available < 26) return std::nullopt;
        // Needs 26 bytes: the sub-format code is at body + 24.
        code = le16(file, body + 24);  // the sub-format's first two bytes
      }
      const auto sample = sampleFormat(code, bits);
      if (!sample || channels == 0 || channels > 8 || rate == 0 || rate > 384000) return std::nullopt;
      QAudioFormat f;
      f.setSampleRate(int(rate));
      f.setChannelCount(channels);
      f.setSampleFormat(*sample);
      // A later "fmt " chunk replaces an earlier one.
      format = f;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      // A file cut short plays what it has, in whole frames.
      const qsizetype frame = format->bytesPerFrame();
      // With 16-bit stereo (4-byte frames) and 1023 bytes available, 1020 are kept.
      const qsizetype whole = available - available % frame;
      if (whole <= 0) return std::nullopt;
      return WaveSound{*format, file.mid(body, whole)};
    }
    // Odd chunks carry one pad byte: a 5-byte chunk at 12 has its body at 20 and the next chunk at
    // 26. A step that would not move forward ends the walk.
    if (size < 0 || body + size + (size & 1) <= at) return std::nullopt;
    at = body + size + (size & 1);
  }
  // No "data" chunk before the end gives nothing.
  return std::nullopt;
}

}  // namespace zuv::ui
