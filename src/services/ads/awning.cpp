/*
 * Builds the awning from vertical stripes, each a cloth polygon with a thin trim polygon along its
 * hem. The shapes are made once, hanging down from height 0, and the group that holds them is
 * placed at the screen's edge and mirrored where the cloth must rise instead.
 */
#include "services/ads/awning.h"

#include <array>
#include <cmath>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tufflo {
namespace {

constexpr float kStripeWidth = 32;
constexpr float kScallopDepth = 8;
constexpr float kTrimWidth = 3;
constexpr std::array kCloth{Color{0.36F, 0.24F, 0.60F}, Color{0.31F, 0.20F, 0.53F}};
constexpr Color kTrim{1, 0.80F, 0.28F};
/// Stripes overlap by a hair, so that no seam shows.
constexpr float kReach = kStripeWidth / 2 + 0.25F;

/// Half an ellipse that hangs from a height, from right to left.
std::vector<Vec2> scallop(float y) {
    constexpr int kDegreesPerPoint = 15;
    std::vector<Vec2> points;
    for (int angle = 0; angle <= 180; angle += kDegreesPerPoint) {
        const Vec2 way = Vec2::towards(static_cast<float>(angle));
        points.push_back({way.x * kReach, y + way.y * kScallopDepth});
    }
    return points;
}

/// The area between two scallops.
std::vector<Vec2> strip(float from, float to) {
    // The lower edge runs from right to left and the upper one is appended backwards, so the
    // outline goes round the area without crossing itself.
    std::vector<Vec2> outline = scallop(to);
    const std::vector<Vec2> upper = scallop(from);
    outline.insert(outline.end(), upper.rbegin(), upper.rend());
    return outline;
}

}  // namespace

void addAwning(Group& parent, float screenEdge, float hem) {
    const ScreenMetrics& screen = parent.stage().screen();
    Group& awning = parent.addAt<Group>({screen.DCX, screenEdge});
    // The stripes use a positive length either way; a hem above the edge flips the group.
    awning.scale.y = hem > screenEdge ? 1 : -1;

    const float length = std::abs(hem - screenEdge);
    // Rounded up so that the outer stripes reach the sides: a width of 480 gives 7.5, so 8 to
    // either side and 17 in all.
    const int toEitherSide = static_cast<int>(std::ceil(screen.DDW / 2 / kStripeWidth));
    for (int place = -toEitherSide; place <= toEitherSide; ++place) {
        const Vec2 top{kStripeWidth * static_cast<float>(place), 0};
        // The cloth starts 16 beyond the edge, so that its scalloped upper end stays off the
        // screen. The absolute place keeps the colour index from going negative and the two sides
        // alike.
        awning.addAt<Polygon>(top, strip(-2 * kScallopDepth, length),
                              kCloth[std::abs(place) % kCloth.size()]);
        awning.addAt<Polygon>(top, strip(length, length + kTrimWidth), kTrim);
    }
}

}  // namespace tufflo
