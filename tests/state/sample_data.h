#pragma once

#include "state/settings.h"

namespace tufflo::test {

/// A small data module that suits every family: boards of two rows, and a shop of three items a slot of which
/// the first and the last are owned.
inline GameDataModule sampleData() {
    AudioOutput silence;
    Audio audio(silence, "", Console([](std::string_view) {}));

    GameDataModule data{.tldbnm = {"Ann", "Bob"}, .difcs = 2, .coins = 1500, .gems = 15};
    data.taud.load(audio, "", {CommonSound::click, CommonSound::bgmtest});
    data.tldbscr["TFLPrk"] = std::vector<DefaultScores>(7, {20, 10});
    data.cprts.fill({{.unlock = true}, {.cost = 300}, {.unlock = true, .cost = 550}});
    return data;
}

inline Settings settingsOf(const BuildSwitches& switches, Platform platform = Platform::gnuLinux) {
    return {switches, platform, Environment::device, sampleData()};
}

}  // namespace tufflo::test
