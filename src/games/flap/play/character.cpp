/*
 * Builds the monkey from the equipped parts and turns it a step with each call of lean(). The
 * constructor fills parts_ by slot and lean() uses all of them, so each slot needs an equipped
 * item with a layer from 1 to kFrontLayer.
 */
#include "games/flap/play/character.h"

#include "frames/flap.h"
#include "games/flap/rules/wardrobe.h"
#include "kit/sheet_button.h"

namespace tufflo::flap {
namespace {

/// So many degrees a frame, as far as a limit.
struct Turn {
    float step = 0;
    float limit = 0;
};

struct Swing {
    Turn rising;
    Turn diving;
};

constexpr Swing kTilt{.rising = {-6, -25}, .diving = {3.5f, 90}};
constexpr std::array<Swing, kPartSlots> kPartSwings{
    Swing{.rising = {-1.75f, -45}, .diving = {2.5f, 75}},  // headwear
    Swing{.rising = {-3.5f, -35}, .diving = {2.5f, 55}},   // arms
    Swing{},                                               // body
    Swing{.rising = {-4, -75}, .diving = {6, 45}},         // tail
    Swing{.rising = {-3.5f, -45}, .diving = {4.5f, 35}},   // wings
};

constexpr float kDivingFrom = 120;
constexpr int kFrontLayer = 7;

/// Leaves out the step that would pass the limit.
void turnWithin(Node& node, Turn turn) {
    // From 0, with a step of -6 and a limit of -25, the node stops at -24, as -30 would pass the
    // limit.
    const float next = node.rotation + turn.step;
    if (turn.step < 0 ? next >= turn.limit : next <= turn.limit) node.rotation = next;
}

void turnUpTo(Node& node, Turn turn) {
    // Ends exactly on the limit by cutting the last step short: for the wings, 34.5 + 4.5 becomes
    // 35.
    node.rotation = std::min(node.rotation + turn.step, turn.limit);
}

}  // namespace

Character::Character(Stage& stage, Kit& kit) : Group(stage) {
    for (int z = 1; z <= kFrontLayer; ++z) {
        for (int slot = 0; slot < kPartSlots; ++slot) {
            if (equipped(kit.ggs, slot).z != z) continue;
            parts_[slot] = &genImageKBL(kit, *this, FlapPart::slots[slot].worn[kit.ggs.cur_chrset[slot] - 1]);
        }
    }
}

void Character::lean(float verticalVelocity) {
    // From 0 up to kDivingFrom neither branch runs, and the monkey keeps the pose it has.
    if (verticalVelocity < 0) {
        turnWithin(*this, kTilt.rising);
        for (int slot = 0; slot < kPartSlots; ++slot) turnWithin(*parts_[slot], kPartSwings[slot].rising);
    } else if (verticalVelocity > kDivingFrom) {
        turnWithin(*this, kTilt.diving);
        for (int slot = 0; slot < kPartSlots; ++slot) turnUpTo(*parts_[slot], kPartSwings[slot].diving);
    }
}

}  // namespace tufflo::flap
