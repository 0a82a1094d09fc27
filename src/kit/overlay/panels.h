#pragma once

#include <optional>
#include <vector>

#include "kit/kit.h"

namespace tufflo {

enum class Panel {
    promotion,
    help,
    settings,
    credits,
    result,  ///< the bare frame, under the buttons of a cleared or failed level
};

/// The panel frame, and the one panel that is on it. It keeps the settings' panel flags true to the screen.
class Panels : public Group {
public:
    Panels(Stage& stage, Kit& kit, OverlayManager& manager, OverlayMode mode);

    void show(Panel panel) { setShown(panel); }
    void hide() { setShown(std::nullopt); }
    void toggle(Panel panel) { shown_ == panel ? hide() : show(panel); }

private:
    struct Page {
        Panel panel;
        Group& content;
        bool& flag;
    };

    Group& addPage(Panel panel, bool& flag);
    void setShown(std::optional<Panel> panel);

    std::vector<Page> pages_;
    std::optional<Panel> shown_;
};

}  // namespace tufflo
