/*
 * Moves time on through the rig and checks which channel a sound gets, when completions fire and
 * how volumes combine, as noted by a recording output.
 */
#include <gmock/gmock.h>

#include "support/rig.h"

namespace tufflo::test {
namespace {

class Sounds : public testing::Test {
protected:
    EngineRig rig;
    Audio& audio = rig.engine().audio;
    Sound click = audio.loadSound("_audTFLPrk/sfx_click.mp3");
    Sound music = audio.loadSound("_audTFLPrk/bgm_menu.mp3");
};

TEST_F(Sounds, EffectsTakeTheFreeChannelsAboveTheReservedOnes) {
    audio.reserveChannels(4);
    for (int channel = 5; channel <= kChannelCount; ++channel) EXPECT_EQ(audio.play(click), channel);
    // Zero says that no channel was free; a reserved one can still be had by naming it.
    EXPECT_EQ(audio.play(click), 0);
    EXPECT_EQ(audio.play(click, {.channel = 1}), 1);

    rig.runFor(1s);
    EXPECT_EQ(audio.play(click), 5);
}

TEST_F(Sounds, ACompletionFiresOnceWhenTheSoundIsOverAndNotWhenItIsStopped) {
    const Millis length = music.clip()->length;
    ASSERT_GT(length, 5s);
    int completions = 0;
    const Callback<> count{rig.root(), [&] { ++completions; }};
    audio.play(music, {.onComplete = count});
    audio.stop(audio.play(music, {.onComplete = count}));

    // The probes fall 50 ms before and 50 ms after the end, then one full length later to catch a
    // repeat.
    rig.runFor(length - 50ms);
    EXPECT_EQ(completions, 0);
    rig.runFor(100ms);
    EXPECT_EQ(completions, 1);
    rig.runFor(length);
    EXPECT_EQ(completions, 1);
}

TEST_F(Sounds, ALoopKeepsItsChannelUntilItIsStopped) {
    audio.play(click, {.channel = 1, .looping = true});
    rig.runFor(5s);
    EXPECT_EQ(audio.play(click, {.channel = 1}), 0);

    audio.stop(1);
    EXPECT_EQ(audio.play(click, {.channel = 1}), 1);
    // A sound that does not loop gives way to the next on its channel, unlike the loop above.
    EXPECT_EQ(audio.play(click, {.channel = 1}), 1);
}

TEST_F(Sounds, ASoundsOwnVolumeIsAShareOfItsChannelsAndEndsWithIt) {
    audio.setVolumeOfAll(0.5f);
    audio.play(click, {.channel = 9, .volume = 0.8f});
    // This is 0.5 for the channel times 0.8 for the sound; the next sound is back at 0.5.
    EXPECT_FLOAT_EQ(rig.sounds().played.back().volume, 0.4f);
    audio.play(click, {.channel = 9});
    EXPECT_FLOAT_EQ(rig.sounds().played.back().volume, 0.5f);
}

TEST_F(Sounds, AMissingOrDamagedOneIsReportedAndSilent) {
    // The font is a file that exists but holds no sound.
    for (const char* name : {"_aud/missing.mp3", "fonts/game.otf"}) {
        EXPECT_EQ(audio.play(audio.loadSound(name)), 0);
        EXPECT_TRUE(rig.printed(name));
    }
}

}  // namespace
}  // namespace tufflo::test
