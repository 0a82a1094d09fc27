/*
 * Builds the title screen over a view of the map and leads into a game. All signs, buttons and the
 * name field live in one group, so that they can be raised above the backdrop together. The mode
 * is chosen before anything is drawn, and the backdrop, title and best score are added after it.
 * Play fades straight to the game, except in the collection, where it opens the mode picker on top
 * of this scene.
 */
#include "games/park/scenes/title_scene.h"

#include "frames/park_interface.h"
#include "frames/theme.h"
#include "games/park/mode_boards.h"
#include "games/park/park_data.h"
#include "games/park/scenes/backdrop.h"
#include "games/park/scenes/mode_picker.h"
#include "kit/builders.h"
#include "kit/device_calls.h"
#include "kit/name_field.h"
#include "kit/numbers.h"
#include "kit/sheet_button.h"
#include "kit/store_pages.h"

namespace tufflo::park {
namespace {

// The tiles are centred 150 to either side of the middle, so a centred name of this width ends 60
// short of each tile's centre.
constexpr float kRoomBetweenTiles = 180;

}  // namespace

// The name field is built into signs_, which must therefore be declared and made before it. Both
// exist before the backdrop is added, which is why the body raises the group and later the field
// again.
TitleScene::TitleScene(Stage& stage, Park& park)
    : GameScene(stage, park),
      park_(park),
      signs_(add<Group>()),
      nameField_(addNameField(kit, signs_, screen.centre() - Vec2{0, 48}, 32, roomForName())) {
    park.chooseMode(park.gamemode);
    kit.meter.initFPS();
    watchMemory(kit, *this);
    startMusic();

    addTitleBackdrop(park, *this);
    signs_.toFront();
    addTitleRow();
    addButtons();
    if (!kit.switches.isPaid()) {
        addLabel(kit, signs_, "Best: " + plainNumber(park.hscore), 32, {screen.DCX + 20, screen.DB - 28});
        addStoreTiles();
    }
    nameField_.toFront();
    kit.overlay.newUI(signs_, OverlayMode::menu);
}

// Menu music that is already playing runs on without a restart. Otherwise the channel is silenced
// in every edition, though only the collection then starts a track.
void TitleScene::startMusic() {
    if (settings.bgmplaying == Music::menu) return;
    kit.engine.audio.stop(kMusicChannel);
    if (!kit.switches.isCollection() || kit.switches.isOn(DEBUG_BGMOFF)) return;
    settings.bgmplaying = Music::menu;
    kit.engine.audio.play(settings.taud[Bgm::menu], {.channel = kMusicChannel, .looping = true});
}

void TitleScene::addTitleRow() {
    const float y = screen.DT + 36;
    // Boards count from 1 and the title frames from 0: board 3 takes frame 2. A mode without a
    // board shows the park's own title.
    const auto board = modeBoardIndex(kit.switches.APP_MODE);
    const SheetFrame title = board ? ParkInterface::modeTitles[*board - 1] : ParkInterface::parkTitle;

    genImageKBL(kit, signs_, ParkInterface::familyLogo, {screen.DL + 124, y});
    genImageKBL(kit, signs_, title, {screen.DR - 120, y});
    genImageKBL(kit, signs_, ParkInterface::editionBadges[kit.switches.APP_PLUS], {screen.DL + 228, y});
}

void TitleScene::addButtons() {
    genButtonKBL(kit, signs_, ThemeButton::play, screen.centre() + Vec2{0, 50}, [this] { play(); });
    genButtonKBL(kit, signs_, ThemeButton::leaderboard, {screen.DL + 52, screen.DB - 44}, [this] {
        settings.ldb_menutype = BoardKind::local;
        kit.crossFadeTo(settings.scnldb);
    }).setScale(0.8f);
}

// A paid edition has no tiles. On Android the left one is missing, and in the collection the right
// one too; on other platforms both are there.
TitleScene::StoreTiles TitleScene::storeTiles() const {
    if (kit.switches.isPaid()) return {};
    const bool android = settings.devplf == Platform::android;
    return {.left = !android, .right = !android || !kit.switches.isCollection()};
}

/// A long name is shown smaller where it would reach over the store tiles.
std::optional<float> TitleScene::roomForName() const {
    const StoreTiles tiles = storeTiles();
    return tiles.left || tiles.right ? std::optional(kRoomBetweenTiles) : std::nullopt;
}

void TitleScene::addStoreTiles() {
    const StoreTiles tiles = storeTiles();
    if (tiles.left) addStoreTile(ParkInterface::blueStoreTile, -150, 0);
    if (tiles.right) {
        const bool collection = kit.switches.isCollection();
        addStoreTile(collection ? ParkInterface::pinkStoreTile : ParkInterface::whiteStoreTile, 150, 1);
    }
}

// The link is handed to openPaidEdition as an index: 0 from the left tile, 1 from the right.
void TitleScene::addStoreTile(const SheetFrame& frame, float offset, std::size_t link) {
    const Vec2 place = screen.centre() + Vec2{offset, -24};
    genImageKBL(kit, signs_, ParkInterface::tileBacking, place);
    genButtonKBL(kit, signs_, frame, place, [this, link] { openPaidEdition(kit, link); });
}

void TitleScene::play() {
    if (!kit.switches.isCollection()) return kit.crossFadeTo(settings.scngp);
    // The name stays in sight under the picker's shade, but is no longer edited.
    nameField_.setFocused(false);
    add<ModePicker>(park_);
}

}  // namespace tufflo::park
