/*
 * Builds the screen that follows a game, in two stages. The base scene asks for the ads when it is
 * constructed, and a derived scene then describes the game in an Outcome and passes it to show(),
 * which lays out the texts and buttons. ResultsScene takes the mode and score from Climb and
 * stores the result before it calls show(), because the best it displays is read from the same
 * status store that keep() writes.
 */
#include "games/climb/scenes/results_scene.h"

#include "frames/climb.h"
#include "games/climb/backdrop.h"
#include "games/common/button_rows.h"
#include "games/common/confetti.h"
#include "kit/builders.h"
#include "kit/numbers.h"
#include "kit/sheet_button.h"
#include "kit/words.h"
#include "state/player_records.h"

namespace tufflo::climb {

BareResultsScene::BareResultsScene(Stage& stage, GameFamily& family)
    : GameScene(stage, family, SceneName::unrecorded) {
    services.ads.showRandomBannerAd(BannerPosition::top);
    services.ads.showRandomPopupAd(AdRequest::show);
}

void BareResultsScene::show(const Outcome& outcome) {
    const Vec2 resultPlace{screen.DCX, screen.DCY + 40};
    addLabel(kit, *this, outcome.title, 64, {screen.DCX, 82 + screen.DT / 2});
    if (outcome.record) addLabel(kit, *this, "New Record!!", 32, resultPlace - Vec2{0, 50});
    // The test is whether a result exists, so a score of 0 is printed as a number and not as a
    // failure.
    addLabel(kit, *this, outcome.result ? plainNumber(*outcome.result) : "Failed!", 48, resultPlace);
    addLabel(kit, *this, "Best: " + outcome.best, 32, resultPlace + Vec2{0, 40});

    const std::string shared = plainNumber(outcome.result.value_or(outcome.sharedWhenFailed));
    const ResultRow row{.y = screen.DB - (kit.switches.isPaid() ? 30.0f : 96.0f),
                        .left = screen.DL + 50,
                        .middle = screen.DCX - 15,
                        .right = screen.DR - 65};
    addResultButtons(*this, row,
                     replaceText(settings.shrmsg.at(std::string(outcome.shareKey)), {{"SCORE", shared}}));
}

ResultsScene::ResultsScene(Stage& stage, Climb& climb) : BareResultsScene(stage, climb) {
    const Mode& mode = climb.activeMode;
    const std::optional<double> result = climb.finalScore;
    // A failed game stops at the empty result, so keep() is not called and neither the board nor
    // the best changes.
    const bool record = result && keep(mode, *result);

    newZSclBG(kit, *this, Backdrop::kDrift);
    const auto pose = result ? ClimbFrame::resultPose : ClimbFrame::fallen;
    genImageKBL(kit, *this, pose(kit.ggs.cur_chr), {screen.DCX, screen.DCY - 90});
    show({.title = mode.name,
          .result = result,
          .best = plainNumber(kit.ggs.*mode.best) + (mode.goal ? "\"" : ""),
          .record = record,
          .shareKey = mode.name,
          // Only a game against the stopwatch can fail, and it then claims the time that a beginner has to
          // beat.
          .sharedWhenFailed = Status().*mode.best});

    if (!record) return;
    add<Confetti>(kit, Confetti::Kind::climb);
    services.gameNetwork.addScoreToAllLeaderboard(kit.switches.APP_MODE);
}

bool ResultsScene::keep(const Mode& mode, double result) {
    // The board is offered the result whether or not it is a record, so this has to stay ahead of
    // the early return below.
    updateLocalLeaderboard(kit.saves, kClimbFamily.code, mode.board, {settings.usr_name, result},
                           mode.order());

    double& best = kit.ggs.*mode.best;
    if (!mode.beats(result, best)) return false;
    // This changes the store in memory; GameScene::destroy() saves it when the scene goes.
    best = result;
    return true;
}

}  // namespace tufflo::climb
