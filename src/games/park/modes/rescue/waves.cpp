/*
 * Counts frames down to the next wave, draws it and sends its groups through the spawner.
 * startWave sets the clock, the common speed and the crew before it draws, then either sends a
 * rush at once or leaves the type to a timer callback. The groups share wave_, so a swap armed
 * after one group affects only those sent later, and a timer callback reads whatever wave_ holds
 * when it fires.
 */
#include "games/park/modes/rescue/waves.h"

namespace tufflo::park {
namespace {

constexpr int kGroupsOfARush = 5;
constexpr Millis kHeadStartOfChasedSheep = 2500ms;

}  // namespace

void Waves::tick() {
    if (cntWave > 0) {
        --cntWave;
    } else {
        startWave();
    }
}

void Waves::startWave() {
    ++curWave;
    // Gives 360 to 510 frames. It has to be set before any group is sent, because sendSheep
    // replaces it with 330.
    cntWave = RescueRule::cdWave + RescueRule::cdrWave * random_(0, RescueRule::rcdrWave);
    // A formation or a mixed wave leaves this on, and the new wave would lose its spread of
    // speeds.
    spawner_.SpeedEqual = false;
    spawner_.curSheepSpeed = RescueRule::sheepSpeedOf(curWave);
    crew_.ringBell();
    crew_.changeGuardPost();

    wave_ = Wave::draw(curWave, random_);
    if (!wave_.rush) {
        field_.view.after(0ms, [this] { send(wave_.type); });
        return;
    }
    for (int group = 0; group < kGroupsOfARush; ++group) {
        // Replaces the drawn pack size, or each of the five groups would be a full pack. At level
        // 1 a group has 2 to 4 wolves.
        wave_.groupBase = random_(3);
        sendWolves();
    }
}

void Waves::send(WaveType type) {
    switch (type) {
        case WaveType::wolves: return sendWolves();
        case WaveType::sheep: return sendSheep();
        case WaveType::mix: return sendMix();
        case WaveType::disguise: return sendDisguised();
        case WaveType::redwolves: return scattered(WolfLook::red, countOf({{{3, 3}, {5, 5}, {7, 7}}}));
        case WaveType::whitewolves: return scattered(WolfLook::white, countOf({{{2, 2}, {3, 2}, {4, 3}}}));
        case WaveType::bosswolves: return scattered(WolfLook::boss, countOf({{{1, 2}, {2, 3}, {3, 4}}}));
        case WaveType::bomb: return scattered(static_cast<BombSize>(random_(wave_.largestBomb)), 2);
        case WaveType::chasing:
            field_.view.after(0ms, [this] { sendSheep(); });
            field_.view.after(kHeadStartOfChasedSheep, [this] { sendWolves(); });
            return;
    }
}

void Waves::sendWolves() {
    inFormation(WolfLook::plain, wave_.groupBase + countOf({{{1}, {3}, {5}}}));
    // Armed after the pack is placed, so it is the next groups of a rush that get the disguises,
    // not the first.
    if (wave_.level == 2) wave_.swaps.disguise = {6};
    if (wave_.level == 3) {
        wave_.swaps.disguise = {4};
        wave_.swaps.white = {6};
        wave_.swaps.boss = {10};
    }
}

void Waves::sendSheep() {
    cntWave = RescueRule::cdWave - RescueRule::cdrWave;
    inFormation(Spawner::kPlainSheep, countOf({{{2, 2}, {4, 3}, {6, 4}}}));
}

void Waves::sendMix() {
    // These groups are scattered, so no formation turns this on for them.
    spawner_.SpeedEqual = true;
    scattered(Spawner::kPlainSheep, countOf({{{3}, {5}, {7, 3}}}));
    scattered(WolfLook::plain, countOf({{{3}, {2}, {1}}}));
    scattered(spawner_.disguised(), countOf({{{2}, {4}, {8}}}));
}

void Waves::sendDisguised() {
    // By level; the empty chance of level 1 cannot hit.
    constexpr std::array<Chance, 3> kBombFleece{{{}, {8}, {6}}};
    const WolfLook fleece =
        kBombFleece[wave_.level - 1].hits(random_) ? WolfLook::bombFleece : spawner_.disguised();
    inFormation(fleece, wave_.groupBase + countOf({{{-2}, {-1}, {0}}}));
    inFormation(WolfLook::plain, countOf({{{1, 2}, {2, 6}, {3, 2}}}));
    if (wave_.level == 2) {
        wave_.swaps.white = {5};
        wave_.swaps.bombFleece = {8};
    }
    if (wave_.level == 3) {
        inFormation(WolfLook::red, 1 + random_(2));
        wave_.swaps.boss = {7};
        wave_.swaps.bombFleece = {6};
    }
}

int Waves::countOf(const Counts& counts) {
    // Needs a level from 1 to 3. An entry of {5, 5} gives 6 to 10, and one without an extra gives
    // its base exactly.
    const auto [base, extra] = counts[wave_.level - 1];
    return base + (extra > 0 ? random_(extra) : 0);
}

}  // namespace tufflo::park
