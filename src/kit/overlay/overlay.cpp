/*
 * Runs the controls that lie over a scene: the pause button, the side menu, the panels and the
 * frame rate. Games ask for a pause or a result by setting flags in the shared settings, which a
 * timer polls and clears. Pausing and resuming go through the manager, while the overlay changes
 * what is shown. In a menu the same class offers settings and credits instead.
 */
#include "kit/overlay/overlay.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/numbers.h"
#include "kit/overlay/countdown.h"
#include "kit/overlay/relay_scene.h"

namespace tufflo {
namespace {

constexpr Millis kPollInterval = 60ms;

Vec2 placeOfPause(const Kit& kit) {
    return {20 + kit.screen.OX + kit.settings.uipasox, 24 + kit.screen.OY + kit.settings.uipasoy};
}

}  // namespace

// The dimming layer has to go in before the button, the panels and the side menu: later children
// lie in front, and a layer above them would swallow their touches. It starts hidden, until a
// pause or a menu panel needs it.
Overlay::Overlay(Stage& stage, Kit& kit, OverlayManager& manager, OverlayMode mode)
    : Group(stage),
      kit_(kit),
      manager_(manager),
      mode_(mode),
      dim_(genLayerBlack(*this)),
      pauseButton_(
          addOverlayButton(kit, *this, {ThemeButton::pause, placeOfPause(kit)}, [this] { pause(); })),
      panels_(add<Panels>(kit, manager, mode)),
      sideMenu_(add<SideMenu>(kit)),
      frameRate_(addLabel(kit, *this, "", 24, {kit.screen.DL + 40, kit.screen.DB - 20})),
      poll_(every(kPollInterval, [this] { poll(); })) {
    dim_.visible = false;
    pauseButton_.alpha = 0.5f;
    showPauseButton();
    frameRate_.visible = kit.switches.isOn(DEBUG_ShowFPS);

    addSideButtons();
    if (mode == OverlayMode::menu) addMenuButtons();
    if (kit.switches.isOn(DEBUG_ClearFail)) addDebugButtons();
}

void Overlay::addSideButtons() {
    const bool inGame = mode_ == OverlayMode::game;
    // An empty function marks an action that is not offered: help in the climb family, and
    // settings outside a game, where addMenuButtons supplies a button of its own.
    sideMenu_.addButtons({
        .restart = [this] { manager_.restartGame(); },
        .next = [this] { kit_.engine.scenes.gotoScene(RelayScene::kName, SceneEffect::fade(500ms)); },
        .resume = [this] { resume(); },
        .menu = [this] { leaveForMenu(); },
        .help = kit_.switches.family() != kClimbFamily ? [this] { toggle(Panel::help); }
                                                       : std::function<void()>{},
        .settings = inGame ? [this] { toggle(Panel::settings); } : std::function<void()>{},
    });
}

void Overlay::addMenuButtons() {
    const Vec2 corner = kit_.screen.visible().grown(-26).bottomRight();
    // The second button stands 52 from the first, above it in landscape and to its left in
    // portrait.
    const Vec2 toCredits = kit_.settings.orient == Orientation::landscape ? Vec2{0, -52} : Vec2{-52, 0};
    addOverlayButton(kit_, *this, {ThemeButton::settings, corner}, [this] { toggle(Panel::settings); });
    addOverlayButton(kit_, *this, {ThemeButton::credits, corner + toCredits},
                     [this] { toggle(Panel::credits); });
}

void Overlay::addDebugButtons() {
    // Beside the panel frame, so that they stay clear of a result: left of it on a landscape screen, where
    // the frame leaves room on that side only, and under it on a portrait one.
    const ScreenMetrics& screen = kit_.screen;
    // The panels' place and scale give the frame's real edges, so they must be set before this
    // runs.
    const Rect frame = Rect::around(
        panels_.position, Vec2{ThemeFrame::panel.width, ThemeFrame::panel.height} * panels_.scale.x);
    constexpr float kApart = 32;
    std::array<Vec2, 2> places;
    if (kit_.settings.orient == Orientation::landscape) {
        // Halfway between the screen's edge and the frame: with edges at 0 and 120, x is 60.
        const float x = (screen.DL + frame.left) / 2;
        places = {Vec2{x, screen.DCY - kApart}, Vec2{x, screen.DCY + kApart}};
    } else {
        const float y = (frame.bottom + screen.DB) / 2;
        places = {Vec2{screen.DL + 30, y}, Vec2{screen.DR - 30, y}};
    }

    Settings& settings = kit_.settings;
    const auto addRequestButton = [&](Vec2 place, bool& request) {
        // Both buttons share lvdone, so only the first press of either counts, and none does once
        // the level is already done. `request` refers to a member of the settings, which outlive
        // the button.
        addOverlayButton(kit_, *this, {ThemeButton::debugResult, place}, [&settings, &request] {
            if (!std::exchange(settings.lvdone, true)) request = true;
        });
    };
    addRequestButton(places[0], settings.doShowClear);
    addRequestButton(places[1], settings.doShowFail);
}

void Overlay::poll() {
    Settings& settings = kit_.settings;
    // Each exchange reads a flag and clears it, so a request is served once. One poll serves one
    // request, with pause before clear before fail; a flag further down stays set for a later
    // poll.
    if (std::exchange(settings.doShowPause, false)) {
        // A request left over from a game must not bring a pause menu to a menu.
        if (mode_ == OverlayMode::game) pause();
    } else if (std::exchange(settings.doShowClear, false)) {
        showResult(true);
    } else if (std::exchange(settings.doShowFail, false)) {
        showResult(false);
    }

    // The label's visibility, set once from the debug switch, also decides whether the text is
    // updated.
    if (frameRate_.visible) frameRate_.setText(plainNumber(kit_.meter.FPS_Debug));
    sideMenu_.levelText().setText(settings.txtpas);
    // Once the level is done, the next poll takes the pause button away, whichever way the level
    // ended.
    if (settings.lvdone) pauseButton_.visible = false;
}

void Overlay::pause() {
    pauseButton_.visible = false;
    manager_.pauseGame();
    kit_.click();
    dim_.visible = true;
    sideMenu_.slideIn();
    // The promotion comes up by chance; a larger rshwadi makes it more frequent.
    if (kit_.engine.random() <= kit_.settings.rshwadi) panels_.show(Panel::promotion);
}

void Overlay::resume() {
    dim_.visible = false;
    sideMenu_.slideOut();
    panels_.hide();
    if (kit_.settings.rsmtype == ResumeType::countdown) {
        // The game stays paused during the countdown, and the manager is told to resume only when
        // it has run out.
        add<Countdown>(kit_, [this] { manager_.resumeGame(); });
    } else {
        manager_.resumeGame();
    }
}

void Overlay::showResult(bool cleared) {
    constexpr float kStep = 80;
    pauseButton_.visible = false;
    panels_.show(Panel::result);

    // Restart, menu and next leave the board for a row across the frame.
    const std::vector<Button*> row = sideMenu_.resultButtons();
    // Centres the row on the panels: three buttons start 80 to the left and stand at -80, 0 and
    // 80.
    Vec2 place = panels_.position - Vec2{kStep * static_cast<float>(row.size() - 1) / 2, 0};
    for (Button* button : row) {
        // The button becomes a child of the overlay itself, so its place is now measured there,
        // and it no longer moves with the side menu.
        insert(*button);
        button->position = place;
        button->rotation = 0;
        button->visible = true;
        place.x += kStep;
    }
    // The last button is next, which a failed level does not offer. Its place is still counted, so
    // the other two stay at -80 and 0.
    row.back()->visible = cleared;
}

void Overlay::leaveForMenu() {
    // A pause from the side menu is lifted before the scene changes, so that it does not carry
    // over.
    manager_.resumeGame();
    kit_.crossFadeTo(kit_.settings.scnmnu);
}

void Overlay::toggle(Panel panel) {
    panels_.toggle(panel);
    // In a menu the dimming follows the panel. In a game it belongs to pause and resume, and
    // closing a panel must leave it on.
    if (mode_ == OverlayMode::menu) dim_.visible = panels_.visible;
}

}  // namespace tufflo
