#pragma once

#include <vector>

#include "frames/park_sprites.h"
#include "games/park/field/animations.h"
#include "games/park/field/effects.h"
#include "games/park/field/game_state.h"
#include "games/park/field/hud.h"
#include "games/park/field/roster.h"
#include "games/park/field/terrain.h"
#include "games/park/park_data.h"

namespace tufflo::park {

/// A blast that still acts.
struct Explosion {
    Cell cell;
    Cell range;   ///< how many columns and rows it reaches each way
    int dmg;      ///< its damage
    int counter;  ///< how many more times it is applied
};

/// One game's world: the map, those who are on it, and what is shown over it. The operations on it are in the
/// headers beside this one, and the rules that call them are in a Mode. Timers that are to end with the game
/// belong to `view`.
class Field {
public:
    /// Builds the map, the effects and the HUD in the scene's view.
    Field(Kit& kit, Group& view, const std::string& mapFile, const FieldRules& rules);
    Field(const Field&) = delete;

    Kit& kit;
    Random& random;
    Group& view;
    const FieldRules rules;
    /// The mode, which sets this itself.
    FieldHooks* hooks = nullptr;
    GameState state;

    TileMap& map;
    Terrain terrain;
    Animations animations;
    Effects effects;
    Hud& hud;

    Roster players;  ///< the first is the player
    Roster flock;
    Roster pack;
    Roster monkeys;
    Roster addons;
    Roster strays;
    Roster followers;
    Roster clouds;
    std::vector<Explosion> explosions;

    /// Null in a mode that has none.
    Creature* player() const { return players.empty() ? nullptr : &players[0]; }
    bool isPlayer(const Creature& creature) const { return &creature == player(); }
    /// The middle of the screen when there is no player.
    Vec2 playerScreenPos() const;

    /// The look of the player and of plain sheep in this edition.
    SheepLook chr_main() const;

    int width() const { return map.grid().columns; }
    int height() const { return map.grid().rows; }
    CellRange cells() const { return map.grid().cells(); }
    Cell randomCell(const CellRange& cells);

    /// Of a sound with variants, one by chance.
    void play(SoundName sound);
    void play(SoundName sound, int variant, Callback<> onComplete = {});

    void showScore() { hud.textScore.setNumber(state.curScore); }
};

}  // namespace tufflo::park
