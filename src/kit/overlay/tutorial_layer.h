#pragma once

#include <string_view>

#include "kit/kit.h"

namespace tufflo {

/// The card over a new game: its name, its rules, Play and Back.
class TutorialLayer : public Group {
public:
    TutorialLayer(Stage& stage, Kit& kit, OverlayLayout layout, std::string_view title,
                  std::string_view rules);
};

}  // namespace tufflo
