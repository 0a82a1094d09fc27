/*
 * Writes the stored volumes to the audio channels. `apply` first sets every channel to the effects
 * volume and then gives the music channels theirs; the other way round, music would end up at the
 * effects volume.
 */
#include "kit/overlay/volumes.h"

#include <utility>

#include "kit/kit.h"

namespace tufflo {

bool Volumes::Notches::reach(int value) {
    // With a spacing of 5, the values 5, 6, 5, 10 sound at the first 5 and at 10. The 6 fails the
    // first test and so never replaces the remembered 5.
    return value % spacing == 0 && std::exchange(last, value) != value;
}

void Volumes::apply(float effects, float music) {
    kit_.engine.audio.setVolumeOfAll(effects);
    applyToMusic(music);
}

void Volumes::applyToMusic(float music) {
    for (int channel = 1; channel <= kMusicChannels; ++channel) kit_.engine.audio.setVolume(channel, music);
}

void Volumes::initVolume() {
    apply(kit_.ggs.volsfx, kit_.ggs.volbgm);
}

void Volumes::tglAudio() {
    const Settings& settings = kit_.settings;
    // Muting sends 0 but keeps the stored volume, which comes back when the flag is lifted.
    apply(settings.sfxmute ? 0 : kit_.ggs.volsfx, settings.mscmute ? 0 : kit_.ggs.volbgm);
    kit_.ggs.musicOFF = settings.mscmute;
    kit_.ggs.sfxOFF = settings.sfxmute;
}

void Volumes::slideMusic(int value) {
    kit_.ggs.volbgm = static_cast<float>(value) / 100;
    // Muted effects stay muted.
    applyToMusic(kit_.ggs.volbgm);
    kit_.engine.console.print("BGM Slider at {}%", value);
    if (musicNotches_.reach(value))
        kit_.engine.audio.play(kit_.settings.sfxBGMTest, {.channel = kMusicChannel});
}

void Volumes::slideEffects(int value) {
    kit_.ggs.volsfx = static_cast<float>(value) / 100;
    initVolume();
    if (effectsNotches_.reach(value)) kit_.click();
    kit_.engine.console.print("SFX Slider at {}%", value);
}

}  // namespace tufflo
