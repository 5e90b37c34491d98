// The readable-text check judges a screen as a user first sees it painted.
#include "tests/support/readable_texts.h"

#include "platform/ui/chart.h"
#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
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

// A box shows its whole text, or one wider than it from its start with the
// whole text as its tip: Qt's own box, filled by the program, shows a
// number's last digits and is found out; one that shows its start is not.
TEST(ReadableTexts, ABoxShowingTheEndOfANumberWiderThanItIsFound)
{
    struct Case {
        const char* text;
        bool fromStart;
        bool found;
    };
    for (const Case c : {Case{"32767", false, true}, Case{"32767", true, false}, Case{"150", false, false}}) {
        SCOPED_TRACE(c.text);
        QWidget screen;
        screen.resize(200, 100);
        auto* box = new QLineEdit(&screen);
        box->setObjectName(QStringLiteral("txtRep1In"));
        box->setGeometry(10, 10, 40, 30);
        QFont large = box->font();
        large.setPixelSize(16);
        box->setFont(large);
        if (c.fromStart)
            ui::showFromStart(box);
        box->setText(QString::fromUtf8(c.text));
        screen.show();

        const std::string faults = UnreadableTexts(screen, QStringLiteral("Screen"));
        EXPECT_EQ(faults.find("Screen: txtRep1In \"32767\" is wider than the box and shows it from \""
                              "") != std::string::npos,
                  c.found)
            << faults;
    }
}

} // namespace
} // namespace zuv::test
