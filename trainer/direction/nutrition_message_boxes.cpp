// The nutrition direction's prompts on the suite's message boxes.
#include "nutrition_message_boxes.h"

#include "trainer/common/question_help.h"

namespace zuv::nutrition {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

bool MessageBoxPrompts::askYesNo(std::string_view prompt, std::string_view title)
{
    return common::AskYesNo(boxes_, text(prompt), text(title));
}

void MessageBoxPrompts::showInformation(std::string_view message)
{
    boxes_.inform(text(message));
}

} // namespace zuv::nutrition
