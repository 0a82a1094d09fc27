#pragma once

#include <string_view>

#include "engine/widgets/scroll_view.h"
#include "kit/kit.h"

// A leaderboard on the screen.

namespace tufflo {

/// The window of a board, between two bars that go into the same parent. To show another board in it, remove
/// the children of its content, form the rows again and scroll to 0.
/// A banner at the top of the screen takes its height off the window.
ScrollView& genScrollView(Kit& kit, Group& parent, float bannerHeight = 0);

/// Adds the rows of a family's board, counted from 1, to the content of such a window.
void formLocalLeaderboard(Kit& kit, Group& rows, std::string_view family, int board);

}  // namespace tufflo
