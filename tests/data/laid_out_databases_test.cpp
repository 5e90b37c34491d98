// A new installation folder as the install step lays it out: the food
// list's sample days count back from the installation day, so a new user's
// week and month lists are not empty, and a user's own food list survives a
// reinstall untouched.
#include "general_data_support.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <vector>

using namespace zuv::data_core_test;

namespace {

// Installs this build into the folder as on the day the epoch falls on.
void installOn(const std::filesystem::path& folder, const char* epoch)
{
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(epoch));
    install.setProcessEnvironment(environment);
    install.start(QStringLiteral(ZUV_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZUV_BINARY_DIR),
                                              QStringLiteral("--prefix"), QString::fromStdString(folder.string())});
    ASSERT_TRUE(install.waitForFinished(zuv::test::kEventBoundMs));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
}

Cell value(const ShippedDatabase& db, const std::string& sql)
{
    const std::vector<Row> rows = db.rows(sql);
    return rows.empty() || rows[0].empty() ? Cell() : rows[0][0];
}

TEST(LaidOutFoodList, TheSampleEndsTheDayBeforeTheInstallationAndAUsersListStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "zuv";
    installOn(folder, "1803902400"); // 2027-03-01, noon UTC
    {
        ShippedDatabase ml(folder / "ml.mdb", true);
        ml.rows("ATTACH DATABASE '" + stagedFile("ml.mdb").string() + "' AS \"staged\"");
        EXPECT_EQ(value(ml, "SELECT max(\"Recent\") FROM \"MListQ\""), "2027-02-28");
        // Every food moved by the same days: the sample keeps its shape.
        const std::vector<Row> moved =
            ml.rows("SELECT count(*), count(DISTINCT julianday(i.\"Recent\") - julianday(s.\"Recent\")) "
                    "FROM \"Food\" i JOIN \"staged\".\"Food\" s USING (\"ID\", \"Name\")");
        EXPECT_EQ(moved[0][0], value(ml, "SELECT count(*) FROM \"staged\".\"Food\""));
        EXPECT_EQ(moved[0][1], "1");
        ml.rows("UPDATE \"Food\" SET \"Recent\" = '2027-02-27' WHERE \"ID\" = 40");
    }
    installOn(folder, "1811851200"); // 2027-06-01
    ShippedDatabase ml(folder / "ml.mdb");
    EXPECT_EQ(value(ml, "SELECT max(\"Recent\") FROM \"Food\""), "2027-02-28");
    EXPECT_EQ(value(ml, "SELECT \"Recent\" FROM \"Food\" WHERE \"ID\" = 40"), "2027-02-27");
}

TEST(LaidOutFoodList, InstallsIntoFoldersAtOnceKeepEachItsOwnDay)
{
    // Each install lays out its food list on its own day, however the
    // installs run side by side.
    struct Install {
        const char* epoch;
        const char* dayBefore;
    };
    const Install installs[] = {{"1803902400", "2027-02-28"},
                                {"1811851200", "2027-05-31"},
                                {"1819800000", "2027-08-31"},
                                {"1827748800", "2027-12-01"}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path root(dir.path().toStdString());
    std::vector<std::unique_ptr<QProcess>> running;
    for (const Install& install : installs) {
        auto& process = running.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(install.epoch));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(ZUV_CMAKE),
                       {QStringLiteral("--install"), QStringLiteral(ZUV_BINARY_DIR), QStringLiteral("--prefix"),
                        QString::fromStdString((root / install.epoch).string())});
    }
    for (auto& process : running) {
        ASSERT_TRUE(process->waitForFinished(zuv::test::kEventBoundMs));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    for (const Install& install : installs) {
        ShippedDatabase ml(root / install.epoch / "ml.mdb");
        EXPECT_EQ(value(ml, "SELECT max(\"Recent\") FROM \"MListQ\""), install.dayBefore) << install.epoch;
        // The day's script is no file of the installation.
        EXPECT_FALSE(std::filesystem::exists(root / install.epoch / "ml.mdb.lay-out.sql"));
    }
}

} // namespace
