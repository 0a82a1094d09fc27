#pragma once

#include "engine/scene/scene.h"

namespace tufflo {

class Kit;

/// The step between a game scene and its fresh self: it ends the pause and goes on to `gpscene`.
class RelayScene : public Scene {
public:
    static constexpr const char* kName = "_cls.lvldr";

    RelayScene(Stage& stage, Kit& kit);
};

}  // namespace tufflo
