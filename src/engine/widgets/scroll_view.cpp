/*
 * Scrolls a group along one axis by changing offset_, which setOffset() turns into the content's
 * position. A drag moves it with the finger, scrollTo() glides it on the stage's timeline, and
 * roll() carries on with speed_ once neither is active. grab() stops a glide and the roll before a
 * drag begins. Offsets may pass the ends while dragged or rolling, and withinEnds() tells by how
 * much.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tufflo {
namespace {

constexpr float kDragSlack = 10;        // how far a finger on a button moves before it scrolls
constexpr float kPullBeyondEnd = 0.4f;  // the share of the finger's way that the content then follows
constexpr float kSpringBack = 0.2f;     // of the way back, each frame
constexpr float kSlowest = 0.05f;
constexpr float kWheelStep = 48;
constexpr Millis kWheelTime = 150ms;

bool isWithin(const Node* node, const Group& group) {
    while (node && node != &group) node = node->parent();
    // Null means that the walk went past the root, or that there was no node to begin with.
    return node != nullptr;
}

}  // namespace

ScrollView::ScrollView(Stage& stage, const ScrollOptions& options)
    : Container(stage, options.size), options_(options), content_(add<Group>()) {
    // The content was added first, so the background has to be sent behind it.
    add<Rectangle>(size, options.background).toBack();
    setOffset(0);

    onTouch = [this](const Touch& event) { return touch(event); };
    onWheel = [this](const Wheel& wheel) {
        // Notches add up on the target of a running glide: two quick ones from 0 aim at 96, not at
        // 48 more than the point reached so far.
        const float from = glide_.active() ? glideTarget_ : offset_;
        scrollTo(from + (wheel.notches.x + wheel.notches.y) * kWheelStep, kWheelTime);
        return true;
    };
    stage.touches().onAny.listen(*this, [this](const Touch& event) { takeOverFromChild(event); });
    everyFrame([this] { roll(); });
}

void ScrollView::scrollTo(float offset, Millis time) {
    glide_.cancel();
    speed_ = 0;
    glideTarget_ = withinEnds(offset);
    if (time == Millis{}) return setOffset(glideTarget_);
    const auto apply = [this, from = offset_](float share) { setOffset(mix(from, glideTarget_, share)); };
    glide_ = stage().timeline().run(*this, {.time = time, .easing = easing::outQuad, .apply = apply});
}

bool ScrollView::touch(const Touch& touch) {
    if (touch.phase == Touch::Phase::began && !drag_) grab(touch);
    // Another finger that goes down during a drag is taken but moves nothing.
    if (!drag_ || drag_->finger != touch.finger) return touch.phase == Touch::Phase::began;

    const float now = along(fromScreen(touch.position));
    // Old minus new, so a finger going from 100 to 88 adds 12 to the offset and the content
    // follows it. Both are in the view's space, which scrolling does not move.
    const float moved = std::exchange(drag_->last, now) - now;
    drag_->movedThisFrame += moved;
    setOffset(offset_ + moved * (offset_ == withinEnds(offset_) ? 1 : kPullBeyondEnd));

    if (touch.lifted()) drag_.reset();
    if (touch.phase == Touch::Phase::ended) callCopyOf(onRelease, touch);
    return true;
}

void ScrollView::takeOverFromChild(const Touch& touch) {
    if (drag_ || touch.phase != Touch::Phase::moved) return;
    const Node* held = stage().touches().focusOf(touch);
    if (!isWithin(held, content_)) return;
    // Also before the slack is used up when the finger leaves what it holds, which may act on that.
    const bool offTheChild = !held->screenBounds().contains(touch.position);
    if (!offTheChild && std::abs(along(touch.position - touch.start)) <= kDragSlack) return;
    // Has to come before grab(), which makes this view the holder of the touch.
    stage().touches().cancelFocus(touch);
    grab(touch);
}

void ScrollView::grab(const Touch& touch) {
    stage().touches().setFocus(touch, *this);
    glide_.cancel();
    speed_ = 0;
    drag_ = Drag{touch.finger, along(fromScreen(touch.position))};
}

void ScrollView::roll() {
    if (drag_) {
        // Smoothed, since a pointer does not report on every frame.
        speed_ = mix(speed_, std::exchange(drag_->movedThisFrame, 0), 0.5f);
        return;
    }
    if (glide_.active()) return;

    const float beyond = offset_ - withinEnds(offset_);
    speed_ *= beyond == 0 ? options_.friction : kPullBeyondEnd;
    if (std::abs(speed_) < kSlowest) speed_ = 0;
    // Without this snap the spring would take ever smaller steps and not arrive.
    const bool settled = speed_ == 0 && std::abs(beyond) < kSlowest;
    // From 20 beyond an end, at rest, the content comes back by 4 to 16, then by 3.2. The sign of
    // beyond makes this work at both ends.
    setOffset(settled ? withinEnds(offset_) : offset_ + speed_ - beyond * kSpringBack);
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    const Vec2 direction = options_.axis == Axis::horizontal ? Vec2{1, 0} : Vec2{0, 1};
    content_.position = bounds().topLeft() + direction * (options_.insetBefore - offset);
}

float ScrollView::withinEnds(float offset) const {
    const float length =
        options_.contentLength > 0 ? options_.contentLength : along(content_.bounds().bottomRight());
    const float farthest = options_.insetBefore + length + options_.insetAfter - along(size);
    // Content shorter than the view makes farthest negative; the inner maximum then pins the
    // offset to 0 and keeps the clamp's limits in order.
    return std::clamp(offset, 0.0f, std::max(0.0f, farthest));
}

}  // namespace tufflo
