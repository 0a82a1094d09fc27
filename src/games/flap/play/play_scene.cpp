/*
 * Runs one flight as a frame-driven sequence. Touches make the flyer flap, and each frame update()
 * steps the flyer, checks for its death, moves the field to follow it and, while the game is
 * running, handles gates and score. Death pauses the backdrop, and that flag then steers later
 * frames into the shake, which opens the game-over panel partway through. The flyer and the gates
 * live in the backdrop's middle layer, whereas texts and panel sit in a separate display group
 * that does not scroll.
 */
#include "games/flap/play/play_scene.h"

#include "frames/flap.h"
#include "games/flap/flap_data.h"
#include "games/flap/play/game_over_panel.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo::flap {
namespace {

constexpr float kFlyerScreenX = 100;
constexpr float kGroundSink = 4;  // how far into the grass the flyer falls
constexpr float kTextSize = 20;
constexpr float kBelowBanner = 76;

constexpr int kShakeFrames = 30;
constexpr int kShakeReach = 2;
constexpr int kGameOverFrame = 6;

// Levels count from 1, and at() throws for a level outside the table. The result refers to a
// constant, so the scene can safely hold it by reference.
const Difficulty& chosenDifficulty(const Kit& kit) {
    const int level = kit.settings.gpdfc;
    return level == 1 && kit.switches.isOn(DEBUG_ZG_EasyLevelON) ? kDebugEasy : kDifficulties.at(level - 1);
}

float groundLine(const Kit& kit) {
    return kit.screen.DCH - kit.settings.databg.at(kit.settings.bgwld - 1).ground + kGroundSink;
}

const Region& pipePicture(const Kit& kit) {
    return kit.sheets.cut(FlapWorld::all.at(kit.settings.bgwld - 1).pipe());
}

Vec2 startingPlace(const ScreenMetrics& screen) {
    return {screen.DL + kFlyerScreenX, screen.DCY - 30};
}

}  // namespace

// The order of the member declarations matters: the world and the backdrop must exist before the
// gates and the flyer, and the display group before the score text.
PlayScene::PlayScene(Stage& stage, GameFamily& family)
    : GameScene(stage, family),
      difficulty_(chosenDifficulty(kit)),
      backdrop_(newZGBG(kit, *this, Flyer::kSpeed)),
      gates_(backdrop_.middle(), world_, pipePicture(kit), difficulty_, groundLine(kit)),
      flyer_(newZGChr(kit, backdrop_.middle(), startingPlace(screen)), world_, groundLine(kit)),
      scoreText_(addLabel(kit, display_, "0", kTextSize, {screen.DCX, screen.DT + kBelowBanner})) {
    services.ads.showRandomBannerAd();
    services.ads.showRandomFullscreenAd(AdRequest::cache);

    world_.setGravity({0, difficulty_.gravity});
    addRivalDisplay();
    addGetReady();
    addTouchArea();
    followFlyer();
    everyFrame([this] { update(); });

    // The game-over panel takes its medal from this sheet, so it is requested before the flight
    // ends.
    kit.sheets.preload(FlapInterface::medals.first.sheet);
    kit.overlay.physics = world_;
    kit.overlay.newUI(*this);
}

void PlayScene::destroy() {
    settings.playing = false;
    GameScene::destroy();
}

void PlayScene::addGetReady() {
    Group& getReady = display_.addAt<Group>(screen.centre());
    genImageKBL(kit, getReady, FlapInterface::tapHint);
    genTitle(kit, getReady, TitleKind::getready, {0, -112});
    getReady_ = getReady;
}

void PlayScene::addRivalDisplay() {
    if (!settings.gpildb) return;
    Group& rival = display_.addAt<Group>({screen.DR - 32, screen.DT + kBelowBanner + 8});
    services.rivals.updateFBPhotoGP(rival, {}, true);
    rivalText_ = addLabel(kit, rival, std::to_string(services.rivals.updateFBScoreGP(0)), kTextSize, {0, 38});
}

void PlayScene::addTouchArea() {
    auto& area = addAt<Rectangle>(screen.centre(), screen.visible().size(), kClear);
    area.toBack();
    area.onTouch = [this](const Touch& touch) {
        // Only the start of a touch counts, so holding a finger down does not flap again.
        if (touch.phase == Touch::Phase::began) tap();
        return true;
    };
}

void PlayScene::tap() {
    if (settings.pausing || flyer_.isDead()) return;
    settings.playing = true;
    kit.play(Sfx::jump);
    flyer_.flap();
    // The exchange empties the handle, so only the first tap fades the hint out.
    if (Group* hint = std::exchange(getReady_, {}).get()) {
        hint->tween({.time = 500ms, .alpha = 0, .onComplete = [hint] { hint->remove(); }});
    }
}

void PlayScene::update() {
    flyer_.step();
    // The paused backdrop marks a flyer already dead, so die() runs once. The flyer is still
    // stepped first, which lets it fall to the ground during the shake.
    if (backdrop_.paused) {
        shake();
    } else if (flyer_.isDead()) {
        die();
    }
    followFlyer();

    scoreText_.visible = running();
    if (running()) passGates();
}

void PlayScene::followFlyer() {
    // The field moves against the flyer to hold it at one place: at 350 in the field, the layer
    // goes to -250 and the flyer appears at 100.
    backdrop_.middle().position.x = kFlyerScreenX - flyer_.position().x;
}

void PlayScene::passGates() {
    // Converts the right edge to the field's space: with the edge at 320 and the layer at -250,
    // the row is extended up to 570.
    gates_.extendTo(screen.DR - backdrop_.middle().position.x, kit.engine.random);
    gates_.recycleBehind(flyer_.position().x);
    if (gates_.passedAt(flyer_.position().x)) {
        kit.play(Sfx::score);
        score_ += difficulty_.points;
        scoreText_.setNumber(score_);
        if (rivalText_) rivalText_->setNumber(services.rivals.updateFBScoreGP(score_));
    }
    settings.txtpas = scoreText_.text();
}

void PlayScene::die() {
    kit.engine.audio.play(settings.taud.pick(Sfx::hit, kit.engine.random),
                          {.onComplete = {*this, [this] { kit.play(Sfx::fall); }}});
    flyer_.drop();
    backdrop_.paused = true;
    // Larger than the visible screen by the reach of the shake, so the flash still covers the
    // edges when the scene is shifted.
    lightning_ = display_.addAt<Rectangle>(screen.centre(), screen.visible().grown(kShakeReach).size());
}

void PlayScene::shake() {
    if (shakeTime_ == kShakeFrames) return;
    ++shakeTime_;
    if (shakeTime_ % 2 == 0) position.y = static_cast<float>(kit.engine.random(-kShakeReach, kShakeReach));
    // The counter passes this value once, so the flight is recorded and paid for once. The shake
    // goes on behind the panel until frame 30.
    if (shakeTime_ == kGameOverFrame) openGameOver();
}

void PlayScene::openGameOver() {
    lightning_->remove();
    services.ads.showRandomPopupAd(AdRequest::show);
    settings.lvdone = true;
    display_.add<GameOverPanel>(kit, services, recordFlight(kit, services, score_));
}

}  // namespace tufflo::flap
