#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/display/stage.h"
#include "engine/render/texture.h"

namespace tufflo::prototypes {

/// Sprites of any size, cut by name from one of the sheets of a description such as `BackgroundSet`'s. What
/// is missing or damaged throws a Fault that names it.
class SpriteSheet {
public:
    SpriteSheet(Stage& stage, std::string_view description, const std::string& sheet);

    const Region& sprite(std::string_view name) const;

private:
    std::map<std::string, Region, std::less<>> sprites_;
};

}  // namespace tufflo::prototypes
