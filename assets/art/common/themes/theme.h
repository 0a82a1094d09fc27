#pragma once

#include <string>

#include "art/toolkit/toolkit.h"

namespace tufflo::art {

/// What a button is for, which each theme answers with a colour of its own.
enum class Purpose { go, usual, social, extra, praise, stop };

/// What sets one theme apart: its colours and the stuff that it is built of. The buttons and panels
/// themselves are the same in every theme.
struct Theme {
    std::string code;
    Tones go, usual, social, extra, praise, stop;
    Tones timber;
    Color hollow;  ///< The floor of a groove or a slot.

    /// The timber's markings on the rim of a button, which fills `area`.
    void (*drawGrain)(const Canvas& canvas, const Box& area);
    /// A length of timber, lying along x.
    void (*drawBeam)(const Canvas& canvas, double length, double thickness);
    /// What a panel is faced with; dark enough for white text.
    void (*drawBoarding)(const Canvas& canvas, const Box& area);
    /// What holds two beams together at a corner.
    void (*drawJoint)(const Canvas& canvas);
    /// Greenery some 30 units wide that grows up from the origin.
    void (*drawSprig)(const Canvas& canvas);

    const Tones& tonesFor(Purpose purpose) const {
        const Tones* all[]{&go, &usual, &social, &extra, &praise, &stop};
        return *all[static_cast<int>(purpose)];
    }
    std::string file(const SheetName& sheet) const {
        return "_imgTheme" + code + "/thmsh" + code + std::string(sheet.suffix) + ".png";
    }
};

/// TFL: wood and meadow.
const Theme& meadowTheme();
/// ZRB: bamboo and jungle.
const Theme& jungleTheme();

void addButtons(Portfolio& portfolio, const Theme& theme);
void addFittings(Portfolio& portfolio, const Theme& theme);
void addPanels(Portfolio& portfolio, const Theme& theme);
/// The few frames that the older shop takes from the common folder.
void addCommonFittings(Portfolio& portfolio);

}  // namespace tufflo::art
