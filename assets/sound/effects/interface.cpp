/*
 * Makes the short sounds of menus, clocks, pages and dice. Most are one or two struck or blown
 * notes cut to length by an envelope, and the longer ones repeat a small sound at set or random
 * times. Some are placed in a room at the end, after their parts are mixed, so that the parts
 * share one echo.
 */
#include "sound/effects/interface.h"

#include <array>

#include "sound/effects/motion.h"
#include "sound/music/instruments.h"
#include "sound/synth/pitch.h"
#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"

namespace tufflo::sound {
namespace {

constexpr double kSampleSeconds = 0.2;

Sound bouncingDie(double pitch, double firstGap) {
    constexpr int kBounces = 8;
    Sound sound;
    double time = 0;
    double energy = 1;
    // Energy sets both the loudness and the wait for the next bounce, so the knocks grow fainter
    // and closer together. With a first gap of 0.12 seconds the waits are 0.12, 0.094, 0.073 and
    // so on, and the eighth knock falls at about 0.45.
    for (int bounce = 0; bounce < kBounces; ++bounce) {
        const double face = 1 + 0.09 * (bounce % 3);
        sound.add(woodBlock(pitch * face, 0.05) + burst(600, 2, 0.05, bounce).peaking(0.5), time, energy);
        time += firstGap * energy;
        energy *= 0.78;
    }
    return sound;
}

}  // namespace

Sound woodClick() {
    return woodBlock(880, 0.07) + blip(420, 760, 0.08).peaking(0.7);
}

Sound bambooClick() {
    return struck(640, {{1, 1, 0.11}, {3.02, 0.45, 0.06}, {5.1, 0.15, 0.03}}) +
           burst(2400, 2, 0.015).peaking(0.3);
}

Sound ukuleleSample() {
    return (ukulele(hertz("C5"), kSampleSeconds) + ukulele(hertz("G5"), kSampleSeconds))
        .shaped(sustain(0.003, 0.12, kSampleSeconds));
}

Sound marimbaSample() {
    return marimba(hertz("G5"), kSampleSeconds).shaped(sustain(0.002, 0.12, kSampleSeconds));
}

Sound countdownPip() {
    constexpr double kSeconds = 0.18;
    return inRoom(kSmallRoom,
                  tone(kSeconds, hertz("A5"), {1, 0.1, 0.18}).shaped(sustain(0.005, 0.11, kSeconds)));
}

Sound alarmBell() {
    constexpr int kStrokes = 16;
    const std::array bells{bell(hertz("E6"), 0.9), bell(hertz("G6"), 0.9)};
    Sound sound;
    // Strokes come faster than a bell dies away, so the rings pile up. The last stroke is at 0.705
    // seconds.
    for (int stroke = 0; stroke < kStrokes; ++stroke) sound.add(bells.at(stroke % 2), 0.047 * stroke);
    return inRoom(kSmallRoom, sound);
}

Sound buzzer() {
    const auto buzz = [](double seconds, double pitch) {
        // Two waves 6 percent apart beat against each other, about 10 times a second at 165, which
        // makes the tone harsh.
        return (sawtooth(seconds, pitch) + sawtooth(seconds, 1.06 * pitch))
            .lowPass(1600)
            .shaped(sustain(0.008, 0.04, seconds));
    };
    return buzz(0.12, 165) + buzz(0.28, 139).after(0.15);
}

Sound noticeChime() {
    return inRoom(kHall, musicBox(hertz("E6"), 0.2) + musicBox(hertz("C6"), 0.2).after(0.16));
}

Sound pageFlip(int take) {
    const double seconds = std::array{0.13, 0.18}.at(take);
    const double pitch = std::array{3400., 2700.}.at(take);
    const Sound rustle = crackle(12, seconds, pitch, take).shaped(swell(0.03, seconds));
    return whoosh(seconds, 900, pitch).peaking(0.7) + rustle.peaking(0.5) +
           burst(pitch / 3, 1, 0.05).after(0.7 * seconds);
}

Sound pageRiffle() {
    // The remainder keeps the take within the two that pageFlip has.
    return scatter(9, 0.5, 0, [](Random& random) { return pageFlip(static_cast<int>(random.next() % 2)); });
}

Sound diceRoll() {
    // The second die differs in pitch, pace and start, so that the two do not knock in step.
    return inRoom(kSmallRoom, bouncingDie(1500, 0.12) + bouncingDie(1850, 0.135).after(0.045));
}

}  // namespace tufflo::sound
