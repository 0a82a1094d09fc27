#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace tufflo {

/// The platform's game network: Game Center or Google Play game services. A completion is called only for a
/// request that has gone through.
class GameNetworkLibrary {
public:
    struct Achievement {
        std::string identifier;
        int percentComplete;
        bool showsCompletionBanner;
    };
    enum class TimeScope { networkDefault, allTime };

    virtual ~GameNetworkLibrary() = default;
    /// `network` is "gamecenter" or "google".
    virtual void init(std::string_view network, Callback<> completion) = 0;
    virtual void login(bool userInitiated, Callback<> completion) = 0;
    virtual void setHighScore(std::string_view leaderboard, std::int64_t score, Callback<> completion) = 0;
    virtual void unlockAchievement(const Achievement& achievement, Callback<> completion) = 0;
    virtual void showLeaderboards(TimeScope scope) = 0;
};

}  // namespace tufflo
