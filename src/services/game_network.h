#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "services/game_network_ids.h"

namespace tufflo {

class Kit;

/// Posts a family's statistics to the platform's game network. Nothing is sent before `init`, and results
/// reach only the log.
class GameNetwork : public Owner {
public:
    explicit GameNetwork(Kit& kit) : kit_(kit) {}

    /// Starts the platform's network and logs the player in. A platform without one posts nothing.
    void init();

    /// Posts what the status store holds for the family of that code.
    void addScoreToAllLeaderboard(std::string_view family);
    /// Posts each value, rounded, to the leaderboard in its place.
    void addScoreToLeaderboard(const std::vector<double>& values);

    /// Only the flap game has achievements.
    void UnlockAllAchievement(std::string_view family);
    /// Reports each value as progress towards the goal in its place.
    void unlockAchievement(const std::vector<double>& values);

    /// Opens the network's own screen.
    void showLeaderboard();

private:
    bool available() const { return !network_.empty(); }
    Callback<> logging(std::string line) const;

    Kit& kit_;
    bool started_ = false;
    std::string_view network_;  ///< empty on a platform without a network
    GameNetworkIds ids_;
};

}  // namespace tufflo
