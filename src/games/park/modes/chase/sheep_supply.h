#pragma once

#include <vector>

#include "games/park/field/field.h"
#include "games/park/modes/chase/chase_rule.h"

namespace tufflo::park {

/// Sends sheep of one breed and look into the chase, whenever its time is up and the level has room for more.
class SheepSupply {
public:
    SheepSupply(Field& field, const Breed& breed, SheepLook look);

    /// Once a frame.
    void tick();

private:
    bool hasRoom() const;
    void send();

    Field& field_;
    const Breed& breed_;
    SheepLook look_;
    std::vector<Cell> entries_;
    int cntRespawn_ = 0;  ///< frames since the last attempt
};

}  // namespace tufflo::park
