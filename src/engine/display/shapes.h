#pragma once

#include <vector>

#include "engine/display/node.h"

namespace tufflo {

/// A plain rectangle: a backdrop, a dim layer, a flash, an area that takes touches.
class Rectangle : public Box {
public:
    Rectangle(Stage& stage, Vec2 size, Color fill = kWhite) : Box(stage), fill(fill), size_(size) {}

    Color fill;

    Vec2 size() const override { return size_; }
    void setSize(Vec2 size) { size_ = size; }

protected:
    void paint(Painter& painter, const Placement& placement) const override;

private:
    Vec2 size_;
};

/// A filled outline with smooth edges, which may be concave but must not cross itself. Its points keep their
/// offsets from the node's position.
class Polygon : public Node {
public:
    Polygon(Stage& stage, std::vector<Vec2> points, Color fill = kWhite);

    Color fill;
    Color stroke = kClear;
    float strokeWidth = 0;

    Rect bounds() const override;

protected:
    void paint(Painter& painter, const Placement& placement) const override;

private:
    std::vector<Vec2> points_;  ///< clockwise
    std::vector<Vec2> triangles_;
};

class Circle : public Polygon {
public:
    Circle(Stage& stage, float radius, Color fill = kWhite);
};

class RoundedRectangle : public Polygon {
public:
    RoundedRectangle(Stage& stage, Vec2 size, float cornerRadius, Color fill = kWhite);
};

}  // namespace tufflo
