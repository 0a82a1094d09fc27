#pragma once

#include "games/prototypes/test_beds/older_scene.h"

// Three scenes in which something falls on the ground.

namespace tufflo::prototypes {

/// A crate, on level grass.
class CrateDropScene : public OlderScene {
public:
    CrateDropScene(Stage& stage, TestBeds& beds);
};

/// A square of grass, on the very edge of the ground. A button leads on to the turning scene.
class GrassDropScene : public OlderScene {
public:
    GrassDropScene(Stage& stage, TestBeds& beds);
};

/// A crate, on the hill of a landscape that cannot be seen. There is also a disc to drag about.
class HillDropScene : public OlderScene {
public:
    HillDropScene(Stage& stage, TestBeds& beds);

private:
    void addDisc();
    void addLandscape();
};

}  // namespace tufflo::prototypes
