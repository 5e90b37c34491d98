// What a sheet's prescription tells the user: an exercise it could not
// prescribe, and the advice to raise a Floorly load, in message boxes.
#pragma once

#include "platform/ui/message_boxes.h"
#include "trainer/records/training_prescription.h"

namespace zuv::sheets {

class SheetPrescriptionNotices : public training::PrescriptionNotices {
public:
    explicit SheetPrescriptionNotices(ui::MessageBoxes& messages) : messages_(messages) {}

    void rowNotPrescribed(const std::string& exercise, training::NotPrescribedReason reason) override
    {
        messages_.inform(QString::fromStdString(training::notPrescribedMessage(exercise, reason)));
    }
    void raiseLoadAdvised(const std::string&) override
    {
        messages_.inform(QString::fromUtf8(training::kRaiseLoadText.data(), int(training::kRaiseLoadText.size())),
                         QString::fromUtf8(training::kRaiseLoadTitle.data(), int(training::kRaiseLoadTitle.size())));
    }
    void exerciseCount(int) override {}

private:
    ui::MessageBoxes& messages_;
};

} // namespace zuv::sheets
