#pragma once

#include "engine/tilemap/map_sprite.h"
#include "games/park/field/game_object_record.h"
#include "games/park/field/poses.h"

namespace tufflo::park {

/// A sheep, a wolf, a monkey, an add-on or a cloud: a sprite on the map, and its record.
class Creature : public MapSprite {
public:
    using MapSprite::MapSprite;

    GameObjectRecord p;
};

enum class Play {
    ifNew,     ///< starts a sequence that is not the one shown, or one that is paused unless it `isStopped`
    resume,    ///< also restarts a paused one whatever stopped it
    force,     ///< always starts it anew
    setframe,  ///< shows its first frame, paused
};

void objPlaySeq(Creature& creature, Pose pose, Play how = Play::ifNew);

/// Rises from half opacity; until it is whole, nothing can eat it.
void objFadeIn(Creature& creature);

/// How an add-on goes along with its carrier.
struct Attach {
    Vec2 offset;
    bool pausesWithCarrier = true;
    bool mirrorsCarrier = false;
};

/// Keeps an add-on on its carrier and in step with its animation. Call it on every frame.
void objAttach(const Creature& carrier, Creature& addon, const Attach& how = {});

}  // namespace tufflo::park
