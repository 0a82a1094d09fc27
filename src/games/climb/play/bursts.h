#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/particles/emitter.h"
#include "games/climb/play/choices.h"
#include "kit/sheets.h"

namespace tufflo::climb {

/// What flies from a tile when it is touched, in the style of that tile. Places are on the screen.
class Bursts : public Group {
public:
    Bursts(Stage& stage, const Sheets& sheets, const Choices& choices);

    void fromTappedTile(Vec2 place) { burst(tapped_, 8, place); }
    void fromBrokenTile(Vec2 place) { burst(broken_, 32, place); }

private:
    void burst(const std::string& type, int count, Vec2 place);

    ParticleSystem particles_;
    std::string tapped_;
    std::string broken_;
    Emitter& emitter_;
};

}  // namespace tufflo::climb
