// The selection's questions on the suite's message boxes.
#include "selection_message_boxes.h"

#include "trainer/common/question_help.h"

namespace zuv::direction {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

bool SelectionMessageBoxes::askYesNo(std::string_view prompt, std::string_view title)
{
    return common::AskYesNo(m_boxes, text(prompt), text(title));
}

} // namespace zuv::direction
