/*
 * Carries a single particle from birth to its end. The constructor draws its chance values once;
 * after that advance ages it, moves it, and changes its spin, size and colour by one frame, and
 * its answer tells the emitter whether to keep it. Position and size are kept in the emitter's
 * space, and magnitude is applied to the size only in draw. The particle points into its
 * NamedParticleType, which must therefore stay in place as long as it lives.
 */
#include "engine/particles/particle.h"

namespace tufflo {
namespace {

using Facing = ParticleProperties::Facing;

constexpr float kSecondsPerFrame = 1.0f / kFramesPerSecond;
constexpr float kGravity = 700;

// Up is 0 for the particle rules but -90 for Vec2::towards.
Vec2 heading(float degreesFromUp) {
    return Vec2::towards(degreesFromUp - 90);
}

float withinFan(float fan, Random& random) {
    return random.between(-fan / 2, fan / 2);
}

Vec2 placeIn(const ParticleProperties::Area& area, Random& random) {
    // A step of 90 leaves four places on the rim. The test for a step above 0 also guards the
    // division.
    if (area.ringStep > 0) return heading(area.ringStep * random(360 / area.ringStep)) * area.radius;
    const Vec2 way = heading(random.between(0, 360));
    // The square root spreads births evenly over the disc: half the radius encloses only a quarter
    // of the area, and a draw of 0.25 lands exactly there.
    return way * area.radius * std::sqrt(random.between(0, 1));
}

}  // namespace

// Members are initialised in the order of their declaration, so properties_ has to stay the first:
// the others read it.
Particle::Particle(const NamedParticleType& type, Vec2 source, float direction, float magnitude,
                   Random& random)
    : properties_(&type.properties),
      picture_(&random.pick(type.pictures)),
      magnitude_(magnitude),
      nextTurn_(properties_->wandering.interval),
      position_(source + placeIn(properties_->area, random) * magnitude),
      heading_(direction + withinFan(properties_->direction.spread, random)),
      speed_(properties_->speed.start),
      rotation_(random.between(0, properties_->spin.randomStart) +
                (properties_->direction.facing == Facing::emitter ? direction : 0)),
      size_(properties_->size.start + random.between(0, properties_->size.randomExtra)),
      color_(kWhite.withAlpha(properties_->opacity.start)) {}

bool Particle::advance(const Rect& screen, Random& random) {
    const ParticleProperties& rules = *properties_;
    age_ += kFrameTime;
    move(screen, random);

    rotation_ += rules.spin.speed * kSecondsPerFrame;
    size_ = std::clamp(size_ + rules.size.growth * kSecondsPerFrame, rules.size.min, rules.size.max);

    const bool fading = age_ > rules.opacity.fadeOutDelay;
    const auto shift = [](float value, float rate) {
        return std::clamp(value + rate * kSecondsPerFrame, 0.0f, 1.0f);
    };
    color_ = {shift(color_.r, rules.colorChange.r), shift(color_.g, rules.colorChange.g),
              shift(color_.b, rules.colorChange.b),
              shift(color_.a, fading ? rules.opacity.fadeOut : rules.opacity.fadeIn)};

    const bool lost = rules.removedOffScreen && !screen.contains(position_);
    // The clamp in shift ends at exactly 0, so the comparison is exact. Opacity counts only once
    // fading has begun, which lets a particle start invisible and fade in.
    return !reached(age_, rules.life) && (!fading || color_.a != 0) && !lost;
}

void Particle::move(const Rect& screen, Random& random) {
    const ParticleProperties& rules = *properties_;
    if (rules.wandering.largestTurn > 0 && reached(age_, nextTurn_)) {
        // Adding to the old time, not to the age, keeps the turns in rhythm when a frame comes a
        // little late.
        nextTurn_ += rules.wandering.interval;
        heading_ += withinFan(rules.wandering.largestTurn, random);
    }
    // Stops at 0, so that a negative change slows a particle down but never sends it backwards.
    speed_ = std::max(0.0f, speed_ + rules.speed.change);
    falling_ += rules.weight * kGravity * kSecondsPerFrame;

    const Vec2 velocity = heading(heading_) * speed_ + Vec2{0, falling_};
    position_ += velocity * (magnitude_ * kSecondsPerFrame);
    // A particle that is already rising is left alone, or it would be turned round again while
    // still below the edge. Falling at 200 with a bounce of 0.5, it loses 300 and rises at 100.
    // The correction goes into falling_, so heading and speed stay as they were.
    if (rules.bounce > 0 && position_.y > screen.bottom && velocity.y > 0) {
        falling_ -= velocity.y * (1 + rules.bounce);
    }
}

void Particle::draw(Painter& painter, const Placement& placement) const {
    const float turn = rotation_ + (properties_->direction.facing == Facing::motion ? heading_ : 0);
    const Transform own = Transform::of(position_, Vec2{size_, size_} * magnitude_, turn);
    // Distance from the anchor to the middle of the picture: an anchor of {0, 0} on a picture of
    // 40 by 20 gives {20, 10}.
    const Vec2 centre = (Vec2{0.5, 0.5} - properties_->anchor) * picture_->size();
    painter.draw(*picture_, Placement{placement.transform * own, placement.tint * color_}.moved(centre));
}

}  // namespace tufflo
