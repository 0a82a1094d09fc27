/*
 * Registers the test scenes by name and keeps what they share: the stage's place, the last gravity
 * and the older overlay. Each scene is defined with this object as its argument. The overlay lives
 * from the first call of `overlay()` until `unloadModules()`, which drops it before it runs the
 * app's own unloading.
 */
#include "games/prototypes/test_beds/test_beds.h"

#include <array>
#include <utility>

#include "games/flap/shop/shop_scene.h"
#include "games/prototypes/test_beds/drop_scenes.h"
#include "games/prototypes/test_beds/level_menu_scene.h"
#include "games/prototypes/test_beds/particle_sandbox.h"
#include "games/prototypes/test_beds/template_scene.h"
#include "games/prototypes/test_beds/tilt_scene.h"
#include "games/prototypes/test_beds/touch_scenes.h"
#include "games/prototypes/test_beds/turning_scene.h"

namespace tufflo::prototypes {
namespace {

constexpr std::string_view kOwnModules = "_cls";
/// Those that keep state from one scene to the next.
constexpr std::array<std::string_view, 5> kUnloadedModules{"_cls._settings", "_cls.lib_kbl", "_cls.lib_ads",
                                                           "_cls._KBLmng", "_cls.KBLmng"};

}  // namespace

TestBeds::TestBeds(Kit& kit, Services& services, std::function<void()> unloadAppModules)
    : GameFamily(kit, services), unloadAppModules_(std::move(unloadAppModules)) {
    define<TiltScene>("_cls.gp", *this);
    define<LevelMenuScene>("_cls.menu", *this);
    define<DotsScene>("_cls.Storage.levelgendot", *this);
    define<HillDropScene>("_cls.Storage.levelmvobj", *this);
    define<GrassDropScene>("_cls.Storage.lvldr2", *this);
    define<CrateDropScene>("_cls.Storage.lvorg", *this);
    define<TurningScene>(std::string(TurningScene::kName), *this);
    define<PinchScene>("_cls.Storage.lvzm", *this);
    define<OlderScene>("_cls.Storage.template", *this);
    define<TemplateScene>("_cls.Storage.template stager", *this);
    define<ParticleSandbox>("_cls.sb_particle", *this);
    // No other build has a wallet or anything to sell.
    if (kit.switches.family() == kFlapFamily) {
        define<flap::ShopScene>("_cls.ZScl_shop", *this, flap::ShopOptions::older());
    }
}

OverlayManager& TestBeds::overlay() {
    return overlay_ ? *overlay_ : overlay_.emplace(kit, OverlayLayout::older());
}

void TestBeds::unloadModules() {
    // References got from `overlay()` end here; the next call makes a new overlay.
    overlay_.reset();
    unloadAppModules_();
    // The callback above has done the unloading, and this loop only reports it. The number printed
    // is the position of `_cls` counted from 1, so it is 1 for these five names. A name without it
    // would give 0, because `npos + 1` wraps round.
    for (const std::string_view name : kUnloadedModules) {
        kit.engine.console.print("unloaded {}", name.find(kOwnModules) + 1);
    }
}

}  // namespace tufflo::prototypes
