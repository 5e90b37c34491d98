// The rows of the version screen: which program file each row reads, and the
// version text it shows (major.minor.revision; the build is not shown).
#pragma once

#include "platform/system/version_block.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::launcher {

struct VersionRow {
  int index;  // of the row's labels; there is no row 3, and the settings tools have 4 to 8
  std::string_view caption;
  std::string_view program;  // empty: the nutrition program the user named
};

// The handheld-folders tool, the launcher itself, the handheld component and
// the converter have no row.
extern const std::array<VersionRow, 9> kVersionRows;

// "2.1.7" for file version 2.1.0.7; "0.0.0" when none was read.
std::string versionText(const std::optional<sys::FileVersion>& version);

// The version text of a row: its program in the installation folder, or the
// nutrition program named in the launcher's settings ("0.0.0" while none is).
std::string rowVersionText(const VersionRow& row, const std::filesystem::path& folder);

}  // namespace zuv::launcher
