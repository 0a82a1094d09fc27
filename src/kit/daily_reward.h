#pragma once

#include <string_view>

#include "kit/kit.h"

namespace tufflo {

/// Pays the day's reward if it is due, or takes all rewards back if the clock has been set back. The status
/// store is changed but not saved.
void checkDailyReward(Kit& kit);

struct RewardNotice {
    float tsize;           ///< the message's text size
    std::string_view ttl;  ///< title
    std::string_view msg;  ///< message
    Money amounts;
};

/// Lays a card over the group that blocks everything below until it is closed.
void showKBLAlert(Kit& kit, Group& group, const RewardNotice& notice);

}  // namespace tufflo
