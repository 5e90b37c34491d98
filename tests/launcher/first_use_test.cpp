// A new user's first start: disclaimer, unit screen and profile form, and
// the start of a known user, who goes straight to the menu.
#include "platform/db/checked_field.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/table_rows.h"
#include "tests/support/typed_keys.h"
#include "trainer/frame/stored_fields.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <ostream>
#include <string_view>

namespace zuv::launcher::test {
namespace {

class FirstUse : public LauncherFixture {
 protected:
  QLineEdit* box(const char* name) { return screen("RegistName")->control<QLineEdit>(name); }
  QRadioButton* option(const char* screenName, const char* name) {
    return screen(screenName)->control<QRadioButton>(name);
  }
  bool forwardShown() { return !button("RegistName", "cmdNext")->isHidden(); }

  // Through the disclaimer and the unit screen to the profile form.
  void reachProfile(bool metric) {
    host_.load("frmAgreement");
    settle();
    button("frmAgreement", "Command1")->click();
    if (metric) {
      for (const char* name : {"o1", "o3", "o5"}) option("frmMeasure", name)->click();
    }
    button("frmMeasure", "cmdNext")->click();
    ASSERT_TRUE(host_.isLoaded("RegistName"));
  }

  void fillValidProfile() {
    box("txtName")->setText("Ken");
    box("txtYear")->setText("1970");
    box("txtMonth")->setText("2");
    box("txtDay")->setText("31");
    box("txtHeight")->setText("179");
    box("txtFatRatio")->setText("0");
    box("txtAveCal")->setText("2400");
    option("RegistName", "oLifeActive")->click();
    option("RegistName", "oT4")->click();
  }
};

TEST_F(FirstUse, DisclaimerUnitsAndProfileLeadToTheMenu) {
  reachProfile(true);
  EXPECT_EQ(firstRow("27", "LMeasure"), basic::Variant("cm"));
  EXPECT_EQ(firstRow("27", "WMeasure"), basic::Variant("g"));
  EXPECT_EQ(firstRow("27", "Tempmeasure"), basic::Variant("c"));
  EXPECT_EQ(screen("RegistName")->control<QLabel>("lblLMeasure")->text(), "cm");

  setFirstRow("15", "MaxW", 80.0);
  fillValidProfile();
  EXPECT_TRUE(forwardShown());
  option("RegistName", "oMale")->click();
  button("RegistName", "cmdNext")->click();

  EXPECT_FALSE(host_.isLoaded("RegistName"));
  EXPECT_TRUE(host_.isLoaded("AboutHalvek"));
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Ken"));
  EXPECT_EQ(firstRow("27", "BDate").toDate(), basic::DateSerial(1970, 3, 3));
  EXPECT_EQ(firstRow("27", "Sex"), basic::Variant("Male"));
  EXPECT_EQ(firstRow("27", "TFreq").toDouble(), 4);
  EXPECT_EQ(firstRow("27", "BasicCal").toDouble(), 2400);
  EXPECT_EQ(firstRow("15", "MaxW").toDouble(), 10);
  EXPECT_TRUE(services_.messages.shown().empty());
  EXPECT_FALSE(services_.end.ended());
}

// The main program started first runs its setup, which sets every
// exercise's start weight, unit and step, and then opens the launcher: its
// first use keeps them.
TEST_F(FirstUse, AfterTheMainProgramsSetupTheProfileKeepsTheStartWeights) {
  setFirstRow("sokutei", "Thigh", "AlreadyDone");
  setFirstRow("15", "WMeasure", "lb(pound)");
  setFirstRow("15", "MiniWmeasure", 0.45);
  setFirstRow("15", "MaxW", 84.0);
  reachProfile(false);
  fillValidProfile();
  button("RegistName", "cmdNext")->click();
  ASSERT_TRUE(host_.isLoaded("AboutHalvek"));
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Ken"));
  EXPECT_EQ(firstRow("15", "WMeasure"), basic::Variant("lb(pound)"));
  EXPECT_EQ(firstRow("15", "MiniWmeasure").toDouble(), 0.45);
  EXPECT_EQ(firstRow("15", "MaxW").toDouble(), 84);
}

TEST_F(FirstUse, UntouchedUnitsAreImperial) {
  reachProfile(false);
  EXPECT_EQ(firstRow("27", "LMeasure"), basic::Variant("inch"));
  EXPECT_EQ(firstRow("27", "WMeasure"), basic::Variant("ounce"));
  EXPECT_EQ(firstRow("27", "Tempmeasure"), basic::Variant("f"));
  EXPECT_EQ(screen("RegistName")->control<QLabel>("lblLMeasure")->text(), "inches(1foot=12inches)");
}

TEST_F(FirstUse, ExitOnTheDisclaimerEndsWithNothingStored) {
  host_.load("frmAgreement");
  settle();
  button("frmAgreement", "Command2")->click();
  EXPECT_TRUE(services_.end.ended());
  EXPECT_EQ(firstRow("27", "WMeasure"), basic::Variant("g"));
}

TEST_F(FirstUse, AKnownUserGoesStraightToTheMenu) {
  setFirstRow("27", "Name", "Ken");
  setFirstRow("27", "Data", "GoTR");
  host_.load("frmAgreement");
  settle();
  EXPECT_FALSE(host_.isLoaded("frmAgreement"));
  EXPECT_TRUE(host_.isLoaded("AboutHalvek"));
  EXPECT_EQ(firstRow("27", "Data"), basic::Variant(""));
}

TEST_F(FirstUse, ForwardFollowsTheEntriesAndNotKnownFillsTheIntake) {
  reachProfile(true);
  fillValidProfile();
  ASSERT_TRUE(forwardShown());
  box("txtHeight")->setText("280");
  EXPECT_FALSE(forwardShown());
  box("txtHeight")->setText("279");
  box("txtFatRatio")->setText("00");
  EXPECT_FALSE(forwardShown());
  box("txtFatRatio")->setText("0");
  box("txtAveCal")->setText("");
  EXPECT_FALSE(forwardShown());
  option("RegistName", "Option1")->click();
  EXPECT_EQ(box("txtAveCal")->text(), "0000");
  EXPECT_TRUE(forwardShown());
  // Leaving the intake box takes "not known" back but keeps the way on
  // until the next change.
  QFocusEvent leave(QEvent::FocusOut);
  QCoreApplication::sendEvent(box("txtAveCal"), &leave);
  EXPECT_FALSE(option("RegistName", "Option1")->isChecked());
  EXPECT_EQ(box("txtAveCal")->text(), "0000");
  EXPECT_TRUE(forwardShown());
  box("txtName")->setText("Ken Jr");
  EXPECT_FALSE(forwardShown()) << "an intake of 0 is not above 700";
}

TEST_F(FirstUse, NumberBoxesTakeDigitsAndEnterMovesOnWhenFilled) {
  reachProfile(true);
  QLineEdit* year = box("txtYear");
  year->setFocus();
  QTest::keyClicks(year, "19x70-5");
  EXPECT_EQ(year->text(), "1970");
  QTest::keyClick(year, Qt::Key_Return);
  ui::Screen* form = screen("RegistName");
  EXPECT_EQ(form->focusWidget(), box("txtMonth"));
  QTest::keyClick(box("txtMonth"), Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), box("txtMonth")) << "Enter in an empty box is dropped";
}

// A height typed with a fraction keeps its whole centimetres, and says so,
// instead of running the digits together into a height the form refuses;
// select-all and a new number replace it.
TEST_F(FirstUse, AHeightTypedWithAFractionKeepsItsWholeNumber) {
  reachProfile(true);
  fillValidProfile();
  QLineEdit* height = box("txtHeight");
  height->setFocus();
  zuv::test::TypeKeys(height, "{Ctrl+A}172,5");
  EXPECT_EQ(height->text(), "172");
  auto* note = screen("RegistName")->findChild<QLabel*>("lblKeyHint");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), "Whole numbers only: 172 is kept, \",5\" was not typed.");
  EXPECT_TRUE(forwardShown());
  zuv::test::TypeKeys(height, "{Ctrl+A}180");
  EXPECT_EQ(height->text(), "180");
  zuv::test::TypeKeys(height, "5");
  EXPECT_EQ(height->text(), "180");
  EXPECT_EQ(note->text(), "The number is too long for this box.");
  EXPECT_TRUE(forwardShown());
}

