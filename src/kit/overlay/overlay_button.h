#pragma once

#include <functional>

#include "engine/widgets/button.h"
#include "kit/kit.h"

namespace tufflo {

/// How one of the overlay's buttons answers a finger.
enum class ButtonTag { press, elastic, still };

struct ButtonLook {
    SheetFrame frame;
    Vec2 place;
    float scale = 1;
    ButtonTag tag = ButtonTag::elastic;
};

/// Unlike a sheet button, it clicks on release, and sliding off cancels the press.
Button& addOverlayButton(Kit& kit, Group& parent, const ButtonLook& look, std::function<void()> action);

/// One that opens a link.
Button& addLinkButton(Kit& kit, Group& parent, const ButtonLook& look, const std::string& link);

}  // namespace tufflo
