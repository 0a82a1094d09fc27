#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace tufflo {

/// Names a sound of a family, or a run of them: `{"bite", 4}` stands for "bite1" to "bite4".
struct SoundName {
    std::string_view key;
    int variants = 1;
};

/// The sounds that the kit and more than one family play.
struct CommonSound {
    static constexpr SoundName click{"click"};
    static constexpr SoundName bgmtest{"bgmtest"};
    static constexpr SoundName countdown{"countdown"};
    static constexpr SoundName applause{"applause"};
};

/// A family's sounds, kept for the whole run. Asking for one that it does not hold throws a Fault.
class SoundTable {
public:
    /// Adds the files `pathStart` + key + ".mp3", with the variant's number after the key of a run.
    void load(Audio& audio, std::string_view pathStart, std::initializer_list<SoundName> names);

    const Sound& operator[](SoundName name) const { return variant(name, 1); }
    /// Variants count from 1.
    const Sound& variant(SoundName name, int number) const;
    const Sound& pick(SoundName name, Random& random) const { return variant(name, random(name.variants)); }

private:
    struct Entry {
        std::string_view key;
        int number;
        Sound sound;
    };

    std::vector<Entry> entries_;
};

}  // namespace tufflo
