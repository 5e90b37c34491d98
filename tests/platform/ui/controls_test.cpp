// Screen helpers: measures and colours, fonts, option buttons chosen from
// code, and change handlers.
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

using namespace zuv::ui;

// The expected values fit 15 twips to a pixel, rounded to the nearest pixel: 855/15 is 57, and
// 7/15 is under a half so it gives 0 while 8/15 is over a half so it gives 1; twipsRect converts
// each of its four numbers the same way.
TEST(Measures, TwipsAndColours) {
  EXPECT_EQ(twipsToPixels(855), 57);
  EXPECT_EQ(twipsToPixels(8565), 571);
  EXPECT_EQ(twipsToPixels(7), 0);
  EXPECT_EQ(twipsToPixels(8), 1);
  EXPECT_EQ(twipsRect(0, 15, 1875, 30), QRect(0, 1, 125, 2));

  EXPECT_EQ(paletteColour(0), QColor(0, 0, 0));
  EXPECT_EQ(paletteColour(7), QColor(192, 192, 192));
  EXPECT_EQ(paletteColour(11), QColor(0, 255, 255));
  EXPECT_EQ(paletteColour(14), QColor(255, 255, 0));
  EXPECT_EQ(paletteColour(15), QColor(255, 255, 255));
  // An index past 15 is expected to give black.
  EXPECT_EQ(paletteColour(16), QColor(0, 0, 0));
  // The low byte is read as red and the third byte as blue: 0x00FF8080 gives red 0x80=128, green
  // 0x80=128, blue 0xFF=255.
  EXPECT_EQ(colourValue(0x00FF8080), QColor(128, 128, 255));
  EXPECT_EQ(colourValue(0x000080FF), QColor(255, 128, 0));
}

// These pass only where the Liberation and Noto CJK faces are installed, since each old family
// name must map to one of them.
TEST(Fonts, OldFamiliesResolveToInstalledStandIns) {
  EXPECT_EQ(QFontInfo(screenFont("Times New Roman", 12)).family(), "Liberation Serif");
  EXPECT_EQ(QFontInfo(screenFont("MS Sans Serif", 8.25)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(screenFont("Arial", 9, true)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(screenFont("MS UI Gothic", 9)).family(), "Noto Sans CJK JP");
  const QFont font = screenFont("Times New Roman", 11.25);
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.25);
  // A font set by its old name alone (as a style sheet would) resolves too.
  EXPECT_EQ(QFontInfo(QFont("Times New Roman")).family(), "Liberation Serif");
  EXPECT_TRUE(QFontMetrics(screenFont("MS UI Gothic", 9)).inFontUcs4(U'既'));
}

// QRadioButtons that share a parent are exclusive, so choosing one unchecks the other; the clicked
// signal is still expected for a disabled button and for one that is already checked.
TEST(ChooseOption, RunsTheClickHandlerLikeAUserClick) {
  QWidget screen;
  auto* gym = new QRadioButton("Gym", &screen);
  auto* floorly = new QRadioButton("Floorly", &screen);
  QStringList clicks;
  QObject::connect(gym, &QRadioButton::clicked, [&] { clicks << "gym"; });
  QObject::connect(floorly, &QRadioButton::clicked, [&] { clicks << "floorly"; });

  chooseOption(floorly);
  EXPECT_TRUE(floorly->isChecked());
  chooseOption(gym);
  EXPECT_TRUE(gym->isChecked());
  EXPECT_FALSE(floorly->isChecked());
  floorly->setEnabled(false);
  chooseOption(floorly);  // a preset on a disabled option still counts
  chooseOption(floorly);  // and so does choosing the chosen one again
  EXPECT_EQ(clicks, (QStringList{"floorly", "gym", "floorly", "floorly"}));
}

// The first handler changes its own box, and it still runs once, so a change made from inside the
// handler does not start it again.
TEST(OnChange, RunsOnChangesByCodeButNotFromInsideItself) {
  QLineEdit box;
  int runs = 0;
  onChange(&box, [&] {
    ++runs;
    box.setText(box.text().trimmed());  // a handler that tidies its own box
  });
  box.setText(" 72 ");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(box.text(), "72");

  Label name;
  QStringList seen;
  onChange(&name, [&] { seen << name.text(); });
  name.setText("Squat");
  name.setText("Squat");  // no change, no event
  name.setText("Bench Press");
  EXPECT_EQ(seen, (QStringList{"Squat", "Bench Press"}));

  QComboBox list;
  int picked = 0;
  onChange(&list, [&] { ++picked; });
  list.addItems({"kg(kilogram)", "lb(pound)"});
  list.setCurrentIndex(1);
  // Adding items to an empty combo box makes item 0 current, which counts as one change;
  // setCurrentIndex(1) is the second.
  EXPECT_EQ(picked, 2);
}
