// Font mapping.
#include "platform/ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zuv::ui {

namespace {
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kSans = QStringLiteral("Liberation Sans");
const QString kJapanese = QStringLiteral("Noto Sans CJK JP");

// Built once on first use and shared by mappedFamily and installFontMapping; contains() below
// matches these names case-insensitively.
const QStringList& japaneseFamilies() {
  static const QStringList families = {
      QStringLiteral("MS UI Gothic"),       QStringLiteral("MS Gothic"),    QStringLiteral("MS PGothic"),
      QStringLiteral("MS Mincho"),          QStringLiteral("MS PMincho"),   QString::fromUtf8("ＭＳ ゴシック"),
      QString::fromUtf8("ＭＳ Ｐゴシック"), QString::fromUtf8("ＭＳ 明朝"), QString::fromUtf8("ＭＳ Ｐ明朝")};
  return families;
}
}  // namespace

QString mappedFamily(const QString& oldFamily) {
  // Any casing matches, so "ARIAL" and "arial" both give Liberation Sans; a name not listed comes
  // back unchanged, so "Verdana" stays "Verdana".
  if (oldFamily.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) return kSerif;
  if (oldFamily.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
      oldFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    return kSans;
  }
  if (japaneseFamilies().contains(oldFamily, Qt::CaseInsensitive)) return kJapanese;
  return oldFamily;
}

QFont screenFont(const QString& oldFamily, double points, bool bold, bool italic) {
  QFont font(mappedFamily(oldFamily));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void installFontMapping() {
  for (const QString& old :
       {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")}) {
    QFont::insertSubstitutions(old, {mappedFamily(old), kJapanese});
  }
  for (const QString& old : japaneseFamilies()) QFont::insertSubstitution(old, kJapanese);
  // The stand-ins themselves lack Japanese glyphs.
  QFont::insertSubstitution(kSerif, kJapanese);
  QFont::insertSubstitution(kSans, kJapanese);
}

// The thread only calls families() so that Qt builds its font list; the returned list is thrown
// away.
FontListing::FontListing() : listing_([] { QFontDatabase::families(); }) {}

// The thread must be joined before it is destroyed, or std::thread would call std::terminate.
FontListing::~FontListing() { listing_.join(); }

}  // namespace zuv::ui
