/*
 * Builds two scenes around the tracking dots: in one the dots merely follow their fingers, in the
 * other they pinch a pile of pictures.
 */
#include "games/prototypes/test_beds/touch_scenes.h"

#include <array>

#include "engine/display/image.h"
#include "frames/prototypes.h"
#include "games/prototypes/test_beds/pinch.h"

namespace tufflo::prototypes {
namespace {

constexpr Vec2 kRectangleSize{200, 100};

struct Card {
    Vec2 place;
    Color fill;
};
constexpr Color kBlue{0.25, 0.55, 0.9};
// Neighbours are 40 by 80 apart and 200 by 100 in size, so they overlap by 160 by 20.
constexpr std::array kCards{Card{{-40, -80}, {0.9, 0.35, 0.3}}, Card{{0, 0}, {0.4, 0.75, 0.3}},
                            Card{{40, 80}, kBlue}};

}  // namespace

DotsScene::DotsScene(Stage& stage, TestBeds& beds) : OlderScene(stage, beds) {
    auto& pad = addAt<Rectangle>(screen.centre(), kRectangleSize, kBlue);
    pad.onTouch = [this, &pad](const Touch& touch) {
        if (touch.phase != Touch::Phase::began) return false;
        // This dot keeps its first `onForward`, so its moves and lifts come back to this handler,
        // which refuses them.
        newTrackDot(*this, pad, touch);
        return true;
    };
}

PinchScene::PinchScene(Stage& stage, TestBeds& beds) : OlderScene(stage, beds) {
    Group& pile = addAt<Group>(screen.centre());
    for (const Card& card : kCards) pile.addAt<Rectangle>(card.place, kRectangleSize, card.fill);
    pile.add<Image>(TestBedPicture::crate.file);
    add<Pinch>(pile);
}

}  // namespace tufflo::prototypes
