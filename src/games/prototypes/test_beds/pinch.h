#pragma once

#include <vector>

#include "games/prototypes/util/track_dot.h"
#include "games/prototypes/util/tracking.h"

namespace tufflo::prototypes {

/// Lets fingers move, turn and scale a node. Each finger that lands on it gets a dot, which this group holds.
/// A dot stays where it is lifted, as a finger that keeps still, so that one mouse can pinch too; a double
/// tap takes it away.
class Pinch : public Group {
public:
    /// Becomes the target's touch handler.
    Pinch(Stage& stage, Node& target);

private:
    void hear(const TrackDot::Event& event);
    /// Notes where the dots now are, and answers by how much their centre has moved.
    Vec2 track(const Group& space);
    void follow(Node& target);

    std::vector<TrackedPoint> dots_;  ///< one for each child, in the space of the target's group
    Vec2 centre_;
};

}  // namespace tufflo::prototypes
