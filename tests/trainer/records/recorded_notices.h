// A PrescriptionNotices that keeps what it was told, for the tests.
#pragma once

#include "training_prescription.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuv::training::test {

// Each override appends its arguments to the matching public vector in call order. A test can then
// read back every notice, reason and count that the prescription sent.
class RecordedNotices : public PrescriptionNotices {
public:
    void rowNotPrescribed(const std::string& exercise, NotPrescribedReason reason) override
    {
        notPrescribed.emplace_back(exercise, reason);
    }
    void raiseLoadAdvised(const std::string& exercise) override { advised.push_back(exercise); }
    void exerciseCount(int count) override { counts.push_back(count); }

    std::vector<std::pair<std::string, NotPrescribedReason>> notPrescribed;
    std::vector<std::string> advised;
    std::vector<int> counts;
};

} // namespace zuv::training::test
