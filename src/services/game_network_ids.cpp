/*
 * Gives the identifiers of a family's leaderboards and achievements for one network. Their order
 * is a contract with GameNetwork, which matches values to them by position.
 */
#include "services/game_network_ids.h"

#include <fmt/core.h>

#include "state/game_modes.h"

// Google issues its identifiers when a game is registered; until then these, of the same form, stand in.

namespace tufflo {
namespace {

using Ids = std::vector<std::string>;

// Both ends are included: 1 to 5 with "{:02}" ends in 01 to 05.
Ids numbered(fmt::format_string<int&> pattern, int first, int last) {
    Ids ids;
    for (int number = first; number <= last; ++number) ids.push_back(fmt::format(pattern, number));
    return ids;
}

GameNetworkIds flapIds(bool gameCenter) {
    const std::vector goals{50, 2000, 200, 100, 10000, 200};
    // Google's numbering runs on from the leaderboards, 01 to 05, to the achievements, 06 to 11.
    // Either network has six achievements for the six goals.
    if (!gameCenter)
        return {numbered("ZorbiGlido_play_{:02}", 1, 5), numbered("ZorbiGlido_play_{:02}", 6, 11), goals};
    return {{"grp.zgl_hscr", "grp.zgl_tscr", "grp.zgl_tply", "grp.zgl_igfd", "grp.zgl_sshr"},
            numbered("grp.zga_{}", 1, 6),
            goals};
}

GameNetworkIds climbIds(bool gameCenter) {
    // The lists not named here stay empty, so this family reports no achievements.
    if (!gameCenter) return {numbered("ZorbiScalo_play_{:02}", 1, 4)};
    return {{"zscll_cls", "zscll_acd", "zscll_zen", "zscll_rly"}};
}

GameNetworkIds parkIds(bool gameCenter) {
    if (gameCenter) return {numbered("grp.tpk_{}", 1, 16)};
    Ids boards = numbered("TuffloPark_play_{:02}", 1, 7);
    // Brings the list to sixteen entries, as many as on Game Center.
    for (const std::string& placeholder : numbered("{}", 8, 16)) boards.push_back(placeholder);
    return {boards};
}

}  // namespace

GameNetworkIds GameNetworkIds::of(std::string_view family, std::string_view network) {
    // Any other network gets the Google identifiers.
    const bool gameCenter = network == kGameCenter;
    if (family == kFlapFamily.code) return flapIds(gameCenter);
    if (family == kClimbFamily.code) return climbIds(gameCenter);
    if (family == kParkFamily.code) return parkIds(gameCenter);
    return {};
}

}  // namespace tufflo
