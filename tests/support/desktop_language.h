// A test on a desktop whose language writes a decimal comma, or whose
// letter case differs from ASCII's. The locales
// are built with localedef from the system's locale sources (Debian's
// "locales"), so no test depends on the locales a machine has generated,
// and a machine without the sources fails the test rather than skip it.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zuv::test {

// The desktops the tests compare: the point of C.UTF-8, a German and a
// French comma (the French desktop groups thousands with a narrow space),
// and a Turkish one, which writes a comma too and whose "i" and "I" are no
// pair (the C library's toupper leaves "i" as it is).
inline const std::vector<std::string> kDesktopLanguages = {"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"};

// A test's name for a desktop of kDesktopLanguages: "Point" for C.UTF-8,
// the language and territory ("de_DE") for the others.
std::string DesktopTestName(const ::testing::TestParamInfo<std::string>& desktop);

// The folder to name in LOCPATH for the locale `name` ("de_DE.UTF-8"), the
// locale built in it on first use. The folder is the test program's own,
// gone when its tests end. Throws with localedef's words when it cannot
// build the locale.
std::filesystem::path LocaleFolder(const std::string& name);

// For its lifetime the program runs as on a desktop in `name`: every part
// of the C library's locale from it (as Qt's application object sets them
// at a program's start), Qt's default locale, and the environment of
// programs started meanwhile. All three are as before once it ends.
class DesktopLanguage {
public:
    explicit DesktopLanguage(const std::string& name);
    ~DesktopLanguage();
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;

private:
    std::string cLocale_;
    QLocale qtLocale_;
    std::map<std::string, std::optional<std::string>> environment_;
};

} // namespace zuv::test
