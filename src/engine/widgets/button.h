#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace tufflo {

/// A picture that acts when a finger goes down on it and is lifted on it. It is a group, so a label or a mark
/// can be added to it.
class Button : public Group {
public:
    /// Without a picture: its look is what is added to it.
    explicit Button(Stage& stage);
    Button(Stage& stage, const Region& normal, std::optional<Region> pressed = {});

    /// Every press ends in exactly one of the two others.
    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onCancel;

    /// Of a button that was given a picture.
    Image& face() { return *face_; }

private:
    bool touch(const Touch& touch);
    void showPressed(bool pressed);

    Region normal_;
    Region pressed_;
    Image* face_ = nullptr;
    std::optional<int> finger_;
};

}  // namespace tufflo
