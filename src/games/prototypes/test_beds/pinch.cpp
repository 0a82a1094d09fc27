/*
 * Turns the movements of several dots into a move, a turn and a scaling of one node. `track`
 * measures the dots, and `follow` applies what has changed since the last measuring.
 */
#include "games/prototypes/test_beds/pinch.h"

#include <utility>

#include "games/prototypes/util/geometry.h"

namespace tufflo::prototypes {

Pinch::Pinch(Stage& stage, Node& target) : Group(stage) {
    target.onTouch = [self = Handle(*this), &target](const Touch& touch) {
        if (!self || touch.phase != Touch::Phase::began) return false;
        newTrackDot(*self, target, touch).onForward = [self](const TrackDot::Event& event) {
            self->hear(event);
        };
        // The answer is dropped: a new dot shifts the centre, and without this measuring the next
        // move would carry the target along by that shift. The same holds when a dot is removed.
        self->track(*target.parent());
        return true;
    };
}

void Pinch::hear(const TrackDot::Event& event) {
    if (event.doubleTap) {
        event.dot.remove();
        track(*event.parent.parent());
    } else if (event.touch.phase == Touch::Phase::moved) {
        follow(event.parent);
    }
}

Vec2 Pinch::track(const Group& space) {
    dots_.resize(children().size());
    for (auto dot = dots_.begin(); const auto& child : children()) {
        (dot++)->position = space.fromScreen(child->toScreen());
    }
    const Vec2 before = std::exchange(centre_, calcAvgCentre(dots_));
    updateTracking(centre_, dots_);
    return centre_ - before;
}

void Pinch::follow(Node& target) {
    target.position += track(*target.parent());
    const float turn = calcAverageRotation(dots_);
    const float growth = calcAverageScaling(dots_);
    // A lone dot lies on the centre, as do two that meet, and says nothing of size or angle.
    if (dots_.size() < 2 || growth == 0) return;

    // The target's own origin moves away from the centre too. With growth 2, centre (100, 100) and
    // target (110, 100), `mix` gives (120, 100), which is then turned about the centre.
    target.position = rotateAboutPoint(mix(centre_, target.position, growth), centre_, turn);
    target.rotation += turn;
    target.scale = target.scale * growth;
}

}  // namespace tufflo::prototypes
