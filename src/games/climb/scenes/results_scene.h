#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/climb/climb.h"
#include "games/common/game_scene.h"

namespace tufflo::climb {

/// What is said about a game that has ended.
struct Outcome {
    std::string_view title;
    std::optional<double> result;  ///< a failed game has none
    std::string best;
    bool record = false;
    std::string_view shareKey;  ///< which of the share texts is offered
    double sharedWhenFailed = 0;
};

/// The texts and buttons that follow a game, and their ads. It stores nothing.
class BareResultsScene : public GameScene {
public:
    BareResultsScene(Stage& stage, GameFamily& family);

protected:
    void show(const Outcome& outcome);
};

/// Keeps the result of a climb as the best and on the mode's board, shows it, and celebrates a record.
class ResultsScene : public BareResultsScene {
public:
    ResultsScene(Stage& stage, Climb& climb);

private:
    /// Answers whether it is a record.
    bool keep(const Mode& mode, double result);
};

}  // namespace tufflo::climb
