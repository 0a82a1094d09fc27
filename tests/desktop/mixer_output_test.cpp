/*
 * Plays sounds through the engine's audio on SDL_mixer, once with a dummy driver and once without
 * a device, and checks channel, volume, length and completion.
 */
#include "desktop/mixer_output.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "support/documents_test.h"
#include "support/rig.h"
#include "support/scoped_variable.h"

namespace tufflo::test {
namespace {

using MixerOutput = DocumentsTest;

TEST_F(MixerOutput, PlaysOnTheChannelAndForAsLongAsTheEngineReckons) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const std::unique_ptr<AudioOutput> output = openAudioOutput(console);
    Audio audio(*output, assetFolder(), console);
    const Sound music = audio.loadSound("_audTFLPrk/bgm_menu.mp3");

    audio.setVolume(kChannelCount, 0.5f);
    audio.play(music, {.channel = kChannelCount});
    // The engine counts channels from 1, the mixer from 0.
    ASSERT_TRUE(Mix_Playing(kChannelCount - 1));
    EXPECT_EQ(Mix_Volume(kChannelCount - 1, -1), MIX_MAX_VOLUME / 2);

    // The file's frames hold a little padding, which the decoder drops.
    constexpr double kBytesAMillisecond = 44.1 * 4;
    EXPECT_NEAR(music.clip()->length.count(), Mix_GetChunk(kChannelCount - 1)->alen / kBytesAMillisecond,
                100);
}

TEST_F(MixerOutput, WithoutADeviceIsSilentAndCompletionsStillFire) {
    // SDL has no driver of this name, so opening fails and the output is a silent one. Completions
    // go by the engine's clock, which the advance moves past the sound's end.
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    const std::unique_ptr<AudioOutput> output = openAudioOutput(console);
    EXPECT_THAT(printed, Mentions("No sound"));

    Audio audio(*output, assetFolder(), console);
    const Owner owner;
    bool complete = false;
    audio.play(audio.loadSound("_aud/sfx_kblvocal1.mp3"), {.onComplete = {owner, [&] { complete = true; }}});
    audio.advance(10s);
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace tufflo::test
