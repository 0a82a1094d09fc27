#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/lifetime.h"
#include "engine/display/tween.h"
#include "engine/input/touch.h"
#include "engine/time/timeline.h"

namespace tufflo {

class Group;
class Mask;
class Painter;
class Stage;
struct Placement;

/// Anything on the screen. Its group owns it and makes it (`Group::add`).
///
/// A plain reference to a node is good for as long as whoever holds it decides when the node goes: a scene's
/// to its own children, or any node's in the handlers and timers that it owns. Everything else keeps a
/// Handle.
class Node : public Owner {
public:
    explicit Node(Stage& stage);
    virtual ~Node();

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    Color tint;  ///< multiplies the colours of the node and of all in it
    bool visible = true;
    bool touchableWhenHidden = false;  ///< else a node that is invisible or at alpha 0 takes no touches

    /// A handler answers whether it has consumed the event.
    template <class Event>
    using Handler = std::function<bool(const Event&)>;
    Handler<Touch> onTouch;
    Handler<Touch> onTap;
    Handler<Wheel> onWheel;

    /// Keeps every touch, tap and turn of the wheel from what lies below.
    void swallowTouches();
    /// Lets them all through again, whatever handled them.
    void ignoreTouches();

    // These end with the node.
    Subscription after(Millis delay, Timeline::Action action);
    Subscription every(Millis interval, Timeline::Action action, int times = Timeline::kForever);
    Subscription everyFrame(Timeline::Action action);
    Subscription tween(Tween tween);
    Subscription tween(Tween tween, Timeline& timeline);

    /// At once the node is neither drawn nor touched, handles to it are null, and what it owns has ended. Its
    /// memory stays until the present event is over, so a handler may remove its own node and go on.
    void remove();
    void toFront();
    void toBack();
    void setScale(float both) { scale = {both, both}; }
    void setMask(std::unique_ptr<Mask> mask);

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    /// Visible, in groups that are all visible.
    bool shown() const;

    /// From the node's own space into its group's, and into the screen's content units.
    Transform transform() const { return Transform::of(position, scale, rotation); }
    Transform screenTransform() const;
    Vec2 toScreen(Vec2 local = {}) const { return screenTransform()(local); }
    Vec2 fromScreen(Vec2 point) const { return screenTransform().inverse()(point); }

    /// In the node's own space, before its scale and rotation.
    virtual Rect bounds() const = 0;
    Rect screenBounds() const { return screenTransform()(bounds()); }

    /// `outer` places the node's group.
    void draw(Painter& painter, const Placement& outer) const;
    /// Appends the nodes under a point of the group's space in the order in which they are offered a touch.
    void gatherHits(Vec2 point, std::vector<Node*>& hits);

protected:
    /// Draws the node in its own space.
    virtual void paint(Painter& painter, const Placement& placement) const = 0;
    /// Whether a point of the node's own space is on it. Groups first append their children that are hit.
    virtual bool hit(Vec2 point, std::vector<Node*>& hits);
    /// Ends the life of the node and of all in it.
    virtual void retire();

private:
    friend class Group;

    Stage& stage_;
    Group* parent_ = nullptr;
    std::unique_ptr<Mask> mask_;
};

/// A node of a given size: a picture, a text, a shape.
class Box : public Node {
public:
    using Node::Node;

    /// The point of the box that lies on `position`: {0, 0} is its top left, {1, 1} its bottom right.
    Vec2 anchor{0.5, 0.5};

    virtual Vec2 size() const = 0;
    Rect bounds() const override { return Rect::at(-(anchor * size()), size()); }
};

}  // namespace tufflo
