#pragma once

#include <gmock/gmock.h>

#include "frames/theme.h"
#include "games/park/mode_boards.h"
#include "games/park/park.h"
#include "games/park/scenes/play_scene.h"
#include "state/player_records.h"
#include "support/driver.h"

namespace tufflo::test {

/// The shapes of the phones that the park is played on: the narrowest, the widest and the tallest.
inline constexpr std::array kPhoneShapes{Vec2{480, 320}, Vec2{568, 320}, Vec2{480, 360}};

/// A park game without advertising, at its tutorial card.
class ParkGame : public Driver {
public:
    explicit ParkGame(BuildSwitches switches = {}, RigOptions options = {})
        : Driver(withoutAds(std::move(switches)), std::move(options)) {
        gotoScene(kit().settings.scngp);
    }

    park::Field& field() { return scene<park::PlayScene>().field(); }
    park::GameState& state() { return field().state; }
    /// The mode being played, which must be a `T`.
    template <class T>
    T& mode() {
        return dynamic_cast<T&>(scene<park::PlayScene>().mode());
    }

    void closeTutorial() {
        tapButton(ThemeButton::play);
        step(2);
    }

    /// Waits for the results of a game that has ended, and answers the score that they were handed. The score
    /// must then be on the mode's own board if, and only if, it beats the last row there.
    double finalScore() {
        const int board = *park::modeBoardIndex(park().gamemode);
        const auto rows = [&] { return localLeaderboard(kit().saves, park::Park::gamemaster, board); };
        const double last = rows().back().score;
        awaitScene(kit().settings.scngov);
        const double score = park().score;
        const auto isOurs = [&](const LeaderboardEntry& row) {
            return row.name == kit().settings.usr_name && row.score == score;
        };
        EXPECT_EQ(std::ranges::any_of(rows(), isOurs), score >= last) << "on board " << board;
        return score;
    }

    park::Park& park() { return dynamic_cast<park::Park&>(app().family()); }

private:
    static BuildSwitches withoutAds(BuildSwitches switches) {
        switches.ADS_ON = false;
        return switches;
    }
};

}  // namespace tufflo::test
