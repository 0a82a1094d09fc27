/*
 * Starts an app with its ads off, defines one nearly empty scene in its engine and goes there, so
 * that a test begins with the overlay on an otherwise bare scene.
 */
#pragma once

#include <string>

#include "support/driver.h"

namespace tufflo::test {

/// A running app without ads, on a game scene that holds nothing but the overlay.
class BlankGame : public Driver {
public:
    explicit BlankGame(BuildSwitches switches = {}, RigOptions options = {})
        : Driver(withoutAds(std::move(switches)), std::move(options)) {
        engine().scenes.define(kName, [this](Stage& stage) {
            // Counts each build of the scene, so the visit that the constructor makes is already
            // in the number.
            ++timesBuilt;
            auto scene = std::make_unique<Scene>(stage);
            kit().settings.gpscene = kName;
            kit().settings.playing = true;
            kit().overlay.newUI(*scene);
            return scene;
        });
        gotoScene(kName);
    }

    Scene& view() { return scene<Scene>(); }
    Settings& settings() { return kit().settings; }

    int timesBuilt = 0;

private:
    static constexpr const char* kName = "blank game";

    static BuildSwitches withoutAds(BuildSwitches switches) {
        switches.ADS_ON = false;
        return switches;
    }
};

}  // namespace tufflo::test
