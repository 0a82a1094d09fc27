/*
 * Puts one game's world together in the scene's view and answers the small questions that depend
 * on several of its parts, such as where the player is on the screen.
 */
#include "games/park/field/field.h"

#include "kit/kit.h"

namespace tufflo::park {

// Members are built in the order of their declaration, so the map precedes the terrain and the
// effects precede the HUD, which needs `fx`. `this->rules` is the field's own copy, not the
// caller's argument.
Field::Field(Kit& kit, Group& view, const std::string& mapFile, const FieldRules& rules)
    : kit(kit),
      random(kit.engine.random),
      view(view),
      rules(rules),
      map(view.add<TileMap>(mapFile, rules.map)),
      terrain(kit, map),
      animations(kit.sheets, this->rules),
      effects(view, kit.sheets),
      hud(view.add<Hud>(kit, effects.fx, rules.showsClock)) {
    map.camera().setBlockScale(rules.screenTile);
    kit.sheets.preload(ParkSheet::sheep);
    kit.sheets.preload(ParkSprite::sheepPortrait(chr_main()).sheet);
}

Vec2 Field::playerScreenPos() const {
    return player() ? player()->screenPosition() : view.stage().screen().centre();
}

SheepLook Field::chr_main() const {
    return kSheepOfEdition.at(kit.switches.APP_PLUS);
}

Cell Field::randomCell(const CellRange& cells) {
    return {random(cells.first.x, cells.last.x), random(cells.first.y, cells.last.y)};
}

void Field::play(SoundName sound) {
    kit.play(sound);
}

void Field::play(SoundName sound, int variant, Callback<> onComplete) {
    kit.engine.audio.play(kit.settings.taud.variant(sound, variant), {.onComplete = std::move(onComplete)});
}

}  // namespace tufflo::park
