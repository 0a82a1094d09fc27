#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/toolkit/bitmap.h"
#include "art/toolkit/canvas.h"
#include "frames/sheet_frame.h"

namespace tufflo::art {

/// Draws one picture, with the origin at its centre. It is kept and run later, once for each resolution and
/// on several threads at once: capture by value and change nothing.
using Drawing = std::function<void(const Canvas&)>;

/// One picture file, and what is drawn where on it. No drawing can reach beyond its own frame.
class Sheet {
public:
    Sheet(int width, int height) : width_(width), height_(height) {}

    void draw(const SheetFrame& frame, Drawing drawing);
    /// Draws each frame of the run, which the drawing is given by its index from 0.
    void draw(const FrameRun& run, const std::function<void(const Canvas&, int)>& drawing);
    /// For a picture that no SheetFrame names, such as a tile. The area is in whole units.
    void draw(const Box& area, Drawing drawing);

    Bitmap render(int scale) const;
    int area() const { return width_ * height_; }

private:
    struct Placed {
        Box area;
        Drawing drawing;
    };

    int width_;
    int height_;
    std::vector<Placed> pictures_;
};

}  // namespace tufflo::art
