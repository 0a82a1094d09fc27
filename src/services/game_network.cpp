/*
 * Sends statistics to the game network by position: the first value goes to the first identifier,
 * and so on. init chooses the network and loads the identifiers for the app's family. The family
 * methods then gather values from the status store in the order of those identifiers and pass them
 * to the methods that post them. Each result comes back through a callback that writes a log line.
 */
#include "services/game_network.h"

#include <algorithm>
#include <cmath>

#include "engine/device/game_network_library.h"
#include "kit/kit.h"

namespace tufflo {
namespace {

constexpr double kHundredths = 100;
constexpr double kComplete = 100;

// The cast lets whole numbers and fractions share one list, as braces do not accept an int
// variable where a double is expected.
std::vector<double> listOf(auto... values) {
    return {static_cast<double>(values)...};
}

/// A desktop has no game network.
std::string_view networkOf(Platform platform) {
    switch (platform) {
        case Platform::iPhone: return kGameCenter;
        case Platform::android: return kGooglePlay;
        case Platform::mac:
        case Platform::windows:
        case Platform::gnuLinux: return {};
    }
    return {};
}

}  // namespace

void GameNetwork::init() {
    Device& device = kit_.engine.device;
    // Set even where there is no network, since showLeaderboard asks only whether init has run.
    started_ = true;
    network_ = networkOf(device.platform);
    if (available()) {
        // Game Center logs the player in by itself.
        const auto login = [&] {
            device.gameNetwork().login(true, logging("User logged in google game services"));
        };
        // On Google Play the login waits for this callback, so it follows the start of the
        // network.
        device.gameNetwork().init(network_,
                                  network_ == kGooglePlay ? Callback<>(*this, login) : Callback<>());
        ids_ = GameNetworkIds::of(kit_.switches.APP_MASTER(), network_);
    }

    const Console& console = kit_.engine.console;
    console.print("Current System: {}", nameOf(device.platform));
    console.print("Current Game Network: {}", available() ? network_ : "none");
    console.print("GameService Availability: {:d}", available());
}

void GameNetwork::addScoreToAllLeaderboard(std::string_view family) {
    const auto& ggs = kit_.ggs;
    if (family == kFlapFamily.code) {
        // The order must match the leaderboards in flapIds, or scores land on the wrong board.
        addScoreToLeaderboard(listOf(ggs.r_hiscore, ggs.r_ttlscr, ggs.r_ttlplay, ggs.r_ttlfrd, ggs.r_ttlshr));
    } else if (family == kClimbFamily.code) {
        // The first score has a fraction and boards take whole numbers, so it is sent in
        // hundredths: 12.34 becomes 1234.
        addScoreToLeaderboard(listOf(ggs.hscr_cls * kHundredths, ggs.hscr_acd, ggs.hscr_zen, ggs.hscr_rly));
    } else if (family == kParkFamily.code) {
        // A board without an entry is posted as 0, which keeps the later ones in their places.
        const auto best = [&](int board) { return ggs.hscr.contains(board) ? ggs.hscr.at(board) : 0; };
        addScoreToLeaderboard(listOf(best(1), best(2), best(3), best(4)));
    }
}

void GameNetwork::addScoreToLeaderboard(const std::vector<double>& values) {
    // Stops at the shorter list. Before init, or without a network, ids_ is empty and nothing is
    // posted; identifiers beyond the values get no score.
    for (std::size_t board = 0; board < std::min(values.size(), ids_.leaderboards.size()); ++board) {
        const std::string& identifier = ids_.leaderboards[board];
        const std::int64_t score = std::llround(values[board]);
        kit_.engine.device.gameNetwork().setHighScore(
            identifier, score, logging(fmt::format("Score was posted on {}", network_)));
        kit_.engine.console.print("Leaderboard ID {} score: {}", identifier, score);
    }
}

void GameNetwork::UnlockAllAchievement(std::string_view family) {
    if (family != kFlapFamily.code) return;
    const auto& ggs = kit_.ggs;
    // Same order as the goals in flapIds: the first value is measured against 50, the second
    // against 2000.
    unlockAchievement(listOf(ggs.r_ttlfrd, ggs.r_ttlscr, ggs.r_ttlplay, ggs.r_hiscore, ggs.r_ttlearncoins,
                             ggs.r_ttlearngems));
}

void GameNetwork::unlockAchievement(const std::vector<double>& values) {
    for (std::size_t place = 0; place < std::min(values.size(), ids_.achievements.size()); ++place) {
        const std::string& identifier = ids_.achievements[place];
        // Read without a check of its own, so achThresholds must be as long as achievements, and
        // no goal may be 0.
        const int goal = ids_.achThresholds[place];
        // With a goal of 50, 30 gives 60 percent and 120 is held at 100. The fraction is cut off,
        // so 199 of 200 gives 99 and only a goal that is reached gives 100.
        const int percent = static_cast<int>(std::clamp(values[place] * kComplete / goal, 0.0, kComplete));
        kit_.engine.device.gameNetwork().unlockAchievement(
            {.identifier = identifier, .percentComplete = percent, .showsCompletionBanner = true},
            logging(fmt::format("Achievement updated on {}", network_)));
        kit_.engine.console.print("Achievement {}: {} of {}, {} percent", identifier, values[place], goal,
                                  percent);
    }
}

void GameNetwork::showLeaderboard() {
    using enum GameNetworkLibrary::TimeScope;
    // Without a network of its own, the device answers the button.
    if (!started_) return;
    kit_.engine.device.gameNetwork().showLeaderboards(network_ == kGameCenter ? allTime : networkDefault);
}

Callback<> GameNetwork::logging(std::string line) const {
    // The callback keeps its own copy of the line, since the result can arrive after the caller's
    // text is gone.
    return {*this, [this, line = std::move(line)] { kit_.engine.console.print("{}", line); }};
}

}  // namespace tufflo
