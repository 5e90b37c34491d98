// The per-user settings store: the few values the programs keep outside their
// databases (a window's last position). One store per program, named by the
// program's title; values are kept as text.
#pragma once

#include <QSettings>
#include <QString>

#include <filesystem>
#include <memory>

namespace zuv::sys {

class SettingsStore {
 public:
  // The user's store for the program with this title.
  explicit SettingsStore(const QString& programTitle);
  // A store kept in the given file (INI form), for tests and tools.
  explicit SettingsStore(const std::filesystem::path& file);

  void write(const QString& section, const QString& key, const QString& value);
  QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
  // Writes everything out now; false when the store could not be written.
  bool flush();
  // The file the store keeps its values in, for telling the user where a
  // setting is made.
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace zuv::sys
