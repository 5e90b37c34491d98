// The readable-text check judges a screen as a user first sees it painted.
#include "tests/support/readable_texts.h"

#include "platform/ui/chart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace zuv::test {
namespace {

// A chart shown a moment ago is laid out by Qt once the event loop comes
// round, always before it is first painted: until then its axis labels are
// not placed and show nothing. The check judges the laid-out chart, so a
// label too small to read is found even when the check runs right after
// the chart was shown.
TEST(ReadableTexts, AChartJustShownIsJudgedAsItIsFirstPainted)
{
    QWidget screen;
    screen.resize(400, 300);
    auto* chart = new ui::Chart(&screen);
    chart->setObjectName(QStringLiteral("MSChart1"));
    chart->setGeometry(10, 10, 380, 280);
    QFont tiny = chart->font();
    tiny.setPixelSize(4);
    chart->setFont(tiny);
    chart->setRowCount(2);
    for (int row = 1; row <= 2; ++row) {
        chart->setRow(row);
        chart->setData(70.0 + row);
        chart->setRowLabel(QStringLiteral("3/%1").arg(row + 6));
    }
    screen.show();

    const std::string faults = UnreadableTexts(screen, QStringLiteral("Screen"));
    EXPECT_NE(faults.find("MSChart1's QChartView's text \"70\": "), std::string::npos) << faults;
    EXPECT_NE(faults.find("is too small"), std::string::npos) << faults;
}

// The event loop the check runs may close the screen (a splash on its
// timer, on a machine slow enough): that is said, and nothing of the gone
// screen is touched.
TEST(ReadableTexts, AScreenThatClosesWhileTheCheckWaitsIsReportedNotRead)
{
    auto* screen = new QWidget;
    new QLabel(QStringLiteral("Statistics"), screen);
    screen->show();
    QMetaObject::invokeMethod(
        qApp, [screen] { delete screen; }, Qt::QueuedConnection);

    EXPECT_EQ(UnreadableTexts(*screen, QStringLiteral("Splash")), "Splash: closed itself before it could be read\n");
}

} // namespace
} // namespace zuv::test
