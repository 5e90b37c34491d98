// Settings store over QSettings.
#include "platform/system/settings_store.h"

namespace zuv::sys {

namespace {
// Joins section and key with a slash, which QSettings reads as a group: section "window" and key
// "x" give "window/x", kept under [window] in the INI file.
QString keyOf(const QString& section, const QString& key) { return section + '/' + key; }
}  // namespace

SettingsStore::SettingsStore(const QString& programTitle)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZUV"),
                                            programTitle)) {}

SettingsStore::SettingsStore(const std::filesystem::path& file)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat)) {}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(keyOf(section, key), value);
}

// The fallback comes back when the key is absent; any stored value is given back as text.
QString SettingsStore::read(const QString& section, const QString& key, const QString& fallback) const {
  return settings_->value(keyOf(section, key), fallback).toString();
}

QString SettingsStore::fileName() const { return settings_->fileName(); }

// sync writes pending changes out; status then reports an access or format error, so false means
// the file could not be written.
bool SettingsStore::flush() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace zuv::sys
