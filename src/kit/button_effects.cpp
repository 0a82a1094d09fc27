/*
 * Answers touches by changing a node's tint and scale, either at once or through a half-second
 * elastic tween.
 */
#include "kit/button_effects.h"

namespace tufflo {
namespace {

constexpr Color kPressedTint{0.75, 0.75, 0.75};
constexpr Vec2 kPressDepth{0.2, 0.2};
constexpr Vec2 kFullSize{1, 1};
constexpr float kButtonSquash = 0.6f;
constexpr float kTextSquash = 0.75f;

void spring(Node& node, float from, Vec2 to) {
    node.setScale(from);
    node.tween({.time = 500ms, .easing = easing::outElastic, .scale = to});
}

}  // namespace

void buttonFX(Node& node, ButtonEffect effect) {
    switch (effect) {
        case ButtonEffect::press:
            node.tint = kPressedTint;
            // Press and release are relative and must come in pairs: 1 goes to 0.8 and back, but a
            // second press would go on to 0.6.
            node.scale -= kPressDepth;
            break;
        case ButtonEffect::release:
            node.tint = kWhite;
            node.scale += kPressDepth;
            break;
        // The node's scale is copied into the argument before spring overwrites it with 0.6.
        case ButtonEffect::elastic: spring(node, kButtonSquash, node.scale); break;
        case ButtonEffect::elasticConst: spring(node, kButtonSquash, kFullSize); break;
    }
}

void objEase(Node& node) {
    spring(node, kTextSquash, kFullSize);
}

}  // namespace tufflo
