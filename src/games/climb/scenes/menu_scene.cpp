/*
 * Builds the menu from top to bottom: the heading, the mode buttons, the selectors and the way to
 * the leaderboard. A mode button hands its mode to Climb::startGame. The selectors write straight
 * to the player's status, from which the play scene takes its Choices when it is built, so nothing
 * has to be passed along at the start of a game.
 */
#include "games/climb/scenes/menu_scene.h"

#include "frames/climb.h"
#include "frames/theme.h"
#include "games/climb/backdrop.h"
#include "kit/builders.h"
#include "kit/device_calls.h"
#include "kit/name_field.h"
#include "kit/stepper.h"

namespace tufflo::climb {
namespace {

constexpr float kButtonScale = 0.8f;
constexpr float kFirstModeY = 150;
constexpr float kModeSpacing = 48;
constexpr float kSelectorSpacing = 84;

struct Selector {
    // A pointer to the member lets one loop in addSelectors read and write all three choices.
    int Status::*choice;
    // Gives the frame that stands for a choice. For the tiles this is the first of the style's
    // frames.
    SheetFrame (*picture)(int choice);
    float scale;
};

constexpr std::array kSelectors{
    Selector{&Status::cur_chr, ClimbFrame::portrait, 1},
    Selector{&Status::cur_tileO, [](int style) { return ClimbFrame::tapTiles(style).first; }, 0.85f},
    Selector{&Status::cur_tileX, [](int style) { return ClimbFrame::avoidTiles(style).first; }, 0.85f},
};

}  // namespace

void BareMenuScene::addBoardButtonAndOverlay() {
    genButtonKBL(kit, *this, ThemeButton::leaderboard, {screen.DL + 48, screen.DB - 40}, [this] {
        // Set before the fade, so that it already holds when the leaderboard scene is built.
        settings.ldb_menutype = BoardKind::local;
        kit.crossFadeTo(settings.scnldb);
    }).setScale(kButtonScale);
    kit.overlay.newUI(*this, OverlayMode::menu);
}

MenuScene::MenuScene(Stage& stage, Climb& climb) : BareMenuScene(stage, climb, SceneName::unrecorded) {
    kit.meter.initFPS();
    settings.bgwld = 1;
    newZSclBG(kit, *this, Backdrop::kDrift);

    addHeading();
    addModeButtons(climb);
    addSelectors();
    addBoardButtonAndOverlay();
    watchMemory(kit, *this);
}

/// The logo and the name share the room above the mode buttons, which a short screen has little of.
void MenuScene::addHeading() {
    const float nameY = 112 + screen.DT / 5;
    // With DT at 0 the name lies at y 112 and the room runs from y 2 to y 100. A logo 140 high
    // would then be scaled by 98 / 140 = 0.7, while one that fits keeps its size, as the scale is
    // capped at 1.
    const Rect room{screen.DL, screen.DT + 2, screen.DR, nameY - 12};
    genTitle(kit, *this, TitleKind::logo, room.centre())
        .setScale(std::min(1.0f, room.height() / ClimbFrame::logo.height));
    addNameField(kit, *this, {screen.DCX, nameY}, 24);
}

void MenuScene::addModeButtons(Climb& climb) {
    Vec2 place{screen.DCX, kFirstModeY};
    for (const Mode& mode : kModes) {
        // Boards count from 1 and the frames from 0. The handler may keep a reference to the mode
        // because kModes lasts as long as the program.
        genButtonKBL(kit, *this, ClimbFrame::modeButtons[mode.board - 1], place, [&climb, &mode] {
            climb.startGame(mode);
        }).setScale(kButtonScale);
        // Puts the four buttons at y 150, 198, 246 and 294.
        place.y += kModeSpacing;
    }
}

void MenuScene::addSelectors() {
    Vec2 place{screen.DCX - kSelectorSpacing, 362 - screen.OY / 2};
    for (const Selector& selector : kSelectors) {
        std::vector<Region> pictures;
        // Choices count from 1, so the picture of choice 1 is the first in the list. The order
        // must stay, as the stepper's number is stored as the choice.
        for (int choice = 1; choice <= ClimbFrame::kChoices; ++choice) {
            pictures.push_back(kit.sheets.cut(selector.picture(choice)));
        }
        // A reference into the status itself, which the handler below keeps and writes to on each
        // step. A copy would lose the choice.
        int& stored = kit.ggs.*selector.choice;
        // The plate is added before the stepper, so that it lies under the pictures.
        genImageKBL(kit, *this, ClimbFrame::selectorPlate, place);
        addStepper(kit, *this, pictures, place, stored, [&stored](int chosen) {
            stored = chosen;
        }).setScale(selector.scale);
        place.x += kSelectorSpacing;
    }
}

}  // namespace tufflo::climb
