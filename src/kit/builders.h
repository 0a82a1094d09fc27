#pragma once

#include <string_view>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "kit/kit.h"

// Pieces of interface that recur from scene to scene.

namespace tufflo {

/// Darkens the whole screen, in front of everything else in the parent, and keeps touches from what is below.
Rectangle& genLayerBlack(Group& parent, float alpha = 0.5f);

/// White lettering with a black edge, centred on a place.
Text& addLabel(Kit& kit, Group& parent, std::string_view text, float size, Vec2 place);

/// One line as wide as the screen, on the content centre.
Text& genEmbossedText(Kit& kit, Group& parent, std::string_view text, float size, Align align = Align::center,
                      Color fill = kWhite);

/// A coin or a gem with an amount to its right.
Container& resourceTable(Kit& kit, Group& parent, Currency currency, std::string_view amount, float textSize,
                         float iconScale);

enum class TitleKind { logo, getready, gameover, custom, leaderboard };

/// A title banner of the climb or flap game.
Image& genTitle(Kit& kit, Group& parent, TitleKind kind, Vec2 place = {});

/// Six arrows around the edge of the screen, which set `ctrl_single`.
void genController(Kit& kit, Group& parent);

constexpr Color convertRGB(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255};
}

void toggleVisible(bool visible, auto&... nodes) {
    ((nodes.visible = visible), ...);
}

}  // namespace tufflo
