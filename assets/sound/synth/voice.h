// Voices: a buzzing throat heard through the resonances (formants) of a mouth that changes shape.
#pragma once

#include <array>
#include <vector>

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// A shape of the mouth: its three lowest resonances in a grown man, in hertz.
using Vowel = std::array<double, 3>;

namespace vowel {
constexpr Vowel kClosed{250, 900, 2200};  ///< the lips of "b" and "m"
constexpr Vowel kL{340, 1250, 2800};
constexpr Vowel kCat{720, 1700, 2500};
constexpr Vowel kBed{550, 1850, 2550};
constexpr Vowel kFather{760, 1150, 2500};
constexpr Vowel kCup{640, 1220, 2450};
constexpr Vowel kGo{480, 850, 2450};
constexpr Vowel kBoot{330, 800, 2300};
}  // namespace vowel

/// One breath of voice.
struct Syllable {
    struct Shape {
        double at;  ///< from 0, the syllable's start, to 1, its end
        Vowel vowel;
    };

    double seconds;
    Curve pitch;
    std::vector<Shape> mouth;
    double smallness = 1;  ///< raises the resonances: 1 is a man, 1.3 a child
    double breath = 0.1;   ///< noise beside the buzz
    double rasp = 0;       ///< from 0, clean, to 1, a growl
};

Sound utter(const Syllable& syllable);

}  // namespace tufflo::sound
