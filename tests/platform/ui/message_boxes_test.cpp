// Message boxes: the scripted boxes answer in order, keep every text and
// move the focus as a real box does; the real Yes/No box says No unless Yes
// is chosen.
#include "platform/ui/message_boxes.h"
#include "platform/ui/yes_no_box.h"
#include "tests/support/event_bound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace zuv::ui;

TEST(ScriptedMessageBoxes, AnswersFromTheQueueAndKeepsEveryText) {
  ScriptedMessageBoxes boxes;
  boxes.answerYes();
  boxes.answerNo();
  const HelpTopic help{"DEMO.HLP", 1000, {}};
  boxes.inform("Data have not been made yet.");
  EXPECT_TRUE(boxes.askYesNo("Is this right?", "ZUV", help));
  EXPECT_FALSE(boxes.askYesNo("Really?"));
  boxes.inform(QString::fromUtf8("既に開かれています。"), {}, BoxIcon::Exclamation);

  EXPECT_EQ(boxes.texts(), (std::vector<QString>{"Data have not been made yet.", "Is this right?", "Really?",
                                                 QString::fromUtf8("既に開かれています。")}));
  const auto& shown = boxes.shown();
  EXPECT_EQ(shown[1].kind, ScriptedMessageBoxes::Shown::Kind::YesNo);
  EXPECT_EQ(shown[1].icon, BoxIcon::Question);
  EXPECT_EQ(shown[1].help.context, 1000);
  EXPECT_EQ(shown[3].icon, BoxIcon::Exclamation);
  EXPECT_THROW(boxes.askYesNo("Unscripted?"), std::logic_error);
}

namespace {
// The focus events a control gets, with their reasons.
class FocusEvents : public QObject {
 public:
  using Seen = std::vector<std::pair<QEvent::Type, Qt::FocusReason>>;
  explicit FocusEvents(QWidget* control) { control->installEventFilter(this); }
  Seen take() { return std::exchange(seen_, {}); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
      seen_.emplace_back(event->type(), static_cast<QFocusEvent*>(event)->reason());
    return false;
  }

 private:
  Seen seen_;
};
}  // namespace

// The control that has the focus loses it to the box and gets it back as the
// box closes, as under a window manager: for another window, so a screen
// can tell it from the user moving in. A question nobody answered gives it
// back as well.
TEST(ScriptedMessageBoxes, TakeTheFocusForTheirWindowAndGiveItBack) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, zuv::test::kEventBoundMs));
  box->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(box->hasFocus());
  FocusEvents focus(box);

  ScriptedMessageBoxes boxes;
  const FocusEvents::Seen awayAndBack{{QEvent::FocusOut, Qt::ActiveWindowFocusReason},
                                      {QEvent::FocusIn, Qt::ActiveWindowFocusReason}};
  boxes.inform("Please adjust the load.");
  EXPECT_EQ(focus.take(), awayAndBack);
  boxes.answerYes();
  EXPECT_TRUE(boxes.askYesNo("Is this right?"));
  EXPECT_EQ(focus.take(), awayAndBack);
  EXPECT_THROW(boxes.askYesNo("Unscripted?"), std::logic_error);
  EXPECT_EQ(focus.take(), awayAndBack);
}

TEST(YesNoBox, EnterSaysNoAndHelpKeepsTheQuestionOpen) {
  {
    YesNoBox box("Delete?", "ZUV", {});
    EXPECT_EQ(box.helpButton(), nullptr);
    EXPECT_TRUE(box.noButton()->isDefault());
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.answeredYes());
  }
  {
    YesNoBox box("Delete?", "ZUV", {"DEMO.HLP", 1000, "Yes deletes the entry for good."});
    ASSERT_NE(box.helpButton(), nullptr);
    box.show();
    // The help box is modal; it is closed from the event loop it runs.
    QString helpShown;
    QTimer::singleShot(0, [&] {
      if (auto* help = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        helpShown = help->text();
        help->accept();
      }
    });
    box.helpButton()->click();
    EXPECT_EQ(helpShown, "Yes deletes the entry for good.") << "the explanation, never the help file's name";
    EXPECT_TRUE(box.isVisible());
    box.yesButton()->click();
    EXPECT_TRUE(box.answeredYes());
  }
}

// A box that can be resized gets a window manager's resize handle, a strip
// below its buttons that looks cut off; the question box is as fixed as the
// OK box, whatever its text and buttons.
TEST(YesNoBox, KeepsTheSizeItsContentsAskForAsTheOkBoxDoes) {
  for (const HelpTopic& help : {HelpTopic{}, HelpTopic{"DEMO.HLP", 1000, "Yes goes on."}}) {
    YesNoBox box("Have you done every stretch?", "Confirm", help);
    box.show();
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "with Help: " << help.isSet();
    EXPECT_EQ(box.size(), box.sizeHint());
  }
}

// A long question (a failure told before "Close it now all the same?")
// wraps within a box no wider than a small screen, and every word of it
// stays on the box; a short one keeps its one line.
TEST(YesNoBox, ALongQuestionWrapsWithinTheBox) {
  {
    YesNoBox box("Closing ZUV now does not keep what you have entered today. Close it?", "Confirm", {});
    box.show();
    const auto* text = box.findChild<QLabel*>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_LT(text->heightForWidth(text->width()), 2 * text->fontMetrics().height()) << "one line";
  }
  const QString question = QString("The disk is full: temp.mdb cannot be written. ").repeated(6) + "Close it now?";
  YesNoBox box(question, "Confirm", {});
  box.show();
  const auto* text = box.findChild<QLabel*>("text");
  ASSERT_NE(text, nullptr);
  EXPECT_LT(box.width(), 800);
  EXPECT_GT(text->heightForWidth(text->width()), 2 * text->fontMetrics().height()) << "more than one line";
  EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "no line cut off";
}
