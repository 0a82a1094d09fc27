/*
 * Makes a handler that turns a node by as much as the finger's angle about it has changed since
 * the last touch event. The focus taken at the start ties later moves to the node, and `previous`
 * carries the finger's place between calls.
 */
#include "games/prototypes/util/rotation.h"

#include <memory>

#include "games/prototypes/util/geometry.h"

namespace tufflo::prototypes {

Node::Handler<Touch> rotateObj(Kit& kit, Node& target) {
    // Shared, because it is always a copy of a handler that is called.
    return [&kit, &target, previous = std::make_shared<Vec2>()](const Touch& touch) {
        if (kit.settings.pausing) return false;

        TouchRouter& touches = target.stage().touches();
        if (touch.phase == Touch::Phase::began) {
            touches.setFocus(touch, target);
            *previous = touch.position;
        } else if (touch.lifted()) {
            touches.releaseFocus(touch);
        } else if (touches.focusOf(touch) == &target) {
            const Vec2 centre = target.toScreen();
            const float oldAngle = (*previous - centre).angle();
            // Takes the short way round: from 179 to -179 degrees the difference of -358 becomes a
            // turn of 2.
            target.rotation += smallestAngleDiff((touch.position - centre).angle(), oldAngle);
            *previous = touch.position;
            kit.engine.console.print("{} {}", oldAngle, target.rotation);
        }
        return true;
    };
}

}  // namespace tufflo::prototypes
