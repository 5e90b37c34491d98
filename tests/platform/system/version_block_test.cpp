// The version block: written into every program by the build, found again
// anywhere in a file.
#include "platform/system/version_block.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using zuv::sys::FileVersion;

namespace {
void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
}  // namespace

TEST(VersionBlock, HasTheFixedLayout) {
  const auto block = zuv::sys::encodeVersionBlock({2, 1, 0, 7});
  const std::vector<std::uint8_t> head(block.begin(), block.begin() + 16);
  EXPECT_EQ(head, (std::vector<std::uint8_t>{0xBD, 0x04, 0xEF, 0xFE, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00,
                                             0x07, 0x00, 0x00, 0x00}));
}

TEST(VersionBlock, IsFoundAnywhereInAFile) {
  QTemporaryDir dir;
  const fs::path file = dir.path().toStdString() + "/tool";
  // A stray signature without the rest of a block comes first and is passed over.
  const std::vector<std::uint8_t> stray = {0x7F, 'E', 'L', 'F', 0xBD, 0x04, 0xEF, 0xFE, 0x99, 0x99, 0x01};
  const auto block = zuv::sys::encodeVersionBlock({65535, 2, 3, 65535});
  // Laid out at its full length, not grown piece by piece, which
  // GCC 12 at -O3 falsely takes for writing out of bounds.
  std::vector<std::uint8_t> bytes(stray.size() + block.size() + 100, 0xEE);
  std::copy(block.begin(), block.end(), std::copy(stray.begin(), stray.end(), bytes.begin()));
  writeBytes(file, bytes);
  EXPECT_EQ(zuv::sys::readFileVersion(file), (FileVersion{65535, 2, 3, 65535}));
}

TEST(VersionBlock, AFileWithoutOneGivesNone) {
  QTemporaryDir dir;
  const fs::path file = dir.path().toStdString() + "/plain";
  writeBytes(file, std::vector<std::uint8_t>(4096, 0xBD));
  EXPECT_FALSE(zuv::sys::readFileVersion(file));
  EXPECT_FALSE(zuv::sys::readFileVersion(dir.path().toStdString() + "/absent"));
  const auto block = zuv::sys::encodeVersionBlock({1, 0, 0, 1});
  writeBytes(file, std::vector<std::uint8_t>(block.begin(), block.end() - 1));  // cut short
  EXPECT_FALSE(zuv::sys::readFileVersion(file));
}

TEST(VersionBlock, EveryProgramCarriesTheSuiteVersion) {
  EXPECT_EQ(zuv::sys::readFileVersion(ZUV_SYSTEM_PROBE), zuv::sys::suiteVersion());
}
