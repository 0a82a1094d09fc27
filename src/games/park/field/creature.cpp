/*
 * Starts creatures' animations, fades creatures in and keeps add-ons in step with their carriers.
 */
#include "games/park/field/creature.h"

namespace tufflo::park {

void objPlaySeq(Creature& creature, Pose pose, Play how) {
    // Under `ifNew` a paused sequence is left alone if `isStopped` is set, so calling this every
    // frame does not wake a creature held still.
    const bool leftAsItIs = (how == Play::ifNew || how == Play::resume) && creature.sequence() == pose.name &&
                            (creature.isPlaying() || (how == Play::ifNew && creature.p.isStopped));
    if (leftAsItIs) return;

    creature.setSequence(pose.name);
    // Set from `scaleOX` and not from the current scale, so repeated calls do not flip the sprite
    // back.
    creature.scale.x = pose.mirrored ? -creature.p.scaleOX : creature.p.scaleOX;
    if (how != Play::setframe) creature.play();
}

void objFadeIn(Creature& creature) {
    creature.alpha = 0.5;
    creature.tween({.time = 1200ms, .alpha = 1});
}

void objAttach(const Creature& carrier, Creature& addon, const Attach& how) {
    addon.rideOn(carrier, how.offset);
    if (how.mirrorsCarrier) addon.scale.x = carrier.scale.x;
    if (addon.sequence() != carrier.sequence()) addon.setSequence(carrier.sequence());
    if (carrier.isPlaying()) {
        addon.play();
    } else if (how.pausesWithCarrier) {
        addon.pause();
    }
    if (carrier.p.ko) addon.visible = false;
}

}  // namespace tufflo::park