TEST_F(FirstUse, ExitWithoutAFourDigitYearStoresNothing) {
  reachProfile(true);
  fillValidProfile();
  box("txtYear")->setText("");
  button("RegistName", "Command1")->click();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{"Year must be 4-digit"});
  EXPECT_TRUE(services_.end.ended());
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Your Name"));
  EXPECT_EQ(firstRow("27", "Height"), basic::Variant("170"));
}

TEST_F(FirstUse, ExitWithAYearStoresUnderTheNoProfileName) {
  reachProfile(true);
  fillValidProfile();
  setFirstRow("15", "MaxW", 80.0);
  button("RegistName", "Command1")->click();
  EXPECT_TRUE(services_.end.ended());
  EXPECT_FALSE(host_.isLoaded("AboutHalvek"));
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Your Name"));
  EXPECT_EQ(firstRow("27", "Height"), basic::Variant("179"));
  EXPECT_EQ(firstRow("15", "MaxW").toDouble(), 10);
}

// The main program may be started without the launcher, and reads the
// settings row as Exit left it: a body-fat ratio the profile refuses is not
// kept there, so the day's nutrition never stops at it; one it takes is.
TEST_F(FirstUse, ExitKeepsOnlyABodyFatRatioTheMainProgramTakes) {
  const struct {
    const char* typed;
    double kept;
  } cases[] = {{"80", 12}, {"99", 12}, {"79", 79}, {"0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    setFirstRow("27", "Name", "Your Name");
    setFirstRow("27", "FatRatio", 12.0);
    reachProfile(true);
    fillValidProfile();
    box("txtFatRatio")->setText(c.typed);
    button("RegistName", "Command1")->click();
    ASSERT_FALSE(host_.isLoaded("RegistName"));
    db::Database d = database();
    db::Recordset settings = d.openRecordset("27");
    settings.moveLast();
    EXPECT_EQ(db::requiredBy(settings, trainer::stored::kProfileFatRatio), c.kept);
  }
}

// The disk fills up as the units or the profile are stored: the launcher
// does not end, the screen stays with what was chosen, the box says why and
// what to do, and the same Forward stores it once there is room.
TEST_F(FirstUse, AFullDiskKeepsEachFirstScreenWithWhatWasEntered) {
  zuv::test::installFaultyFileLayer();
  const struct {
    const char* screen;
    const char* next;
    const char* field;
    basic::Variant stored;
  } cases[] = {{"frmMeasure", "RegistName", "LMeasure", basic::Variant("cm")},
               {"RegistName", "AboutHalvek", "Name", basic::Variant("Ken")}};
  setFirstRow("27", "LMeasure", basic::Variant("inch"));
  host_.load("frmAgreement");
  settle();
  button("frmAgreement", "Command1")->click();
  for (const char* name : {"o1", "o3", "o5"}) option("frmMeasure", name)->click();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    if (std::string_view(c.screen) == "RegistName") {
      fillValidProfile();
      option("RegistName", "oMale")->click();
    }
    const basic::Variant before = firstRow("27", c.field);
    const std::size_t told = services_.messages.shown().size();
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    button(c.screen, "cmdNext")->click();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    settle();
    EXPECT_FALSE(services_.end.ended());
    ASSERT_TRUE(host_.isLoaded(c.screen));
    EXPECT_FALSE(host_.isLoaded(c.next));
    EXPECT_TRUE(std::string_view(c.screen) == "RegistName" ? box("txtName")->text() == "Ken"
                                                           : option("frmMeasure", "o1")->isChecked());
    ASSERT_EQ(services_.messages.shown().size(), told + 1);
    EXPECT_TRUE(services_.messages.shown().back().text.contains(
        " What you entered is kept on this screen only. The disk is full: temp.mdb cannot be written. Please "
        "make room on the disk. Then click [Forward>>] to try again.\n\n"))
        << services_.messages.shown().back().text.toStdString();
    EXPECT_EQ(firstRow("27", c.field), before);

    button(c.screen, "cmdNext")->click();
    settle();
    EXPECT_TRUE(host_.isLoaded(c.next));
    EXPECT_EQ(firstRow("27", c.field), c.stored);
  }
}

