/*
 * Enters a finished game's score on the local board, judges whether it is a record and lays out
 * the result. The score, its order and the best so far come from the park object, which outlives
 * the scenes. The constructor's order matters: the score is compared with the old best before
 * keepRecord replaces it, and the lines are added last so that they show the new one.
 */
#include "games/park/scenes/results_scene.h"

#include "frames/park_sprites.h"
#include "games/common/button_rows.h"
#include "games/common/confetti.h"
#include "games/park/park_data.h"
#include "kit/builders.h"
#include "kit/numbers.h"
#include "kit/sheet_button.h"
#include "kit/words.h"
#include "state/player_records.h"

namespace tufflo::park {

ResultsScene::ResultsScene(Stage& stage, Park& park) : GameScene(stage, park), park_(park) {
    showAds();
    // A mode without a board id skips the local board but can still set a record.
    if (park.lldbid) {
        updateLocalLeaderboard(kit.saves, Park::gamemaster, *park.lldbid, {settings.usr_name, park.score},
                               park.scoreorder);
    }

    if (isRecord()) {
        keepRecord();
        add<Confetti>(kit, Confetti::Kind::park);
        services.gameNetwork.addScoreToAllLeaderboard(kit.switches.APP_MASTER());
    }
    addResult();
    addResultButtons(*this, {screen.DB - 34, screen.DCX - 140, screen.DCX, screen.DCX + 140}, shareText());
}

void ResultsScene::showAds() {
    services.ads.showRandomFullscreenAd(AdRequest::cache);
    services.ads.showRandomBannerAd(BannerPosition::top);
    services.ads.showRandomPopupAd(AdRequest::show);
}

// A tie is no record. Where a small score is better, a best of 0 means that there is none yet: 42
// is a record against 0 or 50, but not against 40.
bool ResultsScene::isRecord() const {
    if (park_.scoreorder == ScoreOrder::large) return park_.score > park_.hscore;
    return park_.hscore == 0 || park_.score < park_.hscore;
}

void ResultsScene::keepRecord() {
    park_.hscore = park_.score;
    kit.saves.setSaveValue(SaveKey::bestScore(park_.gamemode), park_.score);
    if (park_.lldbid) kit.ggs.hscr[*park_.lldbid] = park_.score;
    kit.ggs.save();
}

void ResultsScene::addResult() {
    const auto addLine = [this](std::string_view text, float size, float y) {
        genEmbossedText(kit, *this, text, size).position.y = screen.DCY + y;
    };
    addLine(settings.tutmode, 48, -80);
    addLine("Score: " + plainNumber(park_.score), 32, 30);
    addLine("Best: " + plainNumber(park_.hscore), 32, 68);

    const SheetFrame portrait = ParkSprite::sheepPortrait(kSheepOfEdition.at(kit.switches.APP_PLUS));
    addAt<Image>(screen.centre() - Vec2{0, 20}, kit.sheets.ofFamily(Park::gamemaster).cut(portrait));
}

std::optional<std::string> ResultsScene::shareText() const {
    const auto boast = settings.shrmsg.find(park_.gamemode);
    if (boast == settings.shrmsg.end()) return std::nullopt;
    return replaceText(boast->second, {{"SCORE", plainNumber(park_.score)}});
}

}  // namespace tufflo::park
