#pragma once

#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace tufflo {

class Kit;

struct PieValue {
    float percentage;
    Color color;
};

struct PieChartOptions {
    Node* base = nullptr;  ///< moved into the chart, below the slices
    std::vector<PieValue> values;
    float radius;
    Node* cover = nullptr;  ///< moved into the chart, over the slices
};

/// Slices that run clockwise from the top, cut to a circle by a mask.
class PieChart : public Group {
public:
    PieChart(Stage& stage, Kit& kit, const PieChartOptions& options);

    /// Replaces `pieSlice` by one that starts at the top and reaches beyond the circle.
    void updatePieChartSlice(float percentage, Color color);

    Handle<Polygon> pieSlice;  ///< the first slice, or the one put in its place
    Handle<Node> pieCover;

private:
    Polygon& addSlice(float start, PieValue value, float reach);
};

inline PieChart& createPieChart(Kit& kit, Group& parent, const PieChartOptions& options) {
    return parent.add<PieChart>(kit, options);
}

/// Shows only as much of the target as the shape covers when it is put on the target's origin. The shape is
/// used up, and the mask is left in the documents folder.
void applyMaskFromPolygon(Kit& kit, Node& target, Polygon& shape, std::string_view fileName = "mask.jpg");

}  // namespace tufflo
