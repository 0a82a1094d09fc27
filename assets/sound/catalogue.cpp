/*
 * Builds the list of sound files, pairing a path with a function that makes the recording. Nothing
 * is synthesised here: a recipe runs when its entry's record is called. The list functions receive
 * a Folder, which puts a prefix before the names and appends to the one vector that catalogue()
 * returns, so the order of the calls there is the order of the list.
 */
#include "sound/catalogue.h"

#include <utility>

#include "sound/effects/applause.h"
#include "sound/effects/impacts.h"
#include "sound/effects/interface.h"
#include "sound/effects/motion.h"
#include "sound/effects/rewards.h"
#include "sound/effects/sheep.h"
#include "sound/effects/signature.h"
#include "sound/effects/swordplay.h"
#include "sound/music/tunes.h"
#include "sound/synth/mastering.h"

namespace tufflo::sound {
namespace {

// Loudness, in decibels below full scale. The more often a sound is heard, the quieter it is.
constexpr double kFaint = -29;
constexpr double kQuiet = -23;
constexpr double kClear = -19;
constexpr double kLoud = -16;
// The sample notes for the music sliders are listed at this level too, so that they are as loud as
// the tunes they stand for.
constexpr double kMusic = -19;

/// Lists the files whose paths begin alike.
class Folder {
public:
    // The prefix runs on into the file name: "_audZG/sfx_" and "coin1" give
    // "_audZG/sfx_coin1.mp3". Copies of a Folder append to the same vector, which must outlive
    // them.
    Folder(std::vector<SoundFile>& files, std::string prefix) : files_(files), prefix_(std::move(prefix)) {}

    void music(const std::string& name, Tune (*tune)()) {
        add(name, kMusic, [tune] { return performLoop(tune()); });
    }

    void effect(const std::string& name, const std::function<Sound()>& recipe, double loudness) {
        add(name, loudness, [recipe] { return Recording{tidied(recipe())}; });
    }

    /// Files numbered from 1, made of the recipe's takes, which count from 0.
    void takes(const std::string& name, int count, Sound (*recipe)(int take), double loudness) {
        // Four takes of "sheep" become sheep1 to sheep4, made by bleat(0) to bleat(3). The count
        // must not exceed what the recipe has: melonSplat looks its pitch up for takes 0 and 1,
        // and a third would throw, but not before it is recorded.
        for (int take = 0; take < count; ++take) {
            effect(
                name + std::to_string(take + 1), [=] { return recipe(take); }, loudness);
        }
    }

private:
    void add(const std::string& name, double loudness, const std::function<Recording()>& record) {
        // The closure copies the loudness and the recipe, since it runs long after this call has
        // returned. It uses no member, so the Folder may be gone by then.
        files_.push_back({prefix_ + name + ".mp3", [=] { return atLoudness(loudness, record()); }});
    }

    std::vector<SoundFile>& files_;
    std::string prefix_;
};

void listParkMusic(Folder folder) {
    folder.music("menu", meadowMorning);
    folder.music("trans1", countingSheep);
    folder.music("trans2", wolfOnTiptoe);
    folder.music("gp1", roundUp);
    folder.music("gp2", melonCalypso);
}

void listPark(Folder folder) {
    folder.effect("click", woodClick, kFaint);
    folder.effect("bgmtest", ukuleleSample, kMusic);
    folder.effect("countdown", countdownPip, kClear);
    folder.effect("applause", applause, kClear);
    folder.takes("sheep", 4, bleat, kClear);
    folder.takes("bite", 4, wolfBite, kClear);
    folder.takes("graze", 4, graze, kQuiet);
    folder.takes("step", 4, hoofStep, kFaint);
    folder.takes("swipe", 4, swipe, kQuiet);
    folder.takes("accelerate", 2, speedUp, kQuiet);
    folder.takes("dash", 2, dash, kClear);
    folder.takes("melonhit", 2, melonSplat, kClear);
    folder.takes("hit", 2, bonk, kLoud);
    folder.takes("fall", 3, fall, kClear);
    folder.takes("gem", 2, gemRun, kClear);
    // This is the file without a number, so it does not clash with gem1 and gem2.
    folder.effect("gem", gemTinkle, kClear);
    folder.effect("buzz1", buzzer, kClear);
    folder.effect("explosion2", explosion, kLoud);
    folder.effect("score", scorePop, kQuiet);
    folder.effect("ring", alarmBell, kClear);
    folder.effect("smoke", smokePuff, kQuiet);
}

// The caller's folder supplies the prefix, so both jungle games get files of their own from the
// same four recipes.
void listJungleInterface(Folder& folder) {
    folder.effect("click", bambooClick, kFaint);
    folder.effect("bgmtest", marimbaSample, kMusic);
    folder.effect("countdown", countdownPip, kClear);
    folder.effect("applause", applause, kClear);
}

void listClimb(Folder folder) {
    listJungleInterface(folder);
    folder.takes("break", 4, tileBreak, kLoud);
    folder.takes("jump", 4, hop, kQuiet);
    // Two takes leave out the third fall, the muted trumpet, which the park alone lists.
    folder.takes("fall", 2, fall, kClear);
    folder.effect("ring", alarmBell, kClear);
}

void listFlap(Folder folder) {
    listJungleInterface(folder);
    folder.takes("jump", 4, flap, kQuiet);
    folder.takes("hit", 2, bonk, kLoud);
    folder.takes("fall", 2, fall, kClear);
    folder.takes("coin", 4, coinClink, kFaint);
    folder.effect("score", gateChime, kClear);
    folder.effect("dice", diceRoll, kQuiet);
    folder.effect("cash", cashRegister, kClear);
    folder.effect("gem", gemTinkle, kQuiet);
    folder.takes("flippage", 2, pageFlip, kQuiet);
    folder.effect("flippageL", pageRiffle, kQuiet);
    folder.effect("notice", noticeChime, kClear);
}

void listSwipePrototype(Folder folder) {
    folder.takes("sword", 7, swordStroke, kClear);
    folder.takes("ugh", 5, cry, kClear);
}

}  // namespace

std::vector<SoundFile> catalogue() {
    std::vector<SoundFile> files;
    listParkMusic({files, "_audTFLPrk/bgm_"});
    listPark({files, "_audTFLPrk/sfx_"});
    listClimb({files, "_audZScl/sfx_"});
    listFlap({files, "_audZG/sfx_"});
    listSwipePrototype({files, "_audZFlk/"});
    Folder(files, "_aud/sfx_").takes("kblvocal", 4, signature, kClear);
    return files;
}

}  // namespace tufflo::sound