// Exit on a full disk: the box gives the cause and what to do, says that
// what was typed is not kept if the launcher ends now, and asks. No keeps
// the form with what was typed; Yes ends the launcher, with nothing stored.
TEST_F(FirstUse, ExitOnAFullDiskAsksWhetherToEndWithoutTheProfile) {
  zuv::test::installFaultyFileLayer();
  reachProfile(true);
  fillValidProfile();
  const basic::Variant before = firstRow("27", "Name");
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "Yes" : "No");
    leave ? services_.messages.answerYes() : services_.messages.answerNo();
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    button("RegistName", "Command1")->click();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    settle();
    ASSERT_FALSE(services_.messages.shown().empty());
    const auto& asked = services_.messages.shown().back();
    EXPECT_EQ(asked.kind, ui::ScriptedMessageBoxes::Shown::Kind::YesNo);
    EXPECT_TRUE(asked.text.startsWith(
        "Your initial data could not be stored. What you entered is kept on this screen only. The disk is full: "
        "temp.mdb cannot be written. Please make room on the disk. Then click [Forward>>] or [Exit] to try "
        "again.\n\n"))
        << asked.text.toStdString();
    EXPECT_TRUE(asked.text.endsWith(
        "\n\nEnd the launcher now all the same? Yes ends it, and what you typed here is not kept: the next start "
        "begins again with the disclaimer. No keeps this screen with what you typed."))
        << asked.text.toStdString();
    EXPECT_EQ(firstRow("27", "Name"), before);
    EXPECT_TRUE(host_.isLoaded("RegistName"));
    EXPECT_EQ(box("txtName")->text(), "Ken");
    if (!leave) {
      EXPECT_FALSE(services_.end.ended());
      continue;
    }
    ASSERT_TRUE(services_.end.ended());
    EXPECT_EQ(services_.end.exitCode(), 0);
  }
}

