#pragma once

#include <optional>

#include "games/park/field/field.h"

// What creatures do to one another: knocks, collisions, bites and blasts.

namespace tufflo::park {

struct Knock {
    Cell range;  ///< it lands up to so many columns and rows away, by chance
    int damage = 0;
    Millis time = 1000ms;
    bool rehit = false;     ///< one that is already stunned shows and sounds the hit anew
    bool ontoCell = false;  ///< else it flies only a part of the way, and lands anywhere
};

/// The time of a knock: so many beats of 150 ms, by chance.
Millis knockTime(Random& random, int fewestBeats, int mostBeats);

/// Stuns and damages a creature, and sends it flying in place of the step that it was taking.
void objKnock(Field& field, Creature& creature, const Knock& knock = {});

enum class Collision {
    colipass,  ///< the actor rams the other aside
    coliflwr,  ///< the actor walks into the parade, where the other follows
    coliall,   ///< both bounce apart
    colieat,   ///< the actor eats the other
};

/// Answers whether the two have met in that way.
bool objCollide(Field& field, Creature& actor, Creature& other, Collision collision);

/// A collision with what is in front of the actor.
struct Forward {
    enum class Effect { stop, hitTarget, hitSelf, hitBoth };

    std::optional<Direction> direction;
    Effect effect = Effect::stop;
    int reach = 1;
    Cell range{1, 1};  ///< of the knocks
    int damage = 0;
};
bool objCollide(Field& field, Creature& actor, Creature& other, const Forward& forward);

/// A wolf on a sheep's cell sets it off if it is a bomb, and else bites it if it can.
void wolfMeetsSheep(Field& field, Creature& wolf, Creature& sheep);
/// The same for every sheep of the flock.
void wolfMeetsSheep(Field& field, Creature& wolf);

void objExplode(Field& field, const Explosion& explosion);
/// Explodes a bomb sheep where it stands, and marks it for removal.
void setOffBomb(Field& field, Creature& bomb);
/// Knocks all in a roster who stand in a blast, by default with its damage, and counts the blasts down.
void applyExplosions(Field& field, const Roster& roster, std::optional<int> damage = {});

}  // namespace tufflo::park
