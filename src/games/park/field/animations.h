#pragma once

#include <map>
#include <utility>

#include "engine/display/sprite.h"
#include "games/park/field/field_rules.h"
#include "kit/sheets.h"

namespace tufflo::park {

/// How a sheet's frames are arranged, and so what its variant counts.
enum class Layout {
    tufflo,     ///< a SheepLook, from three sides
    wolf3d,     ///< the one wolf that turns all four ways
    wolf,       ///< a WolfLook, from the side
    zorbi,      ///< a pair of monkey frames, counted through the sheet
    addon_s2h,  ///< a rider
    addon_s2w,  ///< the rocket pack
    cloud,
};

/// The sequences of every creature. Each list is made once and shared by all that look alike.
class Animations {
public:
    Animations(const Sheets& sheets, const FieldRules& rules) : sheets_(sheets), rules_(rules) {}

    const Sequences& genAnimSheet(Layout layout, int variant);

private:
    const Sheets& sheets_;
    const FieldRules& rules_;
    std::map<std::pair<Layout, int>, Sequences> made_;
};

}  // namespace tufflo::park