// With entries that do not yet offer [Forward>>], the box names the one way
// the form has.
TEST_F(FirstUse, ExitOnAFullDiskWithForwardHiddenNamesOnlyExit) {
  zuv::test::installFaultyFileLayer();
  reachProfile(true);
  fillValidProfile();
  box("txtHeight")->setText("");
  ASSERT_FALSE(forwardShown());
  services_.messages.answerNo();
  zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
  button("RegistName", "Command1")->click();
  zuv::test::planFault(0, 0, zuv::test::Fault::None);
  settle();
  ASSERT_FALSE(services_.messages.shown().empty());
  EXPECT_TRUE(services_.messages.shown().back().text.startsWith(
      "Your initial data could not be stored. What you entered is kept on this screen only. The disk is full: "
      "temp.mdb cannot be written. Please make room on the disk. Then click [Exit] to try again.\n\n"))
      << services_.messages.shown().back().text.toStdString();
  EXPECT_FALSE(services_.end.ended());
  EXPECT_TRUE(host_.isLoaded("RegistName"));
}

// Leaving the intake box takes "not known" back and leaves Forward shown for
// entries no longer whole: its click checks them, stays on the form and
// hides, rather than storing them under the typed name.
TEST_F(FirstUse, ForwardForEntriesNoLongerWholeStaysAndHides) {
  reachProfile(true);
  fillValidProfile();
  option("RegistName", "Option1")->click();
  QFocusEvent leave(QEvent::FocusOut);
  QCoreApplication::sendEvent(box("txtAveCal"), &leave);
  ASSERT_TRUE(forwardShown());
  button("RegistName", "cmdNext")->click();
  EXPECT_TRUE(host_.isLoaded("RegistName"));
  EXPECT_FALSE(host_.isLoaded("AboutHalvek"));
  EXPECT_FALSE(forwardShown());
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Your Name"));

  option("RegistName", "Option1")->click();
  button("RegistName", "cmdNext")->click();
  EXPECT_TRUE(host_.isLoaded("AboutHalvek"));
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Ken"));
}

