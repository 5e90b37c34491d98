// Locales built into a temp folder of the test program's own.
#include "desktop_language.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace zuv::test {

namespace {

namespace fs = std::filesystem;

// The built locales, made in the temp folder on first use and removed
// before the temp folder is checked for what the tests left (environments
// are torn down in the reverse order of their registration, and the temp
// folder's comes first).
class BuiltLocales : public ::testing::Environment {
public:
    fs::path folder(const std::string& name)
    {
        if (root_.empty()) {
            std::string pattern = (fs::temp_directory_path() / "zuv-locales-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr)
                throw std::runtime_error("cannot make a folder for the locales in " + pattern);
            root_ = pattern;
        }
        if (!fs::exists(root_ / name))
            build(name);
        return root_;
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (!root_.empty())
            fs::remove_all(root_, ignored);
    }

private:
    // "de_DE.UTF-8" from the sources de_DE and UTF-8.
    void build(const std::string& name)
    {
        const auto point = name.find('.');
        if (point == std::string::npos)
            throw std::invalid_argument("a locale is named language_TERRITORY.charset, not " + name);
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QString::fromStdString(name.substr(0, point)), QStringLiteral("-f"),
                         QString::fromStdString(name.substr(point + 1)),
                         QString::fromStdString((root_ / name).string())});
        const bool finished = localedef.waitForFinished(-1);
        if (!finished || localedef.exitStatus() != QProcess::NormalExit || localedef.exitCode() != 0) {
            throw std::runtime_error(
                "localedef cannot build " + name + " (the package locales brings its sources): " +
                (finished ? localedef.readAll().toStdString() : localedef.errorString().toStdString()));
        }
    }

    fs::path root_;
};

BuiltLocales* const builtLocales = [] {
    auto* locales = new BuiltLocales;
    ::testing::AddGlobalTestEnvironment(locales);
    return locales;
}();

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

std::string DesktopTestName(const ::testing::TestParamInfo<std::string>& desktop)
{
    const std::string name = desktop.param.substr(0, desktop.param.find('.'));
    return name == "C" ? "Point" : name;
}

fs::path LocaleFolder(const std::string& name)
{
    return builtLocales->folder(name);
}

DesktopLanguage::DesktopLanguage(const std::string& name) : cLocale_(std::setlocale(LC_ALL, nullptr))
{
    const std::string folder = LocaleFolder(name).string();
    for (const char* v : {"LOCPATH", "LC_ALL", "LANG"})
        environment_[v] = variable(v);
    ::setenv("LOCPATH", folder.c_str(), 1);
    ::setenv("LC_ALL", name.c_str(), 1);
    ::setenv("LANG", name.c_str(), 1);
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr)
        throw std::runtime_error("the C library does not take the locale " + name + " built in " + folder);
    QLocale::setDefault(QLocale(QString::fromStdString(name)));
}

DesktopLanguage::~DesktopLanguage()
{
    QLocale::setDefault(qtLocale_);
    // The locale before is found where LOCPATH pointed before: looked for
    // elsewhere and not found, the C library would remember it as missing.
    for (const auto& [name, value] : environment_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    if (std::setlocale(LC_ALL, cLocale_.c_str()) == nullptr)
        ADD_FAILURE() << "the C library's locale cannot be set back to " << cLocale_;
}

} // namespace zuv::test
