/*
 * Makes the strokes and cries of a sword fight from tables with one row per take. A stroke is a
 * whoosh with the contact placed halfway through it, while a cry is a single rough voice. Both end
 * in the same small room, and a take outside its table throws `std::out_of_range`.
 */
#include "sound/effects/swordplay.h"

#include <array>

#include "sound/effects/motion.h"
#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"
#include "sound/synth/voice.h"

namespace tufflo::sound {
namespace {

struct Stroke {
    double swing;  ///< seconds
    double steel;  ///< pitch
    double rings;  ///< seconds
};

constexpr std::array kStrokes{
    Stroke{0.14, 1480, 0.55}, Stroke{0.10, 1870, 0.35}, Stroke{0.18, 1160, 0.70}, Stroke{0.12, 2210, 0.45},
    Stroke{0.16, 1660, 0.20}, Stroke{0.09, 980, 0.40},  Stroke{0.20, 2030, 0.80},
};

struct Cry {
    double seconds;
    double pitch;
    Vowel opens;
    Vowel closes;
};

constexpr std::array kCries{
    Cry{0.22, 165, vowel::kCup, vowel::kCup},   Cry{0.26, 200, vowel::kGo, vowel::kBoot},
    Cry{0.20, 230, vowel::kCat, vowel::kCup},   Cry{0.30, 135, vowel::kBed, vowel::kClosed},
    Cry{0.85, 270, vowel::kFather, vowel::kGo},
};

}  // namespace

Sound swordStroke(int take) {
    const auto [swing, steel, rings] = kStrokes.at(take);
    // Rows are ratio to `steel`, strength and ringing time. The ratios are not whole numbers,
    // which makes it sound like metal, and higher partials die sooner: take 0 rings for 0.55 s at
    // 1480 but for 0.22 s at 3.91 times that.
    const Sound blade = struck(steel, {{1, 0.8, rings},
                                       {1.47, 1, 0.9 * rings},
                                       {2.09, 0.7, 0.7 * rings},
                                       {2.83, 0.5, 0.6 * rings},
                                       {3.91, 0.3, 0.4 * rings}});
    const Sound contact = blade + burst(4200, 1, 0.14, take).peaking(0.6) + blip(260, 120, 0.08).peaking(0.4);
    return inRoom(kSmallRoom, whoosh(swing, 700, 2 * steel).peaking(0.8) + contact.after(0.5 * swing));
}

Sound cry(int take) {
    const auto& [seconds, pitch, opens, closes] = kCries.at(take);
    // The pitch jumps early and then sinks: take 0 goes from 148.5 to 185 within 0.044 s and ends
    // at 99.
    const Sound voice = utter({
        .seconds = seconds,
        .pitch = pitch * Curve{{0, 0.9}, {0.2 * seconds, 1.12}, {seconds, 0.6}},
        .mouth = {{0.4, opens}, {1, closes}},
        .smallness = 1.05,
        .breath = 0.45,
        .rasp = 0.45,
    });
    return inRoom(kSmallRoom, voice.saturated(1.5));
}

}  // namespace tufflo::sound
