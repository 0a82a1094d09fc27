#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "engine/widgets/scroll_view.h"

namespace tufflo::flap {

/// A row of pictures behind a window, dragged sideways to bring another into its middle.
class Carousel : public ScrollView {
public:
    /// Of the window that it is shown in.
    static constexpr Vec2 kSize{176, 64};

    explicit Carousel(Stage& stage);

    /// Appends an item, dimmed unless it is `available`.
    void addItem(const Region& picture, bool available);

    /// Items count from 1.
    void centre(int item, Millis time = {});

    /// The player has let go, or turned the wheel, so many items further on; 0 when the drag was short. Which
    /// item that comes to is for the handler to say, with `centre`.
    std::function<void(int steps)> onBrowse;

private:
    int count_ = 0;
};

}  // namespace tufflo::flap
