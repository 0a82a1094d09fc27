/*
 * Cuts the sprites of one sheet out of its picture and hands them out by name. The constructor
 * loads the picture once and stores a region for each entry of the description; after that
 * `sprite` only looks them up.
 */
#include "games/prototypes/test_beds/sprite_sheet.h"

#include "engine/render/picture_library.h"
#include "games/prototypes/test_beds/description.h"

namespace tufflo::prototypes {

SpriteSheet::SpriteSheet(Stage& stage, std::string_view description, const std::string& sheet) {
    readDescription(stage, description, [&](const nlohmann::json& sheets) {
        const Picture& picture = stage.pictures().load(sheets.at(sheet).at("image").get<std::string>());
        for (const auto& sprite : sheets.at(sheet).at("sprites").items()) {
            const auto measure = [&sprite](const char* key) { return sprite.value().at(key).get<float>(); };
            sprites_[sprite.key()] =
                picture.region(Rect::at({measure("x"), measure("y")}, {measure("width"), measure("height")}));
        }
    });
}

// The reference points into the map, so it must not outlive this object.
const Region& SpriteSheet::sprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) throw Fault("The sheet has no sprite named \"{}\"", name);
    return found->second;
}

}  // namespace tufflo::prototypes
