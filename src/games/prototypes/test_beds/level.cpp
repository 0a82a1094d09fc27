/*
 * Builds a level from a JSON file: a background, then named groups of sprites, some with bodies.
 * The constructor does all the reading, and readDescription turns a missing key or a wrong type
 * into a Fault. The other methods work through handles, and check each before use because the
 * object may have been removed in the meantime.
 */
#include "games/prototypes/test_beds/level.h"

#include "engine/display/shapes.h"
#include "games/prototypes/test_beds/description.h"

namespace tufflo::prototypes {
namespace {

using Json = nlohmann::json;

// Each key is optional. A value that is left out keeps the default of BodyOptions, and without a
// radius the shape stays at its default too.
BodyOptions readBody(const Json& entry) {
    BodyOptions body{.type = entry.value("fixed", false) ? BodyType::fixed : BodyType::dynamic};
    if (entry.contains("radius")) body.shape = BodyOptions::Disc{entry.at("radius")};
    body.density = entry.value("density", body.density);
    body.friction = entry.value("friction", body.friction);
    body.bounce = entry.value("bounce", body.bounce);
    return body;
}

// The place and the image are required, and the rest has defaults. Scale and rotation are set
// before the body is added.
LevelSprite& addSprite(Group& layer, World& physics, const Json& entry) {
    auto& sprite = layer.addAt<LevelSprite>({entry.at("x").get<float>(), entry.at("y").get<float>()},
                                            entry.at("image").get<std::string>());
    sprite.setScale(entry.value("scale", 1.0f));
    sprite.rotation = entry.value("rotation", 0.0f);
    sprite.tag = entry.value("tag", "");
    sprite.userInfoClass = entry.value("class", "");
    // The map holds numbers, so a text among the values makes the whole level fail to load.
    if (entry.contains("userInfo")) entry.at("userInfo").get_to(sprite.userInfo);
    if (entry.contains("body")) physics.addBody(sprite, readBody(entry.at("body")));
    return sprite;
}

}  // namespace

Level::Level(Group& parent, World& physics, std::string_view file) {
    const Stage& stage = parent.stage();
    readDescription(stage, file, [&](const Json& level) {
        const Json& color = level.at("background");
        // Added before the layers, so that it lies behind them.
        background_ = parent.addAt<Rectangle>(stage.screen().centre(), stage.screen().visible().size(),
                                              Color{color.at(0), color.at(1), color.at(2)});
        for (const Json& entry : level.at("layers")) {
            Group& layer = parent.add<Group>();
            // Names must differ within a level: a second layer of the same name would take the
            // first one's place here, and layer() and removeObjects() would no longer reach the
            // first.
            layers_[entry.at("name")] = layer;
            for (const Json& sprite : entry.at("sprites"))
                sprites_.emplace_back(addSprite(layer, physics, sprite));
        }
    });
}

void Level::removeBackgroundColor() {
    if (background_) background_->remove();
}

Group& Level::layer(std::string_view name) const {
    const auto found = layers_.find(name);
    if (found == layers_.end() || !found->second) throw Fault("The level has no layer named \"{}\"", name);
    return *found->second;
}

// The pointers are plain ones and hold only while the sprites live, so ask again after removing
// anything.
std::vector<LevelSprite*> Level::spritesWithTag(std::string_view tag) const {
    std::vector<LevelSprite*> tagged;
    for (const Handle<LevelSprite>& sprite : sprites_) {
        if (sprite && sprite->tag == tag) tagged.push_back(sprite.get());
    }
    return tagged;
}

void Level::removeObjects() {
    removeBackgroundColor();
    // The sprites are children of these groups and go with them.
    for (const auto& [name, layer] : layers_) {
        if (layer) layer->remove();
    }
}

}  // namespace tufflo::prototypes
