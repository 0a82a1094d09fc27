#pragma once

#include <string_view>

#include "engine/core/signal.h"

namespace tufflo {

struct Key {
    enum class Phase { down, up };

    Phase phase;
    std::string_view name;  ///< lower case: "s", "backspace", "return", "escape"
};

/// Keys as they go down and up, and the text that they type.
struct Keyboard {
    Signal<const Key&> onKey;
    Signal<std::string_view> onText;  ///< UTF-8
};

}  // namespace tufflo
