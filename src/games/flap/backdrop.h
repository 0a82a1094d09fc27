#pragma once

#include <vector>

#include "engine/display/image.h"
#include "kit/kit.h"

namespace tufflo::flap {

/// A world's sky, and its rows of scenery that scroll at their own speeds behind and in front of the game.
class Backdrop : public Group {
public:
    Backdrop(Stage& stage, Kit& kit, int world, float gameSpeed);

    /// Where the game's objects go.
    Group& middle() { return middle_; }

    /// Stops the rows, as a pause of the game does too.
    bool paused = false;

private:
    /// Two copies of one strip, side by side.
    struct Row {
        Image* lead;
        Image* trail;
        float speed;
    };

    Row addRow(const Region& strip, const BgLayer& layer, float gameSpeed);
    void scroll(Row& row) const;

    Group& middle_ = add<Group>();
    std::vector<Row> rows_;
};

/// The current world behind a scene. Its ground moves `gameSpeed` units a frame; menus drift at the default.
inline Backdrop& newZGBG(Kit& kit, Group& view, float gameSpeed = 1) {
    return view.add<Backdrop>(kit, kit.settings.bgwld, gameSpeed);
}

}  // namespace tufflo::flap
