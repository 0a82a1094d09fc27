/*
 * Builds the fencer from four physics bodies and turns swipes into pulls on his sword. The
 * constructor places the parts around one point, welds body, hand and sword into a chain, and ties
 * the body to a fixed peg by a springy joint. A touch that begins adds a drag joint to the sword;
 * dragSword then shifts its target, and letGo removes it.
 */
#include "games/prototypes/swipe/fencer.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "frames/prototypes.h"
#include "kit/builders.h"

namespace tufflo::prototypes::swipe {
namespace {

// From the middle of the body.
constexpr Vec2 kHand{60, 0};
constexpr Vec2 kSword{40, -70};
// The ends of the spring joint: 50 and 15 below the middle of the body, so they start 35 apart.
constexpr Vec2 kAnchor{0, 50};
constexpr Vec2 kTether{0, 15};

constexpr Rect kBlade = Rect::around({}, {10, 100});
// With no damping, the wrist's own spring does not calm the swing of the sword.
constexpr Spring kWrist{.frequency = 1, .dampingRatio = 0};
constexpr Spring kAnchorSpring{.frequency = 1.5f, .dampingRatio = 0.2f};
/// Light enough for the weak drag to make a slash of a swipe.
constexpr float kBladeDensity = 0.1f;

/// The sword is pulled towards a point this many times as far as the finger has moved.
constexpr float kSwipeGain = 40;
constexpr float kDragForce = 10;

constexpr Color kBuckler = convertRGB(74, 144, 226);
constexpr Color kPeg = convertRGB(160, 104, 56);
constexpr Color kOutline = convertRGB(58, 36, 64);

Circle& addDisc(Group& parent, Vec2 place, float radius, Color fill) {
    auto& disc = parent.addAt<Circle>(place, radius, fill);
    disc.stroke = kOutline;
    disc.strokeWidth = 2;
    return disc;
}

}  // namespace

Fencer::Fencer(Stage& stage, World& world, Vec2 place, bool showsAnchor) : Group(stage), world_(world) {
    using Disc = BodyOptions::Disc;
    // The strong damping takes speed and spin from the body quickly, so the swinging sword hardly
    // carries him along.
    body_ = world.addBody(addAt<Image>(place, SwipePicture::figure.file),
                          {.shape = Disc{25}, .linearDamping = 100, .angularDamping = 1000});
    Body& hand = world.addBody(addDisc(*this, place + kHand, 15, kBuckler), {.shape = Disc{10}});
    sword_ = world.addBody(addAt<Image>(place + kSword, SwipePicture::sword.file),
                           {.shape = kBlade, .density = kBladeDensity});
    Body& anchor = world.addBody(addDisc(*this, place + kAnchor, 10, kPeg),
                                 {.type = BodyType::fixed, .shape = Disc{10}, .sensor = true});
    // This hides the picture only; the joint is made to the peg either way.
    anchor.node()->visible = showsAnchor;

    world.weld(*body_, hand, place + kHand);
    // The lower end of the blade lies at {40, -70} + {0, 50} = {40, -20} from the middle of the
    // body, and the sword swings about that point, not about the hand's centre.
    world.weld(hand, *sword_, place + kSword + Vec2{0, kBlade.bottom}, kWrist);
    playerAnchorJoint_ =
        world.holdAtDistance(anchor, *body_, place + kAnchor, place + kTether, kAnchorSpring);
}

bool Fencer::dragSword(const Touch& touch) {
    const Vec2 sword = sword_->node()->position;
    switch (touch.phase) {
        case Touch::Phase::began:
            // dragJoint_ can name a single joint, so what it still names must go before a new one
            // is stored.
            letGo();
            dragJoint_ = world_.drag(*sword_, sword, kDragForce);
            break;
        case Touch::Phase::moved:
            // The target is measured from where the sword is now, and only the finger's last step
            // counts: a step of 3 puts the target 120 away.
            if (dragJoint_) dragJoint_->setTarget(sword + (touch.position - lastTouch_) * kSwipeGain);
            break;
        case Touch::Phase::ended: letGo(); break;
        case Touch::Phase::cancelled: break;
    }
    // Kept in every phase, so that the first move is measured from where the finger came down.
    lastTouch_ = touch.position;
    return true;
}

void Fencer::letGo() {
    if (dragJoint_) dragJoint_->remove();
}

}  // namespace tufflo::prototypes::swipe
