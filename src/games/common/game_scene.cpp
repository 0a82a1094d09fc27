/*
 * Gives scenes their shared references and does the common work at their start and end.
 */
#include "games/common/game_scene.h"

namespace tufflo {

GameScene::GameScene(Stage& stage, GameFamily& family, SceneName name)
    : Scene(stage), kit(family.kit), services(family.services), settings(kit.settings), screen(kit.screen) {
    if (name == SceneName::recorded) settings.gpscene = kit.engine.scenes.currentName();
}

// An override has to call this one, or neither the save nor the banner's removal happens.
void GameScene::destroy() {
    kit.ggs.save();
    services.ads.removeBannerAd();
}

void GameScene::showTitleAds() {
    if (settings.ads_pmtapp) return services.ads.showFullscreenAd(AdProvider::kblcp);
    services.ads.showRandomFullscreenAd(AdRequest::show);
    services.ads.showRandomPopupAd(AdRequest::cache);
}

}  // namespace tufflo
