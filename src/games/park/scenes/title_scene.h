#pragma once

#include <optional>

#include "engine/widgets/text_field.h"
#include "games/common/game_scene.h"
#include "games/park/park.h"

namespace tufflo::park {

/// The first scene of every sheep game: its name, the player's name and best score, and the way into a game.
class TitleScene : public GameScene {
public:
    TitleScene(Stage& stage, Park& park);

    void willShow() override { showTitleAds(); }

private:
    void startMusic();
    void addTitleRow();
    void addButtons();
    struct StoreTiles {
        bool left = false;
        bool right = false;
    };
    StoreTiles storeTiles() const;
    std::optional<float> roomForName() const;
    void addStoreTiles();
    void addStoreTile(const SheetFrame& frame, float offset, std::size_t link);
    void play();

    Park& park_;
    Group& signs_;  ///< all that stands in front of the map
    TextField& nameField_;
};

}  // namespace tufflo::park