// Each window of the first use closed as the window manager closes it (its
// close box, Alt+F4), whatever the window itself shows.
enum class Typed { Nothing, BirthDateOnly, Everything };
struct WindowClose {
  const char* name;
  const char* window;
  Typed typed;
  // The store finds the disk full, and the user answers No to ending all the same.
  bool diskFull;
  bool stays;
  bool ends;
  const char* told;  // how the one box shown begins; nullptr for none
  // The birthday stored under the no-profile name, with the typed height;
  // none: "27" and "15" as they were before the close.
  std::optional<basic::Date> stored;
  const char* height;
};

void PrintTo(const WindowClose& c, std::ostream* os) { *os << c.name; }

class FirstUseClosed : public FirstUse, public ::testing::WithParamInterface<WindowClose> {
 protected:
  // What the next start of the launcher shows.
  QStringList nextStart() {
    ui::ScriptedServices services;
    ui::ScreenHost next(services.services());
    defineLauncherScreens(next);
    next.load("frmAgreement");
    settle();
    return next.loadedScreens();
  }
};

TEST_P(FirstUseClosed, DoesWhatTheWindowsOwnWayOutDoes) {
  const WindowClose& c = GetParam();
  if (c.diskFull) zuv::test::installFaultyFileLayer();
  setFirstRow("15", "MaxW", 80.0);
  host_.load("frmAgreement");
  settle();
  if (std::string_view(c.window) != "frmAgreement") {
    button("frmAgreement", "Command1")->click();
    for (const char* name : {"o1", "o3", "o5"}) option("frmMeasure", name)->click();
  }
  if (std::string_view(c.window) == "RegistName") {
    button("frmMeasure", "cmdNext")->click();
    if (c.typed == Typed::Everything) fillValidProfile();
    if (c.typed == Typed::BirthDateOnly) {
      box("txtYear")->setText("1980");
      box("txtMonth")->setText("5");
      box("txtDay")->setText("17");
    }
  }
  db::Database before = database();
  const std::vector<std::string> settings = zuv::test::TableRows(before, "27");
  const std::vector<std::string> exercises = zuv::test::TableRows(before, "15");
  if (c.diskFull) {
    services_.messages.answerNo();
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
  }

  screen(c.window)->close();
  zuv::test::planFault(0, 0, zuv::test::Fault::None);
  settle();

  EXPECT_EQ(host_.isLoaded(c.window), c.stays);
  EXPECT_EQ(services_.end.ended(), c.ends);
  if (c.told == nullptr) {
    EXPECT_TRUE(services_.messages.shown().empty());
  } else {
    ASSERT_EQ(services_.messages.shown().size(), 1u);
    EXPECT_TRUE(services_.messages.shown()[0].text.startsWith(c.told))
        << services_.messages.shown()[0].text.toStdString();
  }
  if (c.stored) {
    EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Your Name"));
    EXPECT_EQ(firstRow("27", "BDate").toDate(), *c.stored);
    EXPECT_EQ(firstRow("27", "Height"), basic::Variant(c.height));
    EXPECT_EQ(firstRow("15", "MaxW").toDouble(), 10) << "the catalogue starts afresh, as Exit has it";
  } else {
    db::Database after = database();
    EXPECT_EQ(zuv::test::TableRows(after, "27"), settings);
    EXPECT_EQ(zuv::test::TableRows(after, "15"), exercises);
  }
  EXPECT_EQ(nextStart(), QStringList{"frmAgreement"}) << "the first use comes again";
}

