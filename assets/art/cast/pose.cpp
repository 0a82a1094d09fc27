/*
 * Holds the key poses of four-legged creatures in one table per action and looks them up by step.
 * A pose is plain data; its body transform turns lift, pitch and squash into a single movement
 * that can be applied to the creature and to whatever it carries.
 */
#include "art/cast/pose.h"

#include <array>

namespace tufflo::art {

namespace {

// clang-format off
constexpr std::array kWalk{
    Pose{.pitch = 2, .squash = 0.97, .fore{32, -26}, .hind{-30, 24}, .headTilt = 3, .perk = -0.3},
    Pose{.lift = 1.6, .squash = 1.02, .fore{-6, 12}, .hind{8, -10}, .headTilt = -1, .perk = 0.5},
    Pose{.lift = 0.4, .pitch = -2.5, .fore{-26, 32}, .hind{26, -30}, .headTilt = -3, .perk = 0.1},
};
// The head goes down to 0.15, then 1, then 0.55, while the mouth changes from a grin to munching.
constexpr std::array kEat{
    Pose{.fore{6, 0}, .stoop = 0.15, .headTilt = -6, .perk = 0.6, .face{Eyes::open, Mouth::grin}},
    Pose{.lift = -1, .pitch = 7, .fore{18, 10}, .hind{-8, 0}, .stoop = 1, .headTilt = 10, .perk = 0.9,
         .face{Eyes::squeezed, Mouth::munch}},
    Pose{.pitch = 3, .fore{10, 4}, .stoop = 0.55, .headTilt = -4, .perk = -0.2, .face{Eyes::happy, Mouth::munch}},
};
// The second step sinks to a lift of -3, which is just enough to count as lying.
constexpr std::array kHit{
    Pose{.lift = -0.5, .pitch = -7, .fore{50, 30}, .hind{30, 12}, .stoop = 0.2, .headTilt = -10, .perk = 1,
         .face{Eyes::squeezed, Mouth::gasp}, .sign = Sign::stars},
    Pose{.lift = -3, .pitch = 2, .squash = 0.9, .fore{72, 80}, .hind{-72, -60}, .stoop = 0.45, .headTilt = 9,
         .perk = -1, .face{Eyes::dizzy, Mouth::wobble}, .sign = Sign::moreStars},
};
// The change of squash between 0.9 and 0.98 makes the sleeper breathe, and the mouth and the snore
// change with it.
constexpr std::array kSleep{
    Pose{.lift = -4, .squash = 0.9, .fore{84, 88}, .hind{80, 80}, .stoop = 0.5, .headTilt = 7, .perk = -0.9,
         .face{Eyes::shut, Mouth::smile}, .sign = Sign::snore},
    Pose{.lift = -4, .squash = 0.98, .fore{84, 88}, .hind{80, 80}, .stoop = 0.42, .headTilt = 3, .perk = -0.6,
         .face{Eyes::shut, Mouth::gasp}, .sign = Sign::deepSnore},
};
constexpr Pose kLeap{.lift = 2.6, .pitch = -8, .fore{72, 52}, .hind{-58, -38}, .perk = -0.6,
                     .face{Eyes::happy, Mouth::grin}};
constexpr Pose kFall{.lift = 2, .pitch = 8, .fore{48, 24}, .hind{-48, -72}, .headTilt = -6, .perk = 1,
                     .face{Eyes::wide, Mouth::gasp}, .sign = Sign::sweat};
// clang-format on

}  // namespace

Transform Pose::body(SpriteView view, double ground) const {
    // From the front or behind, the pitch is replaced by a sideways roll taken from the forelegs.
    // Walking gives about 4.1, -1.3 and -4.1 degrees over its three steps.
    const double turn = view == SpriteView::side ? pitch : (fore.near - fore.far) * 0.07;
    // A flattened body widens a little: a squash of 0.9 gives a width of 1.03.
    const double spread = 1 + (1 - squash) * 0.3;
    return Transform::move({0, -lift}) * Transform::rotate(turn, {0, ground / 3}) *
           Transform::move({0, ground * 0.7}) * Transform::scale(spread, squash) *
           Transform::move({0, -ground * 0.7});
}

Pose poseOf(SpriteAction action, int step) {
    switch (action) {
        case SpriteAction::walk: return kWalk.at(step);
        case SpriteAction::eat: return kEat.at(step);
        case SpriteAction::hit: return kHit.at(step);
        case SpriteAction::sleep: return kSleep.at(step);
        // A jump has no table: step 0 leaps, and any other step already falls.
        case SpriteAction::jump: return step == 0 ? kLeap : kFall;
        case SpriteAction::fall: return kFall;
    }
    // Actions without a case, such as hurry, get the default pose.
    return {};
}

Pose mountPose(SpriteAction action, int step) {
    // The step is passed on unchanged, so a hurry may use only the three steps of the walk.
    return poseOf(action == SpriteAction::hurry ? SpriteAction::walk : action, step);
}

}  // namespace tufflo::art
