/*
 * Makes pictures into buttons that follow one finger from press to release. A touch enters through
 * onTouch, and handle passes it to press when it begins and to letGo when it is lifted or leaves
 * the picture. In between, the button holds the touch focus and remembers the finger. The gen
 * functions cut the pictures from the kit's sheets and wire up the click.
 */
#include "kit/sheet_button.h"

#include <utility>

#include "engine/render/picture_library.h"
#include "kit/button_effects.h"
#include "kit/kit.h"

namespace tufflo {
namespace {

Sequence choiceOf(std::vector<Region> pictures) {
    return {.name = "frm", .frames = std::move(pictures)};
}

}  // namespace

SheetButton::SheetButton(Stage& stage, std::vector<Region> pictures, Action click)
    : Sprite(stage, choiceOf(std::move(pictures))), click_(std::move(click)) {
    onTouch = [this](const Touch& touch) { return handle(touch); };
}

bool SheetButton::handle(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        // A second finger on a held button must not make it act twice.
        if (!focused_) press(touch);
        return true;
    }
    // Other fingers, and touches that began elsewhere, are left for whatever else wants them.
    if (!focused_ || touch.finger != finger_) return false;
    if (touch.lifted() || !screenBounds().contains(touch.position)) letGo(touch);
    return true;
}

void SheetButton::press(const Touch& touch) {
    stage().touches().setFocus(touch, *this);
    focused_ = true;
    finger_ = touch.finger;
    // The focus is taken even without touchBegan, so touchEnded still runs on release.
    if (!touchBegan) return;
    touchBegan();
    if (!click_) return;
    sunk_ = true;
    buttonFX(*this, ButtonEffect::press);
    click_();
}

void SheetButton::letGo(const Touch& touch) {
    stage().touches().releaseFocus(touch);
    focused_ = false;
    // A cancelled touch does not act, but the press effect is still undone below.
    if (touchEnded && touch.phase != Touch::Phase::cancelled) touchEnded();
    // Only a press that sank the button is undone, and only once.
    if (std::exchange(sunk_, false)) buttonFX(*this, ButtonEffect::release);
}

Image& genImageKBL(Kit& kit, Group& parent, const SheetFrame& frame, Vec2 place) {
    return parent.addAt<Image>(place, kit.sheets.cut(frame));
}

Sprite& genImageKBL(Kit& kit, Group& parent, const FrameRun& frames, Vec2 place) {
    return parent.addAt<Sprite>(place, choiceOf(kit.sheets.cut(frames)));
}

SheetButton& genButtonKBL(Kit& kit, Group& parent, const SheetFrame& frame, Vec2 place,
                          SheetButton::Action touchEnded) {
    return genButtonKBL(kit, parent, std::vector{kit.sheets.cut(frame)}, place, std::move(touchEnded));
}

SheetButton& genButtonKBL(Kit& kit, Group& parent, std::vector<Region> pictures, Vec2 place,
                          SheetButton::Action touchEnded) {
    auto& button = parent.addAt<SheetButton>(place, std::move(pictures), [&kit] { kit.click(); });
    // An empty function is enough: press checks only that touchBegan is set before it clicks and
    // sinks. This must come before touchEnded is moved away.
    if (touchEnded) button.touchBegan = [] {};
    button.touchEnded = std::move(touchEnded);
    return button;
}

SheetButton& newSimpleButton(Group& parent, std::string_view fileName, Vec2 size) {
    const Region& picture = parent.stage().pictures().load(fileName).whole();
    // Without a click, press stops after touchBegan, so a caller may set that and still get no
    // effects.
    auto& button = parent.add<SheetButton>(std::vector{picture}, nullptr);
    button.setSize(size);
    return button;
}

}  // namespace tufflo
