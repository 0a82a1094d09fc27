#pragma once

#include "engine/display/shapes.h"
#include "kit/overlay/panels.h"
#include "kit/overlay/side_menu.h"

namespace tufflo {

/// What lies over a scene. Over a game: the pause button and the side menu, panels and countdown that it
/// leads to. Over a menu: the settings and credits buttons and their panels.
class Overlay : public Group {
public:
    Overlay(Stage& stage, Kit& kit, OverlayManager& manager, OverlayMode mode);

    void showPauseButton() { pauseButton_.visible = mode_ == OverlayMode::game; }
    void stopPolling() { poll_.cancel(); }

private:
    void addSideButtons();
    void addMenuButtons();
    void addDebugButtons();
    void poll();

    void pause();
    void resume();
    void showResult(bool cleared);
    void leaveForMenu();
    void toggle(Panel panel);

    Kit& kit_;
    OverlayManager& manager_;
    OverlayMode mode_;
    Rectangle& dim_;
    Button& pauseButton_;
    Panels& panels_;
    SideMenu& sideMenu_;
    Text& frameRate_;
    Subscription poll_;
};

}  // namespace tufflo
