#pragma once

#include <optional>
#include <vector>

#include "engine/display/image.h"
#include "kit/kit.h"

namespace tufflo::climb {

/// The climber's path: an image of the character on every tile climbed. The images are made once, and lent
/// out for as long as their rows are in sight.
class Trail : public Group {
public:
    Trail(Stage& stage, Kit& kit, int character);

    /// Makes an image leap to this place from the lane of the last leap. Null when all are lent out.
    Image* place(Vec2 target);
    void giveBack(Image& image);

private:
    Random& random_;
    std::vector<Image*> pool_;
    std::optional<float> landedAt_;
};

}  // namespace tufflo::climb
