#pragma once

#include "art/cast/face.h"
#include "frames/park_sprites.h"

// How a four-legged creature holds itself. Sheep and wolves act from the same poses, and whatever rides on a
// sheep moves with it by them.

namespace tufflo::art {

/// Angles of a pair of legs, in degrees forwards from straight down.
struct Stride {
    double near = 0;
    double far = 0;
};

/// Lengths are those of a sheep. The default stands still and smiles.
struct Pose {
    double lift = 0;    ///< Of the body; below 0 it sinks onto its legs.
    double pitch = 0;   ///< Of the body, in degrees; positive is nose down.
    double squash = 1;  ///< The height of the body, as a share of its usual one.
    Stride fore{};
    Stride hind{};
    double stoop = 0;     ///< How far the head is lowered: 1 is down to the grass.
    double headTilt = 0;  ///< In degrees.
    double perk = 0;      ///< Of ears and tail: -1 droops, 1 flies up.
    Face face{};
    Sign sign = Sign::none;

    bool lying() const { return lift <= -3; }
    /// Takes the creature at rest to this pose. Seen from the front or from behind, it waddles.
    Transform body(SpriteView view, double ground) const;
};

/// `step` counts the frames of the action from 0.
Pose poseOf(SpriteAction action, int step = 0);
/// The pose of the sheep under a rider or a rocket pack that is doing this: it walks on while they hurry.
Pose mountPose(SpriteAction action, int step = 0);

}  // namespace tufflo::art
