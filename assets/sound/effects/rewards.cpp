/*
 * Makes the bright sounds of scores, gems and money. Most are runs of glassy notes from sparkle,
 * with a softer knock or a room added, while coins and the cash register are built from struck
 * metal, bells and clicks. The note names decide the tune, and the gap decides how far the notes
 * overlap.
 */
#include "sound/effects/rewards.h"

#include <array>
#include <string_view>
#include <vector>

#include "sound/music/instruments.h"
#include "sound/synth/pitch.h"
#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"

namespace tufflo::sound {
namespace {

/// Glassy notes, one every `gap` seconds, each ringing for `seconds`.
Sound sparkle(const std::vector<std::string_view>& notes, double gap, double seconds) {
    // Notes ring on over the next ones: five notes 0.06 apart that ring for 0.7 last 0.94 seconds.
    // At a pitch of 1000 the first two partials beat 5 times a second.
    Sound sound;
    double time = 0;
    for (const std::string_view note : notes) {
        // The second partial is barely out of tune with the first, and their beating is the shimmer.
        sound.add(struck(hertz(note),
                         {{1, 1, seconds}, {1.005, 0.4, seconds}, {2, 0.25, seconds / 2}, {4.2, 0.1, 0.1}}),
                  time);
        time += gap;
    }
    return sound;
}

}  // namespace

Sound scorePop() {
    return blip(500, hertz("G5"), 0.07).peaking(0.7) + sparkle({"C6"}, 0, 0.28).after(0.04);
}

Sound gateChime() {
    return inRoom(kSmallRoom,
                  marimba(hertz("G5"), 0.1).peaking(0.6) + sparkle({"C6", "G6"}, 0.05, 0.5).after(0.04));
}

Sound gemRun(int take) {
    return inRoom(kHall, take == 0 ? sparkle({"C6", "E6", "G6", "C7", "E7"}, 0.06, 0.7)
                                   : sparkle({"G6", "A6", "D7"}, 0.07, 0.55));
}

Sound gemTinkle() {
    return inRoom(kSmallRoom, sparkle({"G6", "C7"}, 0.035, 0.35));
}

Sound coinClink(int take) {
    const double pitch = std::array{2350., 2640., 2100., 2960.}.at(take);
    // The ratios are not whole numbers, which makes the ring metallic instead of musical.
    const Sound clink = struck(pitch, {{1, 1, 0.2}, {1.68, 0.6, 0.15}, {2.31, 0.35, 0.1}, {3.6, 0.15, 0.05}});
    // The coin strikes twice, 0.03 to 0.048 seconds apart depending on the take.
    return clink.peaking(0.6) + clink.after(0.03 + 0.006 * take);
}

Sound cashRegister() {
    const Sound lever = crackle(7, 0.08, 1800, 0).peaking(0.8) + woodBlock(330, 0.09);
    const Sound ding = bell(hertz("C7"), 1.0) + bell(hertz("E7"), 0.9).peaking(0.6);
    // The remainder matches the four pitches of coinClink and has to change with them.
    const Sound change =
        scatter(7, 0.32, 0, [](Random& random) { return coinClink(static_cast<int>(random.next() % 4)); });
    return inRoom(kSmallRoom, lever + ding.peaking(0.9).after(0.12) + change.peaking(0.35).after(0.2));
}

}  // namespace tufflo::sound
