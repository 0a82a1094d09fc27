/*
 * Sets up three scenes in which a picture drops from above the screen onto fixed ground. All the
 * work is done in the constructors, and the physics does the rest. The first two scenes take their
 * ground from addGround and differ in its anchor; the third cuts its landscape from a sprite sheet
 * and gives one layer a body. All three let drop make the falling body.
 */
#include "games/prototypes/test_beds/drop_scenes.h"

#include "engine/display/shapes.h"
#include "engine/render/picture_library.h"
#include "engine/widgets/button.h"
#include "frames/prototypes.h"
#include "games/prototypes/test_beds/sprite_sheet.h"
#include "games/prototypes/test_beds/turning_scene.h"

namespace tufflo::prototypes {
namespace {

using Pictures = TestBedPicture;

constexpr Color kGrey{0.5, 0.5, 0.5};
constexpr float kGroundHeight = 68;
constexpr float kFriction = 0.3f;

// The middle starts at y = -100. Turned by 15 degrees, a square of 90 reaches about 55 below its
// middle, so its lowest corner is near -45 and it comes into view only as it falls.
void drop(World& physics, Group& parent, const PictureFile& picture) {
    Image& falling = parent.addAt<Image>({160, -100}, picture.file);
    falling.setSize({90, 90});
    falling.rotation = 15;
    physics.addBody(falling, {.density = 1, .friction = kFriction, .bounce = 0.3f});
}

/// A grey backdrop, and grass that has the point `anchor` of it on the content's bottom left corner. The
/// grass keeps its own size; the ground under it is as wide as the content.
void addGround(OlderScene& scene, Vec2 anchor) {
    const ScreenMetrics& screen = scene.screen;
    scene.view.addAt<Rectangle>(screen.centre(), Vec2{screen.DCW, screen.DCH}, kGrey);

    Image& grass = scene.view.addAt<Image>({0, screen.DCH}, Pictures::grass.file);
    grass.anchor = anchor;
    // The shape is centred on the picture's middle as seen from its anchor. With the anchor {0, 1}
    // that is up and to the right of the node; with {0.5, 0.5} it is the node itself. The anchor
    // must therefore be set before this.
    scene.physics.addBody(grass, {.type = BodyType::fixed,
                                  .shape = Rect::around(grass.bounds().centre(), {screen.DCW, kGroundHeight}),
                                  .friction = kFriction});
}

BodyOptions::Outline grassShape() {
    BodyOptions::Outline outline;
    for (const auto& [x, y] : BackgroundSet::grassShape) outline.emplace_back(x, y);
    return outline;
}

}  // namespace

CrateDropScene::CrateDropScene(Stage& stage, TestBeds& beds) : OlderScene(stage, beds) {
    addGround(*this, {0, 1});
    drop(physics, view, Pictures::crate);
}

GrassDropScene::GrassDropScene(Stage& stage, TestBeds& beds) : OlderScene(stage, beds) {
    // The middle of the ground lies on the bottom left corner, so the ground ends halfway across
    // the content and its top is 34 above the bottom.
    addGround(*this, {0.5, 0.5});
    drop(physics, view, Pictures::grass);

    const Picture& sheet = stage.pictures().load(Pictures::buttonSheet.file);
    const Vec2 size{Pictures::buttonWidth, Pictures::buttonHeight};
    auto& button = view.addAt<Button>(screen.centre(), sheet.frame(size, Pictures::normalButton),
                                      sheet.frame(size, Pictures::pressedButton));
    button.addAt<Text>({0, -4}, "2-Frame", TextStyle{.size = 20, .align = Align::center});
    button.onRelease = [this] {
        kit.engine.scenes.gotoScene(std::string(TurningScene::kName), SceneEffect::fade(500ms));
    };
}

HillDropScene::HillDropScene(Stage& stage, TestBeds& beds) : OlderScene(stage, beds) {
    addDisc();
    addLandscape();
    drop(physics, *this, Pictures::itemCrate);
}

void HillDropScene::addDisc() {
    Circle& disc = add<Circle>(50);
    disc.alpha = 0.5f;
    disc.onTouch = [&disc, &touches = stage().touches()](const Touch& touch) {
        // The focus keeps the touch with the disc even when a quick finger runs ahead of it. It
        // must be released on lifting, or the disc would hold on to the touch.
        if (touch.phase == Touch::Phase::began) touches.setFocus(touch, disc);
        if (touch.phase == Touch::Phase::moved) disc.position = touch.position;
        if (touch.lifted()) touches.releaseFocus(touch);
        return true;
    };
}

void HillDropScene::addLandscape() {
    const SpriteSheet sheet(stage(), BackgroundSet::description, "1");
    Group& landscape = add<Group>();
    // Only the opacity hides the layers; the hill's body is added all the same and still stops the
    // crate.
    landscape.alpha = 0;
    // Puts the layer's bottom left corner at the left edge, `aboveBottom` over the bottom. The
    // place given is that of its middle: a layer of 200 by 80 with 100 above the bottom goes to
    // {100, DCH - 140}.
    const auto addLayer = [&](std::string_view name, float aboveBottom) -> Image& {
        const Region& layer = sheet.sprite(name);
        return landscape.addAt<Image>(Vec2{0, screen.DCH - aboveBottom} + layer.size() * Vec2{0.5, -0.5},
                                      layer);
    };

    addLayer("bg2", 100);
    landscape.add<Image>(sheet.sprite("bgbase")).anchor = {0, 0};
    addLayer("bg3", 150);
    // Of all the layers only this one has a body, so the crate can land on nothing else.
    physics.addBody(addLayer("bg1", 100),
                    {.type = BodyType::fixed, .shape = grassShape(), .friction = kFriction});
    addLayer("bg0", 0);
}

}  // namespace tufflo::prototypes
