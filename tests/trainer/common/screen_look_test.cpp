// The black screens' one look, read from the rendered pixels of a screen
// placed in a window as the main window places its screens: a caption with
// no colour of its own in the screen's ink and font, a caption with its own
// colours keeping them, and a frame's captions in the screen's ink.
#include "tests/support/event_wait.h"
#include "trainer/common/screen_look.h"

#include "platform/ui/screen.h"
#include "tests/support/readable_texts.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <cstdlib>

namespace zuv::common {
namespace {

class LookScreen : public ui::Screen {};

zuv::test::InkOnGround InkOf(QWidget& screen, QWidget* control)
{
    const QImage image = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return zuv::test::ReadInk(image, QRect(control->mapTo(&screen, QPoint(0, 0)), control->size()));
}

// Smoothed glyph edges may leave the darkest or brightest pixel a shade off.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

TEST(ScreenLook, CaptionsTakeTheScreensInkAndFontUnlessTheyHaveTheirOwn)
{
    QMdiArea window;
    window.resize(800, 600);
    auto* screen = new LookScreen;
    SetUpIntakeScreen(*screen, 9000, 6000);
    auto* plain = new QLabel(QStringLiteral("Bench Press"), screen);
    plain->setGeometry(10, 10, 200, 30);
    auto* title = MakeTitle(screen, "lblTitle", QStringLiteral("Gym Equipment"), 15.75);
    title->setGeometry(10, 50, 300, 40);
    auto* marked = new QLabel(QStringLiteral("Hams"), screen);
    marked->setGeometry(10, 100, 200, 30);
    SetBackColour(marked, QColor(255, 0, 0));
    SetTextColour(marked, Qt::black);
    QGroupBox* frame = MakeFrame(screen, "Frame1", QStringLiteral("Border"));
    frame->setGeometry(10, 140, 300, 100);
    auto* inFrame = new QLabel(QStringLiteral("o'clock"), frame);
    inFrame->setGeometry(10, 30, 200, 30);
    window.addSubWindow(screen)->show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, zuv::test::kEventBoundMs));

    EXPECT_TRUE(Near(InkOf(*screen, plain).ink, Qt::white)) << InkOf(*screen, plain).ink.name().toStdString();
    EXPECT_TRUE(Near(InkOf(*screen, inFrame).ink, Qt::white)) << InkOf(*screen, inFrame).ink.name().toStdString();
    EXPECT_TRUE(Near(InkOf(*screen, title).ink, kTitleOlive)) << InkOf(*screen, title).ink.name().toStdString();
    const zuv::test::InkOnGround read = InkOf(*screen, marked);
    EXPECT_TRUE(Near(read.ground, QColor(255, 0, 0))) << read.ground.name().toStdString();
    EXPECT_TRUE(Near(read.ink, Qt::black)) << read.ink.name().toStdString();
    EXPECT_EQ(plain->font().family(), screen->font().family());
    EXPECT_EQ(zuv::test::UnreadableTexts(*screen, QStringLiteral("LookScreen")), "");
}

} // namespace
} // namespace zuv::common
