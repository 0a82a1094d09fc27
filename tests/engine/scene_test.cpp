/*
 * Checks the order of a scene's events and the picture seen while one scene gives way to another.
 * Two plain scenes, red and blue, write what happens to them into a shared log, and the fixture
 * starts each test in the red one with an empty log. Tests then ask for a change with an effect,
 * let time run, and compare the log or the colour of one pixel.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "support/colors.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class PlainScene : public Scene {
public:
    PlainScene(Stage& stage, std::string name, Color color, Log& log)
        : Scene(stage), name_(std::move(name)), log_(log) {
        // Covers the whole visible screen, so one pixel tells which scene is seen and a tap
        // anywhere reaches the scene.
        addAt<Rectangle>(stage.screen().centre(), stage.screen().visible().size(), color);
        onTap = [this](const Touch&) {
            note("tapped");
            return true;
        };
        note("create");
    }

    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void destroy() override { note("destroy"); }

private:
    void note(const char* event) { log_.push_back(name_ + " " + event); }

    std::string name_;
    Log& log_;
};

class Scenes : public testing::Test {
protected:
    Scenes() {
        for (const auto& [name, color] : {std::pair{"red", kRed}, {"blue", kBlue}}) {
            // Name and colour are captured by value because the loop's variables are gone when the
            // scene is made.
            scenes.define(name, [this, name, color](Stage& stage) {
                return std::make_unique<PlainScene>(stage, name, color, log);
            });
        }
        scenes.gotoScene("red");
        rig.step();
        log.clear();
    }

    // Asking for a scene only files a request. Serving it here starts the effect at once, so the
    // times in the tests count from zero.
    void change(const char* name, SceneEffect effect) {
        scenes.gotoScene(name, effect);
        scenes.serveRequests();
    }

    // Times add up over several calls: three of 250ms end at 750ms.
    Color colorAfter(Millis time) {
        rig.runFor(time);
        return rig.colorAt({0, 10});
    }

    // Declared before the rig, so that scenes can write to it for as long as the rig lives.
    Log log;
    EngineRig rig;
    SceneManager& scenes = rig.engine().scenes;
};

TEST_F(Scenes, TheOldOneIsDestroyedFirstAndTheNewOneTakesTouchesAfterTheEffect) {
    change("blue", SceneEffect::crossFade(1s));
    rig.tap({50, 50});
    // The first tap falls within the effect and leaves no trace from either scene. Taking the log
    // empties it for the second half.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("red willHide", "red didHide", "red destroy", "blue create", "blue willShow"));

    rig.runFor(1s);
    rig.tap({50, 50});
    EXPECT_THAT(log, ElementsAre("blue didShow", "blue tapped"));
    EXPECT_EQ(scenes.previousName(), "red");
}

TEST_F(Scenes, ACrossFadeMixesTheLastPictureWithTheNewScene) {
    change("blue", SceneEffect::crossFade(1s));
    // The red scene has been destroyed by now, so its colour comes from the picture kept of it.
    EXPECT_THAT(colorAfter(0ms), LooksLike(kRed));
    EXPECT_THAT(colorAfter(500ms), LooksLike(Color{0.5, 0, 0.5}));
    EXPECT_THAT(colorAfter(500ms), LooksLike(kBlue));
}

TEST_F(Scenes, AFadePassesThroughTheBackground) {
    change("blue", SceneEffect::fade(1s));
    // Each half of the second belongs to one scene: red is half gone at 250ms, nothing is left at
    // 500ms, and blue is half there at 750ms.
    EXPECT_THAT(colorAfter(250ms), LooksLike(Color{0.5, 0, 0}));
    EXPECT_THAT(colorAfter(250ms), LooksLike(kBlack));
    EXPECT_THAT(colorAfter(250ms), LooksLike(Color{0, 0, 0.5}));
}

TEST_F(Scenes, ASceneMayPassOnFromItsCreateUnderTheRunningEffect) {
    scenes.define("relay", [&](Stage& stage) {
        // Asked for while this scene is still being made. Blue takes its place within the same
        // change, and the effect from red goes on without starting anew.
        scenes.gotoScene("blue");
        return std::make_unique<Scene>(stage);
    });
    change("relay", SceneEffect::crossFade(1s));
    EXPECT_EQ(rig.sceneName(), "blue");
    EXPECT_THAT(colorAfter(500ms), LooksLike(Color{0.5, 0, 0.5}));
    rig.awaitScene("blue", 500ms);
}

TEST_F(Scenes, AChangeInTheMiddleOfAnEffectStartsFromWhatIsSeen) {
    change("blue", SceneEffect::crossFade(1s));
    rig.runFor(500ms);
    change("red", SceneEffect::crossFade(1s));
    // Halfway from red to blue the screen is purple, and the second effect has to begin with that
    // mixture, not with plain blue.
    EXPECT_THAT(colorAfter(0ms), LooksLike(Color{0.5, 0, 0.5}));
    rig.runFor(1s);
    rig.tap({50, 50});
    EXPECT_EQ(log.back(), "red tapped");
}

}  // namespace
}  // namespace tufflo::test
