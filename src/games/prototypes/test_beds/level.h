#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/physics/world.h"

namespace tufflo::prototypes {

/// A picture of a level, with what the level's author has noted on it.
class LevelSprite : public Image {
public:
    using Image::Image;

    std::string tag;
    std::string userInfoClass;
    std::map<std::string, double, std::less<>> userInfo;
};

/// The objects of a level file, whose form assets/levels/README.md gives. What is missing or damaged
/// throws a Fault that names it.
class Level {
public:
    static constexpr std::string_view kMainLayer = "MAIN_LAYER";

    /// Creates the objects in `parent`.
    Level(Group& parent, World& physics, std::string_view file);

    void removeBackgroundColor();
    Group& layer(std::string_view name) const;
    std::vector<LevelSprite*> spritesWithTag(std::string_view tag) const;
    /// Also those of a layer that has been moved to another group.
    void removeObjects();

private:
    Handle<Node> background_;
    std::map<std::string, Handle<Group>, std::less<>> layers_;
    std::vector<Handle<LevelSprite>> sprites_;
};

}  // namespace tufflo::prototypes
