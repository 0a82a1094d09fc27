#pragma once

#include <optional>

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/time/millis.h"
#include "games/park/field/direction.h"

namespace tufflo::park {

class Creature;

enum class CharacterType { none, sheep, playerSheep, wolf, bunnyrider, rocketpack };

/// A creature's place in a parade. Players, wolves, monkeys and add-ons never join one.
enum class Following { never, free, follows };

/// What the rules know about one creature. Counters and cooldowns are in frames.
struct GameObjectRecord {
    CharacterType characterType = CharacterType::none;
    int pattern = 1;    ///< its look: a SheepLook, a WolfLook, or the number of an add-on
    float scaleOX = 1;  ///< its scale when it faces right
    float scaleOY = 1;
    Direction dirFacing = Direction::right;
    Millis mvspd{};               ///< the time of one step, so smaller is faster
    std::optional<Cell> epldrng;  ///< how far its blast reaches; only a bomb sheep has one
    Handle<Creature> attachment;  ///< the add-on that it carries

    int hp = 1;               ///< hit points
    bool ko = false;          ///< knocked out
    bool isHitten = false;    ///< stunned: it neither steps nor bites
    int cntHit = 0;           ///< how long it has been stunned
    int cdHit = 180;          ///< how long a stun lasts at least
    bool colideAll = false;   ///< flying back from a collision
    bool isEaten = false;     ///< a wolf has bitten it
    int cntEating = 0;        ///< what is left of a pause to eat
    bool isRemoving = false;  ///< its mode is to take it out of its list and fade it out
    bool isScored = false;    ///< already counted, for the score or for a lost life
    bool isStopped = false;   ///< a step was refused; its mode clears this
    bool isMoved = false;     ///< its last step went onto bare ground
    bool isFleeing = false;   ///< running from a wolf

    Following isFollowing = Following::free;
    Cell fl;  ///< the cell that a follower stood on before its last step

    int moveStep = 0;  ///< wandering steps left before it sleeps
    int cntMove = 0;   ///< until its next wandering step
    int cdMove = 60;   ///< between two wandering steps

    bool isHiding = false;  ///< in grass
    bool isHidden = false;  ///< and there long enough not to be seen
    int cntHide = 0;        ///< how long it has been in grass
    int cdHide = 30;        ///< how long it takes to hide

    int cntCmd = 0;   ///< since it last read a command tile
    int cdCmd = 120;  ///< between two command tiles

    /// Whether it has a SheepLook or a WolfLook.
    bool looks(auto look) const { return pattern == static_cast<int>(look); }
};

/// One frame of a record: it is knocked out, or recovers from a stun, or goes on eating.
void objUpdate(GameObjectRecord& p, Random& random);

}  // namespace tufflo::park
