#pragma once

#include "games/park/modes/rescue/monkey_crew.h"
#include "games/park/modes/rescue/spawner.h"

namespace tufflo::park {

/// The wave clock, and what each type of wave brings.
class Waves {
public:
    Waves(Field& field, Spawner& spawner, MonkeyCrew& crew)
        : field_(field), random_(field.random), spawner_(spawner), crew_(crew) {}

    int curWave = 0;
    int cntWave = RescueRule::firstWaveAfter;  ///< frames until the next
    /// The one that came last.
    const Wave& wave() const { return wave_; }

    /// One frame. Waves come by time alone, whatever is left on the pasture.
    void tick();

private:
    /// A number for each level of a wave, and the most that chance adds to it; chance adds at least 1.
    struct Count {
        int base;
        int extra = 0;
    };
    using Counts = std::array<Count, 3>;

    void startWave();
    void send(WaveType type);
    void sendWolves();
    void sendSheep();
    void sendMix();
    void sendDisguised();

    int countOf(const Counts& counts);
    void scattered(Spawner::Member member, int count) { spawner_.spawnGroup(wave_, member, count); }
    void inFormation(Spawner::Member member, int count) {
        spawner_.spawnGroup(wave_, member, count, wave_.formation);
    }

    Field& field_;
    Random& random_;
    Spawner& spawner_;
    MonkeyCrew& crew_;
    /// A wave has sent its last group long before the next one is drawn.
    Wave wave_;
};

}  // namespace tufflo::park
