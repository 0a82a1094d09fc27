#pragma once

#include <vector>

#include "services/social/facebook_friends.h"

namespace tufflo {

/// `test` draws twenty made-up rows, whatever the list.
enum class FacebookBoard { score, test };

/// Draws the rows of the friends' scores into a group. Their pictures follow as they arrive.
void formLeaderboard(Kit& kit, Group& group, const std::vector<FacebookScore>& list, FacebookBoard kind);

}  // namespace tufflo
