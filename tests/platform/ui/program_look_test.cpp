// The program set-up: a text that names no font of its own, on a screen or
// in a message box, is drawn in the suite's own face, whatever face the
// desktop has for its default.
#include "platform/ui/program_look.h"

#include "platform/ui/inform_box.h"
#include "platform/ui/yes_no_box.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

using namespace zuv::ui;

TEST(ProgramLook, TextsWithoutAFontOfTheirOwnAreInTheSuitesFace) {
  // The test programs are set up as the suite's programs are (setUpProgram).
  QLabel caption("Weight");
  InformBox inform("Data have not been made yet.", "ZUV", BoxIcon::Information);
  YesNoBox question("Have you done every stretch?", "ZUV", {});
  for (QLabel* label : {&caption, inform.findChild<QLabel*>("qt_msgbox_label"), question.findChild<QLabel*>("text")}) {
    ASSERT_NE(label, nullptr);
    label->ensurePolished();
    EXPECT_EQ(QFontInfo(label->font()).family().toStdString(), "Liberation Sans") << label->text().toStdString();
  }
}
