#pragma once

#include <optional>
#include <string>

#include "games/common/game_scene.h"

// The rows of buttons at the foot of the results and leaderboard scenes.

namespace tufflo {

struct ResultRow {
    float y;
    float left;
    float middle;
    float right;
};

/// Menu, Retry and Share; one time in seven, Retry, Rate and Share. Without a text there is no Share.
void addResultButtons(GameScene& scene, const ResultRow& row, std::optional<std::string> shareText);

/// Back, and beside it the way to the game network's own leaderboards, which says so on the console when
/// it is given a notice.
void addBoardButtons(GameScene& scene, std::string_view notice = {});

}  // namespace tufflo
