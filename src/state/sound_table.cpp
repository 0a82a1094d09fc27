/*
 * Loads sound files into one flat list and finds them again by key and number with a linear
 * search.
 */
#include "state/sound_table.h"

#include <string>

#include "engine/core/fault.h"

namespace tufflo {

void SoundTable::load(Audio& audio, std::string_view pathStart, std::initializer_list<SoundName> names) {
    for (const auto& [key, variants] : names) {
        for (int number = 1; number <= variants; ++number) {
            const std::string suffix = variants > 1 ? std::to_string(number) : "";
            // The entry holds a view of the key, so its characters must outlive the table. A
            // single sound has no digit in its file name but is still number 1.
            entries_.push_back(
                {key, number, audio.loadSound(fmt::format("{}{}{}.mp3", pathStart, key, suffix))});
        }
    }
}

const Sound& SoundTable::variant(SoundName name, int number) const {
    for (const Entry& entry : entries_) {
        if (entry.number == number && entry.key == name.key) return entry.sound;
    }
    throw Fault("this game has no sound \"{}\" number {}", name.key, number);
}

}  // namespace tufflo
