#pragma once

#include "games/common/game_scene.h"
#include "games/park/park.h"

namespace tufflo::park {

/// After a game: enters the score on the mode's board, keeps and celebrates a record, and offers another go.
class ResultsScene : public GameScene {
public:
    ResultsScene(Stage& stage, Park& park);

private:
    void showAds();
    bool isRecord() const;
    void keepRecord();
    void addResult();
    std::optional<std::string> shareText() const;

    Park& park_;
};

}  // namespace tufflo::park
