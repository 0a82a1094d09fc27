#pragma once

#include <memory>
#include <string_view>

#include "games/park/modes/mode.h"

namespace tufflo::park {

struct ModeEntry {
    std::string_view code;
    const FieldRules& rules;
    std::unique_ptr<Mode> (*setUp)(Field& field);
};

/// Throws a Fault for a code that is no park mode.
const ModeEntry& modeEntry(std::string_view code);

}  // namespace tufflo::park
