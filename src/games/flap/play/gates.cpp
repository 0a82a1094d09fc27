/*
 * Keeps a flight supplied with obstacles from a fixed set of gates. Gates that are up form a chain
 * from the oldest to the newest through their links, and the others wait in a pool, hidden and
 * with inactive bodies. Extending the row takes a gate from the pool and links it behind the
 * newest; recycling returns the oldest to the pool. Each call moves one gate at most, so the row
 * relies on being called steadily.
 */
#include "games/flap/play/gates.h"

#include "engine/display/stage.h"

namespace tufflo::flap {
namespace {

constexpr int kGateCount = 5;
constexpr float kFirstGateBeyondScreen = 100;
constexpr float kFirstGapY = 200;
constexpr int kLargestStep = 200;  // up or down, from one gap to the next
constexpr float kRecycleBehind = 200;

}  // namespace

Gate::Pipe::Pipe(Group& field, World& world, const Region& picture)
    : image(field.add<Image>(picture)), body(world.addBody(image, {.type = BodyType::fixed, .bounce = 0})) {}

void Gate::Pipe::setActive(bool active) {
    image.visible = active;
    body.setActive(active);
}

Gate::Gate(Group& field, World& world, const Region& pipe, float gap)
    : upper_(field, world, pipe), lower_(field, world, pipe), gap_(gap) {
    upper_.image.scale.y = -1;
    deactivate();
}

void Gate::activate(Vec2 centre) {
    // The pictures are placed by their centres: with a gap of 110 and a pipe 400 high, each centre
    // lies 255 from the middle, which leaves the inner edges 55 away.
    const Vec2 reach{0, gap_ / 2 + lower_.image.size().y / 2};
    upper_.image.position = centre - reach;
    lower_.image.position = centre + reach;
    upper_.setActive(true);
    lower_.setActive(true);
    currPosY = centre.y;
}

void Gate::deactivate() {
    upper_.setActive(false);
    lower_.setActive(false);
    hasGivenPoint = false;
}

GateRow::GateRow(Group& field, World& world, const Region& pipe, const Difficulty& difficulty,
                 float groundLine)
    : difficulty_(difficulty),
      highestGap_(difficulty.gap - field.stage().screen().OY),
      lowestGap_(groundLine - difficulty.gap) {
    for (int made = 0; made < kGateCount; ++made) gates_.emplace_back(field, world, pipe, difficulty.gap);
    // Pointers are taken only after all gates exist, since growing the vector could move them.
    for (Gate& gate : gates_) pool_.push_back(&gate);
    oldest_ = newest_ = &takeFromPool({field.stage().screen().DR + kFirstGateBeyondScreen, kFirstGapY});
}

void GateRow::extendTo(float rightEdge, Random& random) {
    if (newest_->x() >= rightEdge || pool_.empty()) return;
    const float wanted = newest_->currPosY + static_cast<float>(random(-kLargestStep, kLargestStep));
    // If a wide gap makes the upper limit exceed the lower one, this order still gives a defined
    // result, lowestGap_, where std::clamp would not.
    const float y = std::min(std::max(wanted, highestGap_), lowestGap_);
    newest_->nextPipe = &takeFromPool({newest_->x() + difficulty_.spacing, y});
    newest_ = newest_->nextPipe;
}

// A gate scores once, because its flag stays set until it is taken down. The search needs a gate
// ahead that has not scored, as the newest gate's link may be empty or left from earlier use.
bool GateRow::passedAt(float flyerX) {
    // Where gates stand close, the oldest is still up when the one after it is passed.
    Gate* next = oldest_;
    while (next->hasGivenPoint) next = next->nextPipe;
    next->hasGivenPoint = next->x() < flyerX;
    return next->hasGivenPoint;
}

void GateRow::recycleBehind(float flyerX) {
    if (oldest_->x() >= flyerX - kRecycleBehind) return;
    oldest_->deactivate();
    pool_.push_back(oldest_);
    // The link is still valid here, because deactivating a gate does not touch it.
    oldest_ = oldest_->nextPipe;
}

Gate& GateRow::takeFromPool(Vec2 centre) {
    Gate& gate = *pool_.back();
    pool_.pop_back();
    gate.activate(centre);
    return gate;
}

}  // namespace tufflo::flap
