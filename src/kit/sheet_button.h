#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/display/sprite.h"
#include "frames/sheet_frame.h"

namespace tufflo {

class Kit;

/// A picture that is a button. It presses on touch and acts once, on release; sliding off counts as a
/// release. With several pictures it shows the one chosen by `setFrame`.
class SheetButton : public Sprite {
public:
    using Action = std::function<void()>;

    /// `click` sounds a press; a button without one has no effects either.
    SheetButton(Stage& stage, std::vector<Region> pictures, Action click);

    /// Without this a press is silent and cannot be seen.
    Action touchBegan;
    Action touchEnded;

    bool focused() const { return focused_; }

private:
    bool handle(const Touch& touch);
    void press(const Touch& touch);
    void letGo(const Touch& touch);

    Action click_;
    bool focused_ = false;
    int finger_ = 0;
    bool sunk_ = false;  ///< shows the press effect
};

/// A still picture of a frame.
Image& genImageKBL(Kit& kit, Group& parent, const SheetFrame& frame, Vec2 place = {});
/// A sprite whose one sequence, "frm", is for the caller to choose from.
Sprite& genImageKBL(Kit& kit, Group& parent, const FrameRun& frames, Vec2 place = {});

/// A button that clicks and sinks when pressed. Without an action it does neither, but still takes the touch.
SheetButton& genButtonKBL(Kit& kit, Group& parent, const SheetFrame& frame, Vec2 place,
                          SheetButton::Action touchEnded = {});
/// The same with several pictures, such as `kit.sheets.cut(run)`.
SheetButton& genButtonKBL(Kit& kit, Group& parent, std::vector<Region> pictures, Vec2 place,
                          SheetButton::Action touchEnded = {});

/// A whole image file as a button, without click or effects.
SheetButton& newSimpleButton(Group& parent, std::string_view fileName, Vec2 size);

}  // namespace tufflo
