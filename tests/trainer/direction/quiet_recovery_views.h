// What the recovery steps paint and tell, for tests that look only at the
// tables: nothing is painted and nothing is shown.
#pragma once

#include "condition_gate.h"
#include "recovery_state.h"

#include <optional>
#include <string_view>

namespace zuv::direction::test {

class NoPainter final : public RecoveryLabelPainter {
public:
    void paintRecoveryLabel(int, std::optional<PaletteColour>) override {}
};

class NoMessages final : public ConditionMessages {
public:
    void show(std::string_view) override {}
};

} // namespace zuv::direction::test
