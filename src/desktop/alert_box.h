#pragma once

#include "engine/device/popups.h"
#include "engine/display/group.h"

namespace tufflo {

/// An alert, drawn over a dimmed screen that takes no touches. It removes itself once a button is pressed.
/// When it has only one, the return and escape keys press it.
class AlertBox : public Group {
public:
    AlertBox(Stage& stage, Alert alert);

private:
    /// Each of these adds its part below `top`, and answers where that ends.
    float addText(Group& card, float top, const std::string& text, float size);
    float addButtons(Group& card, float top);

    void addButton(Group& card, const Rect& area, int index);
    void answer(int index);

    Alert alert_;
};

}  // namespace tufflo
