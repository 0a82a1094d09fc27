/*
 * Moves the followers by replaying the player's own steps. updateParade() puts the newest step in
 * front of the history, and each follower takes the step as many places back as its place in the
 * line.
 */
#include "games/park/modes/parade/parade.h"

#include "games/park/field/movement.h"

namespace tufflo::park {

void Parade::join(Creature& sheep) {
    sheep.p.isFollowing = Following::follows;
    sheep.p.isHitten = sheep.p.colideAll = false;
    field_.followers.add(sheep);
}

void Parade::updateParade(Cell from, Direction way) {
    history_.push_front({from, way});
    // Entry 0 is the player's own step, hence the one extra: two followers need three entries, and
    // the first of them replays entry 1.
    const int known = std::min<int>(history_.size(), field_.followers.size() + 1);
    history_.resize(known);

    for (int place = 1; place < known; ++place) {
        Creature& follower = field_.followers[place - 1];
        const Step& step = history_[place];
        follower.placeAt(step.from);
        objStep(field_, follower, step.way);
        follower.p.fl = step.from;
    }
}

void Parade::breakUp() {
    field_.followers.keepIf([](Creature& follower) {
        // Returning false for each follower empties the list, so further calls during the same
        // crash do nothing.
        if (follower.p.isFollowing == Following::follows) follower.pause();
        return false;
    });
}

}  // namespace tufflo::park
