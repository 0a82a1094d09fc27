/*
 * Draws the shapes and joints of a World as lines, for looking at the physics. World::paint scales
 * the placement so that one unit is a metre, lends Box2D an Outliner for a single DebugDraw, and
 * Box2D calls back with positions in metres. Every figure ends up in DrawSegment, the only place
 * that reaches the painter. A World starts with visible off.
 */
#include "engine/physics/simulation.h"
#include "engine/render/painter.h"

namespace tufflo {
namespace {

/// Draws what Box2D describes as outlines. The placement's units are metres.
class Outliner : public b2Draw {
public:
    Outliner(Painter& painter, const Placement& placement, float lineWidth)
        : painter_(painter), placement_(placement), lineWidth_(lineWidth) {
        SetFlags(e_shapeBit | e_jointBit);
    }

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
        painter_.line({from.x, from.y}, {to.x, to.y}, lineWidth_,
                      placement_.tinted({color.r, color.g, color.b}));
    }

    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The remainder joins the last corner to the first and so closes the outline.
        for (int i = 0; i < count; ++i) DrawSegment(corners[i], corners[(i + 1) % count], color);
    }

    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        constexpr int kSides = 24;
        b2Vec2 corners[kSides];
        for (int i = 0; i < kSides; ++i)
            corners[i] = centre + radius * b2Rot(2 * b2_pi * i / kSides).GetXAxis();
        DrawPolygon(corners, kSides, color);
    }

    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }

    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& color) override {
        DrawCircle(centre, radius, color);
        // The spoke along the axis shows how far the disc has turned, which the circle alone would
        // not.
        DrawSegment(centre, centre + radius * axis, color);
    }

    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override {
        // Box2D gives the size of a point on the screen, not in metres, so it is counted in line
        // widths: a size of 4 makes a circle 4 lines across.
        DrawCircle(point, size * lineWidth_ / 2, color);
    }

    void DrawTransform(const b2Transform&) override {}

private:
    Painter& painter_;
    Placement placement_;
    float lineWidth_;
};

}  // namespace

void World::paint(Painter& painter, const Placement& placement) const {
    const float metre = simulation_->toUnits(1.0f);
    // The line width is in metres too: at 50 units to the metre it is 0.02, which is drawn one
    // unit wide.
    Outliner outliner(painter, {placement.transform * Transform::of({}, {metre, metre}), placement.tint},
                      1 / metre);
    simulation_->world.SetDebugDraw(&outliner);
    simulation_->world.DebugDraw();
    // The outliner ends with this call, and Box2D would otherwise keep a pointer to it.
    simulation_->world.SetDebugDraw(nullptr);
}

}  // namespace tufflo
