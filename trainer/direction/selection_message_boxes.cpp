// The selection's questions on the suite's message boxes.
#include "selection_message_boxes.h"

namespace zuv::direction {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

bool SelectionMessageBoxes::askYesNo(std::string_view prompt, std::string_view title)
{
    return m_boxes.askYesNo(text(prompt), text(title), ui::HelpTopic{"DEMO.HLP", 1000});
}

} // namespace zuv::direction
