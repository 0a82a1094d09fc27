#pragma once

#include <array>

#include "games/prototypes/test_beds/level.h"
#include "games/prototypes/test_beds/older_scene.h"

namespace tufflo::prototypes {

/// What the tilt scene and the turning scene have in common: a level to pinch under a tilted gravity, the
/// older overlay, four lines of read-out and a memory report. Leaving it unloads the app's modules.
class LevelScene : public OlderScene {
public:
    void destroy() override;

protected:
    LevelScene(Stage& stage, TestBeds& beds);

    void exitScene() override { level_.removeObjects(); }

    /// The stage holds its children by their middle, which is that of the level's container.
    void putStageAt(Vec2 place) { position = place - container_.position; }
    Vec2 stagePosition() const { return position + container_.position; }
    Group& layer() const { return level_.layer(Level::kMainLayer); }
    Group& overlay() const { return overlay_; }

    /// Writes one of the two upper lines of the read-out, counted from 0.
    void readOut(int line, std::string_view text) { lines_.at(line)->setText(text); }
    void readOut(int line, Vec2 point) { readOut(line, fmt::format("{:g}, {:g}", point.x, point.y)); }

private:
    void moveTaggedSprites();
    std::array<Text*, 4> addReadOut();
    void tilt();

    Container& container_;
    Level level_;
    std::array<Text*, 4> lines_;
    Group& overlay_;
};

}  // namespace tufflo::prototypes
