/*
 * Swaps the scene on the stage when a stored request is served. A picture of the old scene goes
 * onto a curtain, the old scene is destroyed, and the new one is built beneath the curtain, which
 * fades and then lets touches through.
 */
#include "engine/scene/scene_manager.h"

#include <utility>

#include "engine/core/fault.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tufflo {

SceneManager::SceneManager(Stage& stage) : stage_(stage), layer_(stage.root().add<Group>()) {}

void SceneManager::define(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void SceneManager::gotoScene(const std::string& name, SceneEffect effect) {
    if (!factories_.contains(name)) throw Fault("There is no scene named \"{}\"", name);
    request_ = {name, effect};
}

// The request is taken out before the change, so one made by the new scene's constructor or
// `willShow` survives for the next round.
void SceneManager::serveRequests() {
    while (request_) change(*std::exchange(request_, std::nullopt));
}

void SceneManager::change(const Request& request) {
    stage_.touches().setBlocked(true);
    // A scene replaced while its effect still runs gets its `didShow` here, ahead of `willHide`.
    finishShowing();
    if (current_) current_->willHide();
    if (request.effect.kind != SceneEffect::Kind::none) runEffect(request.effect);
    if (current_) {
        current_->didHide();
        current_->destroy();
        current_->remove();
        stage_.freeRemoved();
    }

    // The names change before the factory runs, since a scene may ask for its own in its
    // constructor.
    previousName_ = std::exchange(currentName_, request.name);
    current_ = static_cast<Scene&>(layer_.adopt(factories_.at(request.name)(stage_)));
    current_->toBack();
    showing_ = true;
    current_->willShow();
    // With a curtain up, the curtain's timer calls `reveal` instead.
    if (!curtain_) reveal();
}

void SceneManager::runEffect(SceneEffect effect) {
    const ScreenMetrics& screen = stage_.screen();
    const std::shared_ptr<const Texture> lastPicture = current_ ? stage_.capture(layer_) : nullptr;
    if (curtain_) curtain_->remove();
    Group& curtain = layer_.addAt<Group>(screen.centre());
    curtain_ = curtain;

    // The curtain's sheets fade away one after another, from the front.
    if (effect.kind == SceneEffect::Kind::fade)
        curtain.add<Rectangle>(screen.visible().size(), stage_.background);
    if (lastPicture) curtain.add<Image>(lastPicture);
    // The delay counts down from the back sheet to the front. A fade of 500 ms with two sheets
    // clears the picture from 0 to 250 and the background from 250 to 500.
    Millis delay = effect.time;
    for (const auto& sheet : curtain.children()) {
        const Millis share = effect.time / curtain.children().size();
        delay -= share;
        sheet->tween({.time = share, .delay = delay, .alpha = 0});
    }

    curtain.after(effect.time, [this] {
        curtain_->remove();
        reveal();
    });
}

void SceneManager::reveal() {
    stage_.touches().setBlocked(false);
    finishShowing();
}

void SceneManager::finishShowing() {
    if (std::exchange(showing_, false)) current_->didShow();
}

}  // namespace tufflo
