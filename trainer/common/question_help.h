// What the Help button of each Yes/No question says: what the question asks
// and what each answer does. One table for every question the main program
// asks, so the explanations read alike and none is missing.
#pragma once

#include "platform/ui/message_boxes.h"

#include <QString>

namespace zuv::common {

// The help topic of a question, with its explanation. A question is known by
// its opening words, so one whose text carries a number (the meals a day) is
// found as well; an unknown one has no explanation, and its box says what
// Yes and No do in general.
ui::HelpTopic QuestionHelp(const QString& question);

// Asks the question on the boxes with its help. True for Yes.
bool AskYesNo(ui::MessageBoxes& boxes, const QString& question, const QString& title);

// The title of every question that asks the user to confirm a step of the
// day before it is taken, so all those boxes read alike.
inline const QString kConfirmTitle = QStringLiteral("Confirm");

// Asks such a question, under kConfirmTitle, with its help. True for Yes.
bool Confirm(ui::MessageBoxes& boxes, const QString& question);

} // namespace zuv::common
