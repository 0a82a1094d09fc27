#include "kit/overlay/overlay.h"

#include <utility>

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/numbers.h"
#include "kit/overlay/countdown.h"
#include "kit/overlay/relay_scene.h"

namespace tufflo {
namespace {

constexpr Millis kPollInterval = 60ms;
constexpr float kSmall = 0.75f;

Vec2 placeOfPause(const Kit& kit) {
    return {20 + kit.screen.OX + kit.settings.uipasox, 24 + kit.screen.OY + kit.settings.uipasoy};
}

}  // namespace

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

    mode == OverlayMode::game ? addSideButtons() : addMenuButtons();
    if (kit.switches.isOn(DEBUG_ClearFail)) addDebugButtons();
}

void Overlay::addSideButtons() {
    sideMenu_.addButton(ThemeButton::resume, 1, [this] { resume(); });
    sideMenu_.addButton(ThemeButton::restart, kSmall, [this] { manager_.restartGame(); });
    sideMenu_.addButton(ThemeButton::menu, kSmall, [this] { leaveForMenu(); });
    if (kit_.switches.family() != kClimbFamily) {
        sideMenu_.addButton(ThemeButton::help, 1, [this] { toggle(Panel::help); });
    }
    sideMenu_.addButton(ThemeButton::settings, 1, [this] { toggle(Panel::settings); });
}

void Overlay::addMenuButtons() {
    const Vec2 corner = kit_.screen.visible().grown(-26).bottomRight();
    const Vec2 toCredits = kit_.settings.orient == Orientation::landscape ? Vec2{0, -52} : Vec2{-52, 0};
    addOverlayButton(kit_, *this, {ThemeButton::settings, corner}, [this] { toggle(Panel::settings); });
    addOverlayButton(kit_, *this, {ThemeButton::credits, corner + toCredits},
                     [this] { toggle(Panel::credits); });
}

void Overlay::addDebugButtons() {
    Settings& settings = kit_.settings;
    const auto addRequestButton = [&](float x, bool& request) {
        addOverlayButton(kit_, *this, {ThemeButton::debugResult, {x, kit_.screen.DCY}},
                         [&settings, &request] {
                             if (!std::exchange(settings.lvdone, true)) request = true;
                         });
    };
    addRequestButton(kit_.screen.DL + 30, settings.doShowClear);
    addRequestButton(kit_.screen.DR - 30, settings.doShowFail);
}

void Overlay::poll() {
    Settings& settings = kit_.settings;
    if (std::exchange(settings.doShowPause, false)) {
        // A request left over from a game must not bring a pause menu to a menu.
        if (mode_ == OverlayMode::game) pause();
    } else if (std::exchange(settings.doShowClear, false)) {
        showResult(true);
    } else if (std::exchange(settings.doShowFail, false)) {
        showResult(false);
    }

    if (frameRate_.visible) frameRate_.setText(plainNumber(kit_.meter.FPS_Debug));
    sideMenu_.levelText().setText(settings.txtpas);
    if (settings.lvdone) pauseButton_.visible = false;
}

void Overlay::pause() {
    pauseButton_.visible = false;
    manager_.pauseGame();
    kit_.click();
    dim_.visible = true;
    sideMenu_.slideIn();
    if (kit_.engine.random() <= kit_.settings.rshwadi) panels_.show(Panel::promotion);
}

void Overlay::resume() {
    dim_.visible = false;
    sideMenu_.slideOut();
    panels_.hide();
    if (kit_.settings.rsmtype == ResumeType::countdown) {
        add<Countdown>(kit_, [this] { manager_.resumeGame(); });
    } else {
        manager_.resumeGame();
    }
}

void Overlay::showResult(bool cleared) {
    constexpr Vec2 kStep{80, 0};
    pauseButton_.visible = false;
    panels_.show(Panel::result);

    const Vec2 middle = panels_.position;
    addOverlayButton(kit_, *this, {ThemeButton::restart, middle - kStep, kSmall},
                     [this] { manager_.restartGame(); });
    addOverlayButton(kit_, *this, {ThemeButton::menu, middle, kSmall}, [this] { leaveForMenu(); });
    if (!cleared) return;
    addOverlayButton(kit_, *this, {ThemeButton::next, middle + kStep},
                     [this] { kit_.engine.scenes.gotoScene(RelayScene::kName, SceneEffect::fade(500ms)); });
}

void Overlay::leaveForMenu() {
    manager_.resumeGame();
    kit_.crossFadeTo(kit_.settings.scnmnu);
}

void Overlay::toggle(Panel panel) {
    panels_.toggle(panel);
    if (mode_ == OverlayMode::menu) dim_.visible = panels_.visible;
}

}  // namespace tufflo
