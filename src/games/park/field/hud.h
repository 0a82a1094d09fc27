#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

namespace tufflo {
class Kit;
}

namespace tufflo::park {

/// The texts and icons over the field, and their motions. Its own space is the screen's.
class Hud : public Group {
    Kit& kit_;

public:
    static constexpr int kLives = 3;

    /// The score stands below the clock, also where the clock is hidden. The swipe hint goes into `fx`.
    Hud(Stage& stage, Kit& kit, Group& fx, bool showsClock);

    // The first two hang from their right ends.
    Text& textTime;
    Text& textScore;
    Text& textInd1;  ///< a small indicator that starts hidden, for the mode to place

    /// Keeps the pop-up number and the combo counter above a point.
    void hoverOver(Vec2 player);
    void popUp(std::string_view text);
    void showCombo(int length);
    /// Lets the combo counter shrink away, if it is shown.
    void popCombo();
    /// Flies from above the player to the score. Any number may be on their way.
    void flyBonus(int points, Vec2 player, std::function<void()> onArrival);

    void showStart();
    void dismissStart();
    void showTimeUp(std::string_view text);

    /// Pops the icon of each lost life that has none yet.
    void showLostLives(int count);

private:
    Text& addText(std::string_view text, float size);
    Text& addHiddenText(std::string_view text, float size);

    Text& textPopUp;
    Text& textCombo;
    Text& textTimeUp;
    Text& textStart;
    Image& imgStart;
    std::array<Image*, kLives> failIcons{};
    Subscription popUpShrinking_;
    Subscription comboShrinking_;
    std::array<Subscription, 2> startSliding_;
};

}  // namespace tufflo::park
