#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/input/touch.h"

namespace tufflo {

class Node;

/// Carries each touch to its handlers. A finger that has been given to a node goes to that node alone. Any
/// other is offered to the nodes under it, front to back and each child before its group, until one consumes
/// it; what none consumes goes to `onUnclaimed`.
class TouchRouter {
public:
    explicit TouchRouter(Node& top) : top_(top) {}

    void deliver(Touch touch);
    void deliver(const Wheel& wheel);

    /// Sends the rest of this touch to the node, wherever the finger goes. If the node is removed, the rest
    /// of the touch goes nowhere.
    void setFocus(const Touch& touch, Node& node);
    void releaseFocus(const Touch& touch);
    /// Takes the touch from the node that has it, which hears it as cancelled.
    void cancelFocus(Touch touch);
    /// Null when the touch has been given to no node, or to one that has gone.
    Node* focusOf(const Touch& touch);

    /// Blocking cancels the touches in progress, and a finger that comes down meanwhile stays unheard until
    /// it is lifted.
    void setBlocked(bool blocked);

    /// Hears every touch before any node does, focused or not: for what must know of a press elsewhere.
    Signal<const Touch&> onAny;
    Signal<const Touch&> onUnclaimed;

private:
    struct Finger {
        Touch latest;
        bool focused = false;
        Handle<Node> focus;
    };

    Finger* find(int finger);
    void route(const Touch& touch);

    Node& top_;
    std::vector<Finger> fingers_;
    bool blocked_ = false;
};

}  // namespace tufflo
