#pragma once

#include "engine/tilemap/tile_map.h"
#include "games/park/field/direction.h"
#include "state/settings.h"

// How a mode bends the field: by numbers that are known before the map is loaded, and by a few hooks.

namespace tufflo::park {

class Creature;

/// The texts of the tutorial card and of the help panel.
struct Tutorial {
    std::string_view tutmode;  ///< the mode's name
    std::string_view tuttext;  ///< its rules
    std::string_view tutdtl;   ///< its tip
};

struct ComboRules {
    bool comboON = false;
    int cdCombo = 0;         ///< frames without a step after which a combo closes; 0 for never
    int comboThreshold = 0;  ///< the length from which it is shown
    int bonusThreshold = 0;  ///< the length above which each step adds a bonus point
};

/// A mode names only what differs from these.
struct FieldRules {
    Tutorial tutorial;
    MapOptions map;
    float screenTile = 42;  ///< the width of a cell on the screen

    BannerPosition Ads_BannerPos = BannerPosition::bottom;  ///< where the banner goes during play
    float uipasoy = 0;                                      ///< lowers the pause button
    bool showsClock = false;

    Millis speedPlayer{};     ///< the step time that players, wolves and sheep are spawned with
    int cdEat = 0;            ///< frames that a wolf stands after a bite
    bool eatsOnce = false;    ///< else the eating sequences loop
    Millis hitTime = 1600ms;  ///< of the sequences of a stun
    ComboRules combo;

    bool sheepLieLow = false;     ///< on the second prop layer, under the other creatures
    bool sheepAreStrays = false;  ///< they join `strays`, not `flock`
    bool wolvesFaceLeft = false;  ///< the four-direction wolves, when spawned

    bool GT_GrazeON = false;   ///< grass that is stepped on is eaten
    Millis grazeTime = 250ms;  ///< until the eaten grass shows
    bool GT_AmbushON = false;  ///< grass that is stepped on hides

    bool GT_CheckCenterON = false;  ///< a runner's step also tests the cell that it stands on
};

/// What the field asks and tells its mode in the middle of a player-style step.
class FieldHooks {
public:
    virtual ~FieldHooks() = default;

    virtual bool passesSolidCells(const Creature&) const { return false; }
    virtual void grazed(Creature&) {}
    virtual void leftTheGrass(Creature&) {}
    /// The glide has just begun, so the mover is still on the cell that it leaves. Not after the game's end.
    virtual void stepped(Creature&, Direction) {}
};

}  // namespace tufflo::park
