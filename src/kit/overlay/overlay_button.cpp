/*
 * Builds the overlay's buttons from a look and wires press, cancel and release so that the action
 * runs on release alone. A link button is the same button, with an action that hands its link to
 * the kit.
 */
#include "kit/overlay/overlay_button.h"

#include <utility>

#include "kit/button_effects.h"

namespace tufflo {

Button& addOverlayButton(Kit& kit, Group& parent, const ButtonLook& look, std::function<void()> action) {
    auto& button = parent.addAt<Button>(look.place, kit.sheets.cut(look.frame));
    button.setScale(look.scale);

    // The effects play on the face, which always springs back to full size: quick taps cannot leave it small.
    Image& face = button.face();
    const auto sink = [&face, tag = look.tag] {
        if (tag == ButtonTag::press) buttonFX(face, ButtonEffect::press);
        if (tag == ButtonTag::elastic) buttonFX(face, ButtonEffect::elasticConst);
    };
    const auto rise = [&face, tag = look.tag] {
        if (tag == ButtonTag::press) buttonFX(face, ButtonEffect::release);
    };
    button.onPress = sink;
    button.onCancel = rise;
    // Click and release effect come before the action, so they start whatever the action goes on
    // to do with the panel or scene.
    button.onRelease = [&kit, rise, action = std::move(action)] {
        kit.click();
        rise();
        action();
    };
    return button;
}

Button& addLinkButton(Kit& kit, Group& parent, const ButtonLook& look, const std::string& link) {
    // The action keeps its own copy of the link, so a later change to the caller's string does not
    // reach the button.
    return addOverlayButton(kit, parent, look, [&kit, link] { kit.openLink(link); });
}

}  // namespace tufflo
