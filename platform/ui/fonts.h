// The old screens' fonts mapped to installed families of the same metrics:
// Times New Roman to Liberation Serif, Arial and MS Sans Serif to Liberation
// Sans; Japanese text falls back to Noto Sans CJK JP, and the old Japanese
// families map to it.
#pragma once

#include <QFont>
#include <QString>

#include <thread>

namespace zuv::ui {

// The family that stands in for an old family name (unknown names stay).
QString mappedFamily(const QString& oldFamily);

// A font by its old family name and size in points.
QFont screenFont(const QString& oldFamily, double points, bool bold = false, bool italic = false);

// Makes the old family names work wherever Qt resolves a family (style
// sheets, fonts set by name), with the CJK fallback. Once per program.
void installFontMapping();

// Lists the desktop's fonts on a thread of its own while the program goes on
// to make its first window: the list is the largest part of laying out that
// window's texts, which waits for it to be complete (the font database may
// be used from any thread). Made after the font mapping is installed; ends,
// waiting for the listing, before the application does.
class FontListing {
 public:
  FontListing();
  ~FontListing();
  FontListing(const FontListing&) = delete;
  FontListing& operator=(const FontListing&) = delete;

 private:
  std::thread listing_;
};

}  // namespace zuv::ui
