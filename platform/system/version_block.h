// The file version block. Every program of the suite carries one fixed block
// of 52 bytes in its binary: thirteen 32-bit little-endian words, the first
// the signature 0xFEEF04BD, the second the layout version 0x00010000, then
// the file version (most significant word: major << 16 | minor; least
// significant: build << 16 | revision), the product version in the same
// form, the flags mask, the flags, the system, the file type, its subtype and
// a 64-bit date. The reader finds the block anywhere in a file, so the version
// screen can read any program's version without running it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace zuv::sys {

struct FileVersion {
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  std::uint16_t build = 0;
  std::uint16_t revision = 0;
  friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

inline constexpr std::size_t kVersionBlockSize = 52;
inline constexpr std::uint32_t kVersionBlockSignature = 0xFEEF04BDu;
inline constexpr std::uint32_t kVersionBlockLayout = 0x00010000u;

using VersionBlock = std::array<std::uint8_t, kVersionBlockSize>;

constexpr VersionBlock encodeVersionBlock(FileVersion v) {
  const std::uint32_t ms = std::uint32_t(v.major) << 16 | v.minor;
  const std::uint32_t ls = std::uint32_t(v.build) << 16 | v.revision;
  const std::uint32_t words[13] = {kVersionBlockSignature,
                                   kVersionBlockLayout,
                                   ms,
                                   ls,
                                   ms,
                                   ls,
                                   0x3Fu,        // flags mask
                                   0u,           // flags: a plain release
                                   0x00040004u,  // system: 32-bit desktop, as the version screen expects
                                   1u,           // file type: application
                                   0u,
                                   0u,
                                   0u};  // subtype, date
  VersionBlock block{};
  for (std::size_t i = 0; i < 13; ++i) {
    for (std::size_t b = 0; b < 4; ++b) {
      block[i * 4 + b] = static_cast<std::uint8_t>(words[i] >> (8 * b));
    }
  }
  return block;
}

// The version of the first block found in the bytes, if any.
std::optional<FileVersion> findVersionBlock(std::span<const std::uint8_t> bytes);

// The version of the program file; none when the file is missing, unreadable
// or carries no block.
std::optional<FileVersion> readFileVersion(const std::filesystem::path& file);

// The version this build of the suite carries (the project version).
FileVersion suiteVersion();

}  // namespace zuv::sys
