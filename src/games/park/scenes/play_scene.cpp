/*
 * Runs a game from its waiting start to the hand-off of its score. Every frame the loop reads the
 * start and game-over states from the field and the pausing and resuming flags from the shared
 * settings, and acts on what it finds. The mode and the combo advance only while the game is
 * running and neither over nor paused, but the map, the effect layers and the read-out are brought
 * up to date in every frame. The field has to exist before the mode, which is set up on it.
 */
#include "games/park/scenes/play_scene.h"

#include "games/park/field/scoring.h"
#include "games/park/field/swipe.h"
#include "kit/device_calls.h"
#include "kit/lists.h"

namespace tufflo::park {
namespace {

/// Long enough for a last bonus to reach the score.
constexpr Millis kHandOffDelay = 2500ms;

}  // namespace

PlayScene::PlayScene(Stage& stage, Park& park)
    : GameScene(stage, park),
      park_(park),
      field_(kit, *this, mapPathOf(settings, park.mapFile()), modeEntry(park.gamemode).rules),
      mode_(modeEntry(park.gamemode).setUp(field_)) {
    // The results scene reads both of these; with large, the higher score is the better one.
    park.score = 0;
    park.scoreorder = ScoreOrder::large;
    settings.ctrl_single.reset();
    services.ads.showRandomPopupAd(AdRequest::cache);
    startMusic(Music::trans, Bgm::trans);

    watchMemory(kit, *this);
    if (kit.switches.isOn(DEBUG_MAP_DEBUG)) readOut_ = add<MapReadOut>(field_.map);
    field_.map.refresh();
    field_.effects.layerFollow(field_.map, field_.player());
    showReadOut();
    layOverField();

    loop_ = everyFrame([this] { gameLoop(); });
    swipes_ = stage.touches().onUnclaimed.listen(
        *this, [this](const Touch& touch) { onSwipe(field_.state, touch); });
    // The game begins paused, so the first frames go to holdStill. The mode's start is cued in
    // carryOn, once pausing is cleared and resuming is set.
    settings.pausing = true;
}

// The settings come first because the tutorial layer is made from them. The order of the other
// calls decides what covers what: pc and pcf are raised before the UI is made, fx after it.
void PlayScene::layOverField() {
    const FieldRules& rules = field_.rules;
    settings.tutmode = rules.tutorial.tutmode;
    settings.tuttext = rules.tutorial.tuttext;
    settings.tutdtl = rules.tutorial.tutdtl;
    settings.uipasoy = rules.uipasoy;

    field_.effects.pc.toFront();
    field_.effects.pcf.toFront();
    ui_ = kit.overlay.newUI(*this);
    ui_->visible = false;
    field_.effects.fx.toFront();
    kit.overlay.newLayer(*this, settings.tutmode, settings.tuttext);
}

// The track is noted in the settings even when the debug switch keeps it silent. Only a paid
// edition draws among the variants; otherwise it is track 1.
void PlayScene::startMusic(Music music, SoundName tracks) {
    if (!kit.switches.isCollection()) return;
    kit.engine.audio.stop(kMusicChannel);
    settings.bgmplaying = music;
    if (kit.switches.isOn(DEBUG_BGMOFF)) return;
    const int track = kit.switches.isPaid() ? field_.random(tracks.variants) : 1;
    kit.engine.audio.play(settings.taud.variant(tracks, track), {.channel = kMusicChannel, .looping = true});
}

void PlayScene::willShow() {
    services.ads.showRandomBannerAd(BannerPosition::top);
}

// With the loop cancelled, no later frame can turn this request into a hand-off to the results.
void PlayScene::willHide() {
    field_.state.requestGameOver();
    loop_.cancel();
    swipes_.cancel();
}

void PlayScene::destroy() {
    settings.playing = false;
    GameScene::destroy();
    cleanTable(kit.engine.console, field_.players, field_.monkeys, field_.pack, field_.flock);
}

void PlayScene::gameLoop() {
    GameState& state = field_.state;
    state.FPS = kit.meter.FPS;

    // The frame that starts the game does not update the mode; that begins with the next one.
    if (state.gamestart == GameStart::requested) {
        startGame();
    } else if (state.gamestart == GameStart::running && !state.isOver() && !settings.pausing) {
        mode_->update();
        updateCombo(field_);
    }
    field_.effects.layerFollow(field_.map, field_.player());

    if (settings.pausing) {
        holdStill();
    } else if (settings.resuming) {
        carryOn();
    }

    // Checked after the mode's update, so a game over requested there is dealt with in the same
    // frame.
    if (state.gameover == GameOver::requested) gotoGameOver();
    field_.map.update();
    showReadOut();
}

void PlayScene::startGame() {
    settings.playing = true;
    field_.state.gamestart = GameStart::running;
    ui_->visible = true;
    field_.hud.dismissStart();
    field_.effects.E20.stop();
    startMusic(Music::gp, Bgm::gp);
    for (Creature& player : field_.players) player.play();
}

// Runs in every frame of a pause. FPS has to be zeroed each time, since the loop has just set it
// from the meter, while the exchange lets the advertising through only once until carryOn makes it
// ready again.
void PlayScene::holdStill() {
    field_.map.frozen = true;
    field_.state.FPS = 0;
    setWalkersPlaying(false);
    if (std::exchange(settings.adpsready, false)) {
        services.ads.removeBannerAd();
        services.ads.showRandomFullscreenAd(AdRequest::show);
    }
}

void PlayScene::carryOn() {
    settings.resuming = false;
    field_.map.frozen = false;
    services.ads.removeBannerAd();
    if (!std::exchange(settings.adpsready, true)) {
        services.ads.showRandomFullscreenAd(AdRequest::cache);
        services.ads.showRandomBannerAd(field_.rules.Ads_BannerPos);
    }

    // A pause can end in a game under way, whose creatures walk on, or before the start, which is
    // then cued.
    if (field_.state.gamestart == GameStart::running) {
        settings.playing = true;
        setWalkersPlaying(true);
    } else if (field_.state.gamestart == GameStart::waiting) {
        mode_->cueStart();
    }
}

void PlayScene::setWalkersPlaying(bool playing) {
    for (const Roster* roster : {&field_.players, &field_.followers, &field_.flock, &field_.pack}) {
        for (Creature& creature : *roster) playing ? creature.play() : creature.pause();
    }
}

void PlayScene::gotoGameOver() {
    // Leaving the requested state at once keeps the next frame from starting a second hand-off.
    field_.state.gameover = GameOver::handedOff;
    ui_->visible = false;
    // Or leaving the app now would pause a game that no one can resume, its overlay being hidden.
    settings.playing = false;
    after(kHandOffDelay, [this] {
        park_.score = field_.state.curScore;
        kit.crossFadeTo(settings.scngov);
    });
}

void PlayScene::showReadOut() {
    if (readOut_) readOut_->refresh(kFramesPerSecond);
}

}  // namespace tufflo::park
