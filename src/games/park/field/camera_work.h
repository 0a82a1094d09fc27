#pragma once

#include "games/park/field/field.h"

// The two set pieces of the camera.

namespace tufflo::park {

/// Thirteen seconds round the corners of the map and back to the player.
void cameraTour(Field& field, const Creature& player);
/// What the tour comes to: the camera follows the player, who is asked for the first swipe.
void endCameraTour(Field& field, const Creature& player);

/// The crash that ends a game: a flash, half a second of shaking, and the request for the game's end.
class Crash {
public:
    explicit Crash(Field& field) : field_(field) {}

    /// Call it on every frame while the player is stunned.
    void crashShake();

private:
    void strike();
    void shake();

    Field& field_;
    int shakeTime_ = 0;
    Vec2 restingPlace_;
    Handle<Node> flash_;
};

}  // namespace tufflo::park
