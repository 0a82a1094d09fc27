#pragma once

#include "frames/theme.h"
#include "games/park/scenes/play_scene.h"
#include "support/driver.h"

namespace tufflo::test {

/// The shapes of the phones that the park is played on: the narrowest, the widest and the tallest.
inline constexpr std::array kPhoneShapes{Vec2{480, 320}, Vec2{568, 320}, Vec2{480, 360}};

/// A park game without advertising, at its tutorial card.
class ParkGame : public Driver {
public:
    explicit ParkGame(BuildSwitches switches = {}, RigOptions options = {})
        : Driver(withoutAds(std::move(switches)), std::move(options)) {
        gotoScene(kit().settings.scngp);
    }

    park::Field& field() { return scene<park::PlayScene>().field(); }
    park::GameState& state() { return field().state; }
    /// The mode being played, which must be a `T`.
    template <class T>
    T& mode() {
        return dynamic_cast<T&>(scene<park::PlayScene>().mode());
    }

    void closeTutorial() {
        tapButton(ThemeButton::play);
        step(2);
    }

private:
    static BuildSwitches withoutAds(BuildSwitches switches) {
        switches.ADS_ON = false;
        return switches;
    }
};

}  // namespace tufflo::test
