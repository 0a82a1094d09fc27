/*
 * Runs one game, from the first touch on the wall to the fade to the results. Touches change the
 * tally and the grid at once, while update moves the clock, the scrolling and the ending on by a
 * frame. Two states steer it: start_ goes from waiting through tapped to running, and gameOver_
 * from no through asked to confirmed. Both a touch and the clock can end the game through end(),
 * and runClock then confirms it.
 */
#include "games/climb/scenes/play_scene.h"

#include "frames/climb.h"
#include "games/climb/backdrop.h"
#include "games/climb/climb_data.h"
#include "games/climb/play/intro.h"
#include "kit/sheet_button.h"

namespace tufflo::climb {
namespace {

// A sixtieth of a second each, so the ending lasts 1.5 seconds.
constexpr double kEndingLength = 90;  // frame units
// When a game is lost, in units a frame.
constexpr float kWallRise = 1;
constexpr float kFallSpeed = 2;
static_assert(kWallRise * kEndingLength <= ClimbGrid::kMostLift);

}  // namespace

PlayScene::PlayScene(Stage& stage, Climb& climb)
    : GameScene(stage, climb),
      climb_(climb),
      mode_(climb.activeMode),
      choices_(kit.ggs),
      grid_(add<ClimbGrid>(kit, choices_, mode_.goal)),
      readout_(add<Readout>(kit, mode_)),
      ichr_(genImageKBL(kit, *this, ClimbFrame::fallen(choices_.chr))),
      bursts_(add<Bursts>(kit.sheets, choices_)) {
    services.ads.showRandomBannerAd(BannerPosition::bottom);
    services.ads.showRandomFullscreenAd(AdRequest::cache);
    services.ads.showRandomPopupAd(AdRequest::cache);
    newZSclBG(kit, *this).toBack();

    // A game left before its end never reaches end(), and must not leave the score of the game
    // before it.
    climb.finalScore.reset();
    ichr_.visible = false;
    grid_.onTouch = [this](const Touch& touch) { return onWallTouch(touch); };
    everyFrame([this] { update(); });

    kit.overlay.newUI(*this);
    // Added last, so that it lies over the wall and the readout.
    add<Intro>(kit, mode_);
}

void PlayScene::destroy() {
    settings.playing = false;
    // The ending runs on under a pause, which must not outlast the scene and freeze the next game's clock.
    if (settings.pausing) kit.overlay.resumeGame();
    // Comes last, after the flags that this scene has set are put right.
    GameScene::destroy();
}

bool PlayScene::onWallTouch(const Touch& touch) {
    // Only the start of a touch counts, so holding or dragging a finger climbs no further tile.
    // Once end() has been called, no touch can change the result.
    if (touch.phase != Touch::Phase::began || gameOver_ != GameOver::no) return false;
    if (start_ == Start::waiting) start_ = Start::tapped;

    ClimbTile& tile = grid_.judged(touch.position);
    // Any kind but black is a mistake, and a single one ends the game in every mode.
    tile.kind() == TileKind::black ? climbOnto(tile, touch.position) : breakTile(tile, touch.position);
    return true;
}

void PlayScene::climbOnto(const ClimbTile& tile, Vec2 touched) {
    kit.play(Sfx::jump);
    // Must come before the questions below, which look at the new count. In Relay the 25th tile
    // adds 5 seconds here and is then announced.
    tally_.addTile();
    if (tally_.earnedBonus()) readout_.announceBonus();

    // The burst comes from where the climber is about to be scrolled to.
    const bool climberShown = grid_.climb(tile);
    // When the trail has no image to lend, the burst stays at the touch itself.
    bursts_.fromTappedTile(touched + Vec2{0, climberShown ? kTileSize : 0});
    if (tally_.reachedGoal()) end();
}

void PlayScene::breakTile(ClimbTile& tile, Vec2 touched) {
    kit.engine.audio.play(settings.taud.variant(Sfx::tileBreak, choices_.tileX));
    kit.play(Sfx::fall);
    tile.turn(TileKind::broken);
    // Takes x from the tile and not from the touch, so the climber falls in the middle of the lane
    // even after a touch on a side column.
    ichr_.position = {tile.toScreen().x, screen.DDH / 2 + 120};
    ichr_.visible = true;
    bursts_.fromBrokenTile(touched);
    end();
}

void PlayScene::end() {
    gameOver_ = GameOver::asked;
    // Classic broken off at tile 12 has no score, while Arcade broken off there scores 12.
    climb_.finalScore = tally_.result();
}

void PlayScene::update() {
    if (start_ == Start::running && gameOver_ != GameOver::confirmed) runClock();
    // Comes after the clock's turn, so the frame that finds the first tap runs no time and the
    // clock starts with the next.
    if (start_ == Start::tapped) start_ = Start::running;
    // FPS serves here as the length of the frame in frame units. The scrolling stops as soon as an
    // end is asked for.
    if (gameOver_ == GameOver::no) grid_.scroll(kit.meter.FPS);
    if (gameOver_ == GameOver::confirmed) runEnding();
}

void PlayScene::runClock() {
    readout_.showTiles(tally_.tiles());
    // A pause holds only the time. The texts and the checks below go on.
    if (!settings.pausing) tally_.runClock(kit.meter.FPS);
    readout_.showClock(tally_.seconds());
    // The seconds are floored to hundredths, so 0.004 left already counts as none.
    if (tally_.outOfTime()) {
        kit.play(Sfx::ring);
        if (mode_.announcesTimeUp) readout_.announceTimeUp();
        end();
    }
    // An end by the clock is confirmed in this same call. An end by touch waits for the next call,
    // which first shows the final count of tiles.
    if (gameOver_ == GameOver::asked) gameOver_ = GameOver::confirmed;
}

void PlayScene::runEnding() {
    // After a finish the wall and the climber stay as they are. A mode without a goal can never
    // reach one, so its games end with the fall too.
    if (!tally_.reachedGoal()) {
        grid_.position.y -= kWallRise;
        ichr_.position.y += kFallSpeed;
    }
    sinceEnd_ += kit.meter.FPS;
    if (sinceEnd_ >= kEndingLength) kit.engine.scenes.gotoScene(settings.scngov, SceneEffect::fade());
}

}  // namespace tufflo::climb
