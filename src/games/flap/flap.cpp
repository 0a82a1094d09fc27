/*
 * Defines the family's four scenes by name; the definitions hold a reference to this object, so it
 * has to outlive any use of them.
 */
#include "games/flap/flap.h"

#include "games/flap/leaderboard_scene.h"
#include "games/flap/menu_scene.h"
#include "games/flap/play/play_scene.h"
#include "games/flap/shop/shop_scene.h"

namespace tufflo::flap {

Flap::Flap(Kit& kit, Services& services) : GameFamily(kit, services) {
    define<MenuScene>("_cls.ZG_menu", *this);
    define<ShopScene>("_cls.ZG_shop", *this);
    define<PlayScene>("_cls.ZG_gp", *this);
    define<LeaderboardScene>("_cls.ZG_ldb", *this);
}

}  // namespace tufflo::flap
