#pragma once

#include <algorithm>

#include "engine/core/geometry.h"

namespace tufflo {

enum class Orientation { portrait, landscape };

/// The measures that every layout uses, in content units. The content area, 320 by 480 or turned, is centred
/// on the screen; a screen of another shape shows more on two sides, so its origin is zero or negative.
struct ScreenMetrics {
    /// `shape` is the screen's size in any unit and either orientation.
    constexpr ScreenMetrics(Orientation orientation, Vec2 shape) {
        constexpr float kShortSide = 320;
        constexpr float kLongSide = 480;
        const float shorter = std::min(shape.x, shape.y);
        const float longer = std::max(shape.x, shape.y);
        const float across = std::max(kShortSide, kLongSide * shorter / longer);
        const float along = std::max(kLongSide, kShortSide * longer / shorter);
        const bool turned = orientation == Orientation::landscape;

        DCW = turned ? kLongSide : kShortSide;
        DCH = turned ? kShortSide : kLongSide;
        DDW = turned ? along : across;
        DDH = turned ? across : along;
        DCX = DCW / 2;
        DCY = DCH / 2;
        DL = OX = (DCW - DDW) / 2;
        DT = OY = (DCH - DDH) / 2;
        DR = DCW - OX;
        DB = DCH - OY;
    }

    float OX, OY;          ///< origin: the top left corner of what is visible
    float DCW, DCH;        ///< content width and height
    float DCX, DCY;        ///< content centre
    float DDW, DDH;        ///< visible width and height
    float DL, DT, DR, DB;  ///< visible left, top, right and bottom edges

    constexpr bool landscape() const { return DCW > DCH; }
    constexpr Vec2 centre() const { return {DCX, DCY}; }
    constexpr Rect visible() const { return {DL, DT, DR, DB}; }
};

}  // namespace tufflo
