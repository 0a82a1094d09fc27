#pragma once

#include <algorithm>
#include <array>

#include "engine/time/millis.h"
#include "frames/park_sprites.h"

namespace tufflo::park {

/// The numbers of the rescue game. Counts are in frames, and a speed is the time of one step.
struct RescueRule {
    static constexpr int Fails = 3;
    /// A creature left of this column has crossed the pasture.
    static constexpr int SaveLineL = 2;
    /// From this column on, which is barely in sight, a sheep flees instead of being eaten.
    static constexpr int SaveLineR(bool wideScreen) { return wideScreen ? 20 : 17; }

    static constexpr int firstLane = 4;
    static constexpr int lastLane = 11;

    static constexpr int firstWaveAfter = 100;
    // The next wave comes after `cdWave`, and up to `rcdrWave` times `cdrWave` more.
    static constexpr int cdWave = 360;
    static constexpr int cdrWave = 30;
    static constexpr int rcdrWave = 5;

    static constexpr Millis SheepSpeed = 300ms;
    static constexpr Millis SpeedWaveIncreaseRatio = 4ms;
    static constexpr Millis SpeedCap = 180ms;
    /// Each creature is up to ten times this share faster than its kind.
    static constexpr double SpeedVariation = 0.02;

    static constexpr Millis sheepSpeedOf(int wave) {
        return std::max(SheepSpeed - SpeedWaveIncreaseRatio * wave, SpeedCap);
    }

    /// A wolf's step time as a share of a sheep's. Those in fleeces walk as the plain ones do.
    static constexpr double SpeedRatioWolf(WolfLook look) {
        constexpr std::array kRatios{0.8, 0.45, 1.0, 1.2};
        return look <= WolfLook::boss ? kRatios[static_cast<std::size_t>(look) - 1] : kRatios[0];
    }
};

}  // namespace tufflo::park
