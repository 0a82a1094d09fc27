/*
 * Lets a walker be steered by touch across a map that wraps both ways. Touches only set his push
 * or make him jump; the step taken each frame turns that into movement, and the map is updated
 * after it. Animation and zoom are spread over alternate frames. The land must be made before the
 * read-out and the controls, which use the map and the walker.
 */
#include "games/prototypes/quest/play_scene.h"

#include "engine/render/picture_library.h"
#include "frames/prototypes.h"
#include "kit/builders.h"

namespace tufflo::prototypes::quest {
namespace {

constexpr Color kSky = convertRGB(126, 206, 244);
constexpr Color kHaze = convertRGB(176, 228, 248);
constexpr Color kJumpColor = convertRGB(23, 73, 75);

constexpr float kBlockScale = 350;
/// About how much larger than it was drawn the camera shows the land.
constexpr int kMagnification = 2;
constexpr int kWalkerLayer = 5;
constexpr Cell kStartCell{4, 14};
constexpr Vec2 kStartOffset{-90, 40};
constexpr Vec2 kCameraOffset{0, -40};

constexpr float kControlInset = 64;
constexpr Vec2 kJumpButtonSize{125, 125};
/// How often in a second the read-out is refreshed, at either frame rate.
constexpr int kReadOutRate = 30;

/// Each control keeps its own finger, so both can be held at once.
void holdWhileDown(Node& control, const Touch& touch) {
    TouchRouter& touches = control.stage().touches();
    touch.lifted() ? touches.releaseFocus(touch) : touches.setFocus(touch, control);
}

}  // namespace

PlayScene::PlayScene(Stage& stage, GameFamily& family) : GameScene(stage, family) {
    // The magnification is in force only while the sky and the land are made. It is back at its
    // default before the controls load the picture of the pad.
    stage.pictures().viewing = {Filter::nearest, kMagnification};
    addSky();
    addLand();
    stage.pictures().viewing = {Filter::nearest};

    readOut_ = add<MapReadOut>(*map_);
    addControls(kit.overlay.newUI(*this, OverlayMode::game));
    everyFrame([this] { walkStep(); });
}

void PlayScene::addSky() {
    const Vec2 band{screen.DDW, screen.DDH / 2};
    // Both bands are placed at the centre; the anchors make one reach up from there and the other
    // down, so together they fill the height.
    addAt<Rectangle>(screen.centre(), band, kSky).anchor.y = 1;
    addAt<Rectangle>(screen.centre(), band, kHaze).anchor.y = 0;
}

void PlayScene::addLand() {
    map_ = add<TileMap>(std::string(QuestTiles::map), MapOptions{.wrap = {true, true}});
    walker_ = map_->addSprite<Walker>(kWalkerLayer, kStartCell, gait_);
    walker_->moveBy(kStartOffset);

    Camera& camera = map_->camera();
    camera.setBlockScale(kBlockScale);
    camera.placeAt(kStartCell);
    camera.follow(*walker_, kCameraOffset);
    map_->refresh();
}

void PlayScene::addControls(Group& overlay) {
    Group& controls = overlay.add<Group>();
    controls.toBack();  // or the pad would cover a button of the pause menu
    const Rect places = screen.visible().grown(-kControlInset);

    Node& button = controls.addAt<Rectangle>(places.bottomRight(), kJumpButtonSize, kJumpColor);
    button.alpha = 0.6f;
    button.onTouch = [this, &button](const Touch& touch) { return jumpTouch(button, touch); };

    Node& pad = controls.addAt<Image>({places.left, places.bottom}, QuestPicture::directionPad.file);
    pad.alpha = 0.7f;
    pad.onTouch = [this, &pad](const Touch& touch) { return padTouch(pad, touch); };
}

// The side of the pad's position on which the finger lies decides the push, so sliding across
// turns him without a new touch. Exactly in the middle the last push stands.
bool PlayScene::padTouch(Node& pad, const Touch& touch) {
    holdWhileDown(pad, touch);
    const float offset = touch.position.x - pad.toScreen().x;
    if (touch.lifted()) {
        walker_->push = Push::none;
    } else if (offset != 0) {
        walker_->push = offset < 0 ? Push::left : Push::right;
    }
    return true;
}

// Only the beginning of a touch jumps, so a button held down gives one jump and not one after
// another.
bool PlayScene::jumpTouch(Node& button, const Touch& touch) {
    if (touch.phase != Touch::Phase::moved) holdWhileDown(button, touch);
    if (touch.phase == Touch::Phase::began) walker_->jump();
    return true;
}

// At 60 frames a second the two alternate, each 30 times a second. At 30 the zoom is eased in
// every frame, which keeps it at 30 times, and the animation is chosen 15 times.
void PlayScene::walkStep() {
    if (animates_) walker_->animate();
    if (!animates_ || !gait_.fullRate()) easeZoom();
    animates_ = !animates_;

    walker_->step();
    map_->update();
}

void PlayScene::easeZoom() {
    zoom_ = easedZoom(zoom_, walker_->velocity().x, gait_);
    // At the full rate a zoom takes two frames, just until the next one is due; at a lower rate it
    // is applied at once.
    map_->camera().zoomTo(static_cast<float>(zoom_), {gait_.fullRate() ? 2 * kFrameTime : 0ms});
    readOut_->refresh(kReadOutRate);
}

}  // namespace tufflo::prototypes::quest
