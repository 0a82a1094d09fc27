#pragma once

#include <functional>

#include "kit/overlay/overlay_button.h"

namespace tufflo {

/// The board that slides in on a pause: from the left, or from the top of a portrait screen.
class SideMenu : public Group {
public:
    SideMenu(Stage& stage, Kit& kit);

    /// Adds an upright button after the others, and spaces them all evenly.
    Button& addButton(const SheetFrame& frame, float scale, std::function<void()> action);

    void slideIn() { slideTo(shownAt_); }
    void slideOut() { slideTo(hiddenAt_); }

    Text& levelText() { return levelText_; }

private:
    void slideTo(Vec2 place);

    Kit& kit_;
    Vec2 hiddenAt_;
    Vec2 shownAt_;
    Group& buttons_;
    Text& levelText_;
    Subscription slide_;
};

}  // namespace tufflo
