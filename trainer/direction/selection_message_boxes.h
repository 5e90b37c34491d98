// The selection's Yes/No questions on the suite's message boxes, for the
// analysis screen: every Yes/No box of the analysis carries the same help
// file and topic.
#pragma once

#include "selection_state.h"

#include "platform/ui/message_boxes.h"

namespace zuv::direction {

class SelectionMessageBoxes final : public SelectionPrompts {
public:
    explicit SelectionMessageBoxes(ui::MessageBoxes& boxes) : m_boxes(boxes) {}

    bool askYesNo(std::string_view prompt, std::string_view title) override;

private:
    ui::MessageBoxes& m_boxes;
};

} // namespace zuv::direction
