// Reading the version block back from a file.
#include "platform/system/version_block.h"

#include <QFile>
#include <QString>

namespace zuv::sys {

namespace {
std::uint32_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 | std::uint32_t(bytes[offset + 2]) << 16 |
         std::uint32_t(bytes[offset + 3]) << 24;
}
}  // namespace

std::optional<FileVersion> findVersionBlock(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kVersionBlockSize) return std::nullopt;
  const std::size_t last = bytes.size() - kVersionBlockSize;
  for (std::size_t at = 0; at <= last; ++at) {
    // The signature's first byte is rare enough to make the scan cheap; the
    // layout word and the flags mask keep stray copies of the signature (a
    // constant in some code) from being taken for a block.
    if (bytes[at] != (kVersionBlockSignature & 0xFFu)) continue;
    if (wordAt(bytes, at) != kVersionBlockSignature) continue;
    if (wordAt(bytes, at + 4) != kVersionBlockLayout) continue;
    if (wordAt(bytes, at + 24) > 0x3Fu) continue;
    const std::uint32_t ms = wordAt(bytes, at + 8);
    const std::uint32_t ls = wordAt(bytes, at + 12);
    return FileVersion{static_cast<std::uint16_t>(ms >> 16), static_cast<std::uint16_t>(ms & 0xFFFFu),
                       static_cast<std::uint16_t>(ls >> 16), static_cast<std::uint16_t>(ls & 0xFFFFu)};
  }
  return std::nullopt;
}

std::optional<FileVersion> readFileVersion(const std::filesystem::path& file) {
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly) || f.size() < qint64(kVersionBlockSize)) return std::nullopt;
  if (const uchar* mapped = f.map(0, f.size())) {
    return findVersionBlock({mapped, static_cast<std::size_t>(f.size())});
  }
  const QByteArray all = f.readAll();
  return findVersionBlock(
      {reinterpret_cast<const std::uint8_t*>(all.constData()), static_cast<std::size_t>(all.size())});
}

FileVersion suiteVersion() { return {ZUV_VERSION_MAJOR, ZUV_VERSION_MINOR, ZUV_VERSION_BUILD, ZUV_VERSION_PATCH}; }

}  // namespace zuv::sys
