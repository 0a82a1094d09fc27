#pragma once

namespace tufflo {

class Kit;

/// The channels that are kept for music; it plays on the first.
inline constexpr int kMusicChannels = 4;
inline constexpr int kMusicChannel = 1;

/// Carries the stored volumes, the mute flags and the two sliders to the channels.
class Volumes {
public:
    explicit Volumes(Kit& kit) : kit_(kit) {}

    void initVolume();
    /// The same, with the mute flags.
    void tglAudio();

    // Each takes a slider's value, from 0 to 100, and now and then lets the player hear it.
    void slideMusic(int value);
    void slideEffects(int value);

private:
    /// Says which values of a slider are sounded: every so many, but none twice running.
    struct Notches {
        int spacing;
        int last = 0;

        bool reach(int value);
    };

    void apply(float effects, float music);
    void applyToMusic(float music);

    Kit& kit_;
    Notches musicNotches_{2};
    Notches effectsNotches_{5};
};

}  // namespace tufflo
