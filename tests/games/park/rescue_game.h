#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "games/park/modes/rescue/rescue_mode.h"
#include "games/park/park_game.h"

namespace tufflo::test {

/// A rescue game that has begun.
class Rescue : public ParkGame {
public:
    explicit Rescue(RigOptions options = {}) : ParkGame({}, std::move(options)) {
        closeTutorial();
        if (state().gamestart != park::GameStart::running) throw Fault("The game has not begun");
    }

    park::RescueMode& rescue() { return mode<park::RescueMode>(); }
    park::Creature& guard() { return field().monkeys[3]; }

    /// What a tap there would be given to first.
    const Node* takerOfATapAt(Vec2 place) {
        std::vector<Node*> under;
        stage().front().gatherHits(place, under);
        stage().root().gatherHits(place, under);
        const auto taker =
            std::ranges::find_if(under, [](const Node* node) { return node->alive() && node->onTouch; });
        return taker == under.end() ? nullptr : *taker;
    }

    /// Taps the foremost wolf in sight that a tap would hurt, if there is one, where a tap reaches it: as a
    /// player does, who sees what lies over it (the pause button, a fallen wolf) and taps a part that shows.
    void tapAWolf() {
        const park::Creature* foremost = nullptr;
        Vec2 aim;
        for (const park::Creature& wolf : field().pack) {
            if (wolf.p.isHitten && wolf.p.looks(WolfLook::white)) continue;
            if (!screen().visible().contains(wolf.screenPosition())) continue;
            const std::optional<Vec2> place = placeThatReaches(wolf);
            if (!place) continue;
            if (!foremost || wolf.position.x < foremost->position.x) {
                foremost = &wolf;
                aim = *place;
            }
        }
        if (foremost) tap(aim);
    }

    /// Its middle, or else a part of it that shows.
    std::optional<Vec2> placeThatReaches(const park::Creature& wolf) {
        const Rect bounds = wolf.screenBounds();
        const Vec2 middle = wolf.screenPosition();
        for (const Vec2 way : {Vec2{0, 0}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}}) {
            const Vec2 place = middle + Vec2{way.x * bounds.width(), way.y * bounds.height()} / 4;
            if (takerOfATapAt(place) == &wolf) return place;
        }
        return std::nullopt;
    }
};

/// One in which no wave comes, and the guard keeps to the top lane.
class QuietRescue : public Rescue {
public:
    explicit QuietRescue(RigOptions options = {}) : Rescue(std::move(options)) {
        rescue().waves.cntWave = std::numeric_limits<int>::max();
        guard().placeAt(Cell{3, 4});
    }

    park::Creature& send(park::Spawner::Member member, Cell cell) {
        return rescue().spawner.spawn(member, cell);
    }
    std::pair<int, int> scoreAndLivesLost() { return {state().curScore, rescue().curFail}; }
};

}  // namespace tufflo::test
