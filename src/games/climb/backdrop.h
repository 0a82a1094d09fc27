#pragma once

#include <array>

#include "kit/kit.h"

namespace tufflo::climb {

/// The jungle behind every scene of the climb game, between two columns that drift downwards.
class Backdrop : public Group {
public:
    /// How fast the columns move behind everything but the game itself, in units a frame.
    static constexpr float kDrift = 0.1f;

    Backdrop(Stage& stage, Kit& kit, float speed);

    /// Holds the columns still, as a pause of the game does.
    bool paused = false;

private:
    void addView(const Sheets& sheets);
    Group& addColumn(const Region& picture, Vec2 place);
    void lower(Group& column, float distance) const;

    std::array<Group*, 2> columns_{};
};

/// It shows the climb game's pictures whichever game is running.
inline Backdrop& newZSclBG(Kit& kit, Group& group, float speed = 0) {
    return group.add<Backdrop>(kit, speed);
}

}  // namespace tufflo::climb
