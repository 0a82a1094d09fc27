/*
 * Ages a record by one frame; lack of hit points outranks a stun, and a stun holds up the eating
 * pause.
 */
#include "games/park/field/game_object_record.h"

namespace tufflo::park {

void objUpdate(GameObjectRecord& p, Random& random) {
    constexpr int kRecoveryChance = 30;
    if (p.hp <= 0) {
        if (!p.ko) p.ko = p.isRemoving = true;
    } else if (p.isHitten) {
        // The chance is drawn only once `cntHit` has reached `cdHit`.
        if (++p.cntHit >= p.cdHit && random.oneIn(kRecoveryChance)) {
            p.cntHit = 0;
            p.isHitten = false;
        }
    } else if (p.cntEating > 0) {
        --p.cntEating;
    }
}

}  // namespace tufflo::park
