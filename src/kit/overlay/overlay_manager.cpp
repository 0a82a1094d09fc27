/*
 * Replaces the overlay of a scene and carries pause, resume and restart to the transitions, the
 * physics world and the settings' flags. A restart goes by way of the relay scene, which calls
 * `resumeGame` before it moves on.
 */
#include "kit/overlay/overlay_manager.h"

#include "engine/physics/world.h"
#include "kit/kit.h"
#include "kit/overlay/overlay.h"
#include "kit/overlay/relay_scene.h"
#include "kit/overlay/tutorial_layer.h"

namespace tufflo {

Group& OverlayManager::newUI(Group& parent, OverlayMode mode) {
    removeUI();
    kit_.settings.lvdone = false;
    kit_.settings.uimode = mode;
    newest_ = parent.add<Overlay>(kit_, *this, mode);
    return *newest_;
}

// Stops the polling and no more: the old overlay is not taken out of its parent here, and
// `newest_` goes on naming it until `newUI` puts another in its place.
void OverlayManager::removeUI() {
    if (newest_) newest_->stopPolling();
}

Group& OverlayManager::newLayer(Group& parent, std::string_view title, std::string_view rules) {
    return parent.add<TutorialLayer>(kit_, layout, title, rules);
}

void OverlayManager::pauseGame() {
    kit_.settings.pausing = true;
    kit_.engine.transitionManager.pauseAll();
    if (kit_.settings.gpphyON && physics) physics->pause();
}

void OverlayManager::resumeGame() {
    kit_.engine.console.print("resumeGame called");
    if (newest_) newest_->showPauseButton();
    kit_.engine.transitionManager.resumeAll();
    kit_.settings.pausing = false;
    if (kit_.settings.gpphyON && physics) physics->start();
    kit_.settings.resuming = true;
}

void OverlayManager::restartGame() {
    kit_.crossFadeTo(RelayScene::kName);
    kit_.settings.lvdone = false;
}

}  // namespace tufflo
