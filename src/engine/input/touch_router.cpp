/*
 * Keeps a record of each finger from its coming down to its lifting, and uses it to send touches
 * to a focused node or to offer them to the nodes under the finger. A lift close to the start is
 * also offered as a tap, after the touch itself. Handlers may remove nodes, change the focus or
 * block the router on the way, so state is looked up again after they run.
 */
#include "engine/input/touch_router.h"

#include <algorithm>

#include "engine/display/node.h"

namespace tufflo {
namespace {

/// How far a finger may stray and still make a tap.
constexpr float kTapSlack = 10;

/// Calls a copy of the handler, which may replace itself.
template <class Event>
bool handles(Node& node, Node::Handler<Event> Node::*handler, const Event& event) {
    const Node::Handler<Event> copy = node.*handler;
    return copy && copy(event);
}

/// They are gathered before any is offered an event, since handlers change the tree.
std::vector<Node*> nodesUnder(Node& top, Vec2 point) {
    std::vector<Node*> hits;
    top.gatherHits(point, hits);
    return hits;
}

// Stops at the first node that consumes the event. One removed by an earlier handler is skipped;
// its pointer still holds, since the stage frees nodes between events.
template <class Event>
bool offer(Node& top, Node::Handler<Event> Node::*handler, const Event& event) {
    return std::ranges::any_of(nodesUnder(top, event.position),
                               [&](Node* node) { return node->alive() && handles(*node, handler, event); });
}

/// The tap that closes a panel belongs to that panel, not to what lay below it.
void offerTap(const std::vector<Node*>& nodes, const Touch& touch) {
    for (Node* node : nodes) {
        if (node->alive() ? handles(*node, &Node::onTap, touch) : node->onTap != nullptr) return;
    }
}

}  // namespace

void TouchRouter::deliver(Touch touch) {
    const auto isThisFinger = [&](const Finger& finger) { return finger.latest.finger == touch.finger; };

    if (touch.phase == Touch::Phase::began && !blocked_) {
        std::erase_if(fingers_, isThisFinger);
        touch.start = touch.position;
        fingers_.push_back({touch});
    }
    Finger* finger = find(touch.finger);
    // A finger that came down while blocked has no record, so its later moves and its lift end
    // here.
    if (!finger) return;

    touch.start = finger->latest.start;
    finger->latest = touch;
    // Measured from start to lift: 6 across and 8 down is exactly 10, and still a tap.
    const bool taps =
        touch.phase == Touch::Phase::ended && (touch.position - touch.start).length() <= kTapSlack;
    // Gathered before routing, because the touch handlers may remove the very node that was
    // tapped.
    const std::vector<Node*> tapped = taps ? nodesUnder(top_, touch.position) : std::vector<Node*>();
    route(touch);
    offerTap(tapped, touch);
    // Comes last, since routing needs the record to find the focus.
    if (touch.lifted()) std::erase_if(fingers_, isThisFinger);
}

void TouchRouter::deliver(const Wheel& wheel) {
    if (!blocked_) offer(top_, &Node::onWheel, wheel);
}

void TouchRouter::route(const Touch& touch) {
    onAny.emit(touch);
    // Looked up after onAny, whose handlers may have changed the focus. A focused finger whose
    // node has gone is not offered to others.
    if (const Finger* finger = find(touch.finger); finger && finger->focused) {
        if (Node* node = finger->focus.get()) handles(*node, &Node::onTouch, touch);
    } else if (!offer(top_, &Node::onTouch, touch)) {
        onUnclaimed.emit(touch);
    }
}

void TouchRouter::setFocus(const Touch& touch, Node& node) {
    if (Finger* finger = find(touch.finger)) {
        finger->focused = true;
        finger->focus = node;
    }
}

void TouchRouter::releaseFocus(const Touch& touch) {
    if (Finger* finger = find(touch.finger)) finger->focused = false;
}

void TouchRouter::cancelFocus(Touch touch) {
    touch.phase = Touch::Phase::cancelled;
    // The node hears the cancellation before it loses the focus. The finger keeps its record, so
    // its later touches are offered to the nodes under it.
    if (Node* node = focusOf(touch)) handles(*node, &Node::onTouch, touch);
    releaseFocus(touch);
}

Node* TouchRouter::focusOf(const Touch& touch) {
    const Finger* finger = find(touch.finger);
    return finger && finger->focused ? finger->focus.get() : nullptr;
}

void TouchRouter::setBlocked(bool blocked) {
    blocked_ = blocked;
    // Delivering a cancelled touch erases its finger, so the list shrinks; a handler that unblocks
    // the router ends the loop.
    while (blocked_ && !fingers_.empty()) {
        Touch touch = fingers_.back().latest;
        touch.phase = Touch::Phase::cancelled;
        deliver(touch);
    }
}

TouchRouter::Finger* TouchRouter::find(int finger) {
    const auto found =
        std::ranges::find(fingers_, finger, [](const Finger& each) { return each.latest.finger; });
    // The pointer holds until a finger is next added or erased.
    return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace tufflo
