// The nutrition direction's prompts on the suite's message boxes, for the
// analysis screen: the Yes/No question carries the help file and topic every
// Yes/No box of the analysis offers; information boxes have no title of
// their own.
#pragma once

#include "nutrition_prompts.h"

#include "platform/ui/message_boxes.h"

namespace zuv::nutrition {

class MessageBoxPrompts final : public NutritionPrompts {
public:
    explicit MessageBoxPrompts(ui::MessageBoxes& boxes) : boxes_(boxes) {}

    bool askYesNo(std::string_view prompt, std::string_view title) override;
    void showInformation(std::string_view text) override;

private:
    ui::MessageBoxes& boxes_;
};

} // namespace zuv::nutrition
