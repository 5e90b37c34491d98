// Settings written by one store are read by the next one on the same file.
#include "platform/system/settings_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(SettingsStore, KeepsValuesAcrossStores) {
  QTemporaryDir dir;
  const std::filesystem::path file = dir.path().toStdString() + "/stats.ini";
  {
    zuv::sys::SettingsStore store(file);
    store.write("Settings", "MainLeft", "1200");
    store.write("Settings", "MainTop", "-60");
    EXPECT_TRUE(store.flush());
  }
  zuv::sys::SettingsStore again(file);
  EXPECT_EQ(again.read("Settings", "MainLeft"), "1200");
  EXPECT_EQ(again.read("Settings", "MainTop"), "-60");
  EXPECT_EQ(again.read("Settings", "MainWidth", "none"), "none");
}
