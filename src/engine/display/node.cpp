/*
 * Gives nodes their timers, tweens, drawing and hit-testing. Transforms and tints are handed down
 * from group to child in draw, while screenTransform and shown climb the parents instead. Timers,
 * frame listeners and tweens are registered with the node as their owner. Removal ends the node's
 * life first and then passes it to the stage, which frees it later.
 */
#include "engine/display/node.h"

#include "engine/display/stage.h"
#include "engine/render/mask.h"

namespace tufflo {
namespace {

/// The properties that a tween can move.
struct Pose {
    Vec2 position;
    Vec2 scale;
    float rotation;
    float alpha;
};

// A property without a target is left alone, so another tween may move it meanwhile.
template <class T>
void approach(T& value, T from, const std::optional<T>& to, float share) {
    if (to) value = mix(from, *to, share);
}

}  // namespace

Node::Node(Stage& stage) : stage_(stage) {}

Node::~Node() = default;

void Node::ignoreTouches() {
    onTouch = onTap = nullptr;
    onWheel = nullptr;
}

void Node::swallowTouches() {
    onTouch = onTap = [](const Touch&) { return true; };
    onWheel = [](const Wheel&) { return true; };
}

Subscription Node::after(Millis delay, Timeline::Action action) {
    return stage_.timeline().after(*this, delay, std::move(action));
}

Subscription Node::every(Millis interval, Timeline::Action action, int times) {
    return stage_.timeline().every(*this, interval, std::move(action), times);
}

Subscription Node::everyFrame(Timeline::Action action) {
    return stage_.onFrame.listen(*this, std::move(action));
}

Subscription Node::tween(Tween tween) {
    return this->tween(std::move(tween), stage_.timeline());
}

Subscription Node::tween(Tween tween, Timeline& timeline) {
    Timeline::Motion motion{tween.time, tween.delay, tween.easing, {}, std::exchange(tween.onComplete, {})};
    motion.apply = [this, to = std::move(tween), from = std::optional<Pose>()](float share) mutable {
        // The start is read on the first step, not when the tween is made, so changes made in
        // between count.
        if (!from) from = Pose{position, scale, rotation, alpha};
        approach(position, from->position, to.position, share);
        approach(position.x, from->position.x, to.x, share);
        approach(position.y, from->position.y, to.y, share);
        approach(scale, from->scale, to.scale, share);
        approach(rotation, from->rotation, to.rotation, share);
        approach(alpha, from->alpha, to.alpha, share);
    };
    return timeline.run(*this, std::move(motion));
}

// A second call finds the node dead and does nothing. A root, having no parent, cannot be removed.
void Node::remove() {
    if (!alive() || !parent_) return;
    retire();
    stage_.discard(parent_->release(*this));
}

void Node::retire() {
    endLife();
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insert(*this, 0);
}

void Node::setMask(std::unique_ptr<Mask> mask) {
    mask_ = std::move(mask);
}

bool Node::shown() const {
    return alive() && visible && alpha > 0 && (!parent_ || parent_->shown());
}

Transform Node::screenTransform() const {
    return parent_ ? parent_->screenTransform() * transform() : transform();
}

void Node::draw(Painter& painter, const Placement& outer) const {
    if (!visible || alpha <= 0) return;
    // With opaque tints, alpha 0.5 inside a group at 0.5 comes out at 0.25.
    const Placement placement{outer.transform * transform(), outer.tint * tint.withAlpha(tint.a * alpha)};
    if (mask_) {
        painter.clipped(placement.transform(bounds()).grown(1), [&] {
            mask_->draw(painter, placement, [&](const Placement& masked) { paint(painter, masked); });
        });
    } else {
        paint(painter, placement);
    }
}

// A node scaled to 0 has no inverse and takes no touches. Groups append their children in hit(),
// so inner nodes come before the group. A hidden group without touchableWhenHidden cuts off its
// children too, whatever their own flags say.
void Node::gatherHits(Vec2 point, std::vector<Node*>& hits) {
    if ((!visible || alpha <= 0) && !touchableWhenHidden) return;
    const Transform own = transform();
    if (own.invertible() && hit(own.inverse()(point), hits)) hits.push_back(this);
}

bool Node::hit(Vec2 point, std::vector<Node*>&) {
    return bounds().contains(point);
}

}  // namespace tufflo