INSTANTIATE_TEST_SUITE_P(
    EachWindow, FirstUseClosed,
    ::testing::Values(
        // The disclaimer's Exit: the launcher ends at once, nothing stored.
        WindowClose{"Disclaimer", "frmAgreement", Typed::Nothing, false, true, true, nullptr, {}, nullptr},
        // Forward is the unit screen's only way out: the close leaves it as it was.
        WindowClose{"UnitScreen", "frmMeasure", Typed::Nothing, false, true, false, nullptr, {}, nullptr},
        // The profile form's Exit: stored under the no-profile name where
        // the year allows it, then the launcher ends.
        WindowClose{
            "ProfileEmpty", "RegistName", Typed::Nothing, false, false, true, "Year must be 4-digit", {}, nullptr},
        WindowClose{"ProfileBirthDateOnly", "RegistName", Typed::BirthDateOnly, false, false, true, nullptr,
                    basic::DateSerial(1980, 5, 17), ""},
        WindowClose{"ProfileWhole", "RegistName", Typed::Everything, false, false, true, nullptr,
                    basic::DateSerial(1970, 3, 3), "179"},
        // No silent end in the middle of a store: the close asks as Exit
        // does, and No keeps the form with what was typed.
        WindowClose{"ProfileOnAFullDisk",
                    "RegistName",
                    Typed::Everything,
                    true,
                    true,
                    false,
                    "Your initial data could not be stored.",
                    {},
                    nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The name takes what is pasted or dropped as typed text, blanks and all,
// where the caret or the pointer puts it, held only to its thirty
// characters.
TEST_F(FirstUse, TheNameTakesAPasteOrADropWhereItIsPut) {
  reachProfile(true);
  QLineEdit* name = box("txtName");
  name->setFocus();
  const auto paste = [name](const QString& text) {
    QApplication::clipboard()->setText(text);
    zuv::test::TypeKeys(name, "{Ctrl+V}");
  };
  // Dropped from another program at the caret place `at` of the name.
  const auto drop = [name](const QString& text, int at) {
    name->setCursorPosition(at);
    const QPoint place = name->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QMimeData data;
    data.setText(text);
    QDragEnterEvent entered(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(name, &entered);
    QDropEvent dropped(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(name, &dropped);
  };
  zuv::test::TypeKeys(name, "{Ctrl+A}{Backspace}Test User");
  paste(" Jr");
  EXPECT_EQ(name->text(), "Test User Jr");
  zuv::test::TypeKeys(name, "{Ctrl+A}{Backspace}TestUser{Left}{Left}{Left}{Left}");
  paste(" ");
  EXPECT_EQ(name->text(), "Test User");
  EXPECT_EQ(name->cursorPosition(), 5) << "the caret after the blank pasted";
  zuv::test::TypeKeys(name, "{End} ");
  drop("Jr", 10);
  EXPECT_EQ(name->text(), "Test User Jr");
  drop("Montgomery Kenneth Alexander", 5);
  EXPECT_EQ(name->text(), "Test User Jr") << "thirty characters at most";
  auto* note = screen("RegistName")->findChild<QLabel*>("lblKeyHint");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "The name is too long for this box: nothing was dropped.");
}

}  // namespace
}  // namespace zuv::launcher::test
