#pragma once

#include <functional>
#include <vector>

#include "kit/overlay/overlay_button.h"

namespace tufflo {

/// What the buttons of a pause do. Without a help or settings action there is no such button.
struct PauseActions {
    std::function<void()> restart;
    std::function<void()> next;
    std::function<void()> resume;
    std::function<void()> menu;
    std::function<void()> help;
    std::function<void()> settings;
};

/// The board that slides in on a pause: from the left, or from the top of a portrait screen.
class SideMenu : public Group {
public:
    SideMenu(Stage& stage, Kit& kit);

    /// Spreads the buttons of a pause evenly down the board, restart first and the larger resume under it.
    /// The next button waits, hidden, on the restart button's place.
    void addButtons(const PauseActions& actions);

    void slideIn() { slideTo(shownAt_); }
    void slideOut() { slideTo(hiddenAt_); }

    Text& levelText() { return levelText_; }

    /// What a finished level takes off the board: restart, menu and next. Empty before `addButtons`.
    std::vector<Button*> resultButtons() const;

private:
    Button& addButton(const SheetFrame& frame, float scale, std::function<void()> action);
    void spread(const std::vector<Button*>& column);
    void slideTo(Vec2 place);

    Kit& kit_;
    Vec2 hiddenAt_;
    Vec2 shownAt_;
    Text& levelText_;
    Button* restart_ = nullptr;
    Button* menu_ = nullptr;
    Button* next_ = nullptr;
    Subscription slide_;
};

}  // namespace tufflo
