/*
 * Puts a creature on the map in fixed steps: spawnObj finds the kind's row in kKinds, chooses
 * variant and layer, fills a fresh record, fits the size, applies what is special to the kind and
 * at last enters it in a roster. The respawn functions turn the names on map markers into such
 * calls. objFadeRemove is the way out; it leaves the rosters alone, so the caller has to take the
 * creature out of them.
 */
#include "games/park/field/spawning.h"

namespace tufflo::park {
namespace {

struct KindTraits {
    Layout layout;
    CharacterType type;
    // A pointer to a member, so that one constant table serves whichever field is passed in.
    Roster Field::*roster;
    float lift;  ///< how far above its position the middle of a frame is drawn
};

// In the order of Kind.
constexpr auto kKinds = std::to_array<KindTraits>({
    {Layout::tufflo, CharacterType::sheep, &Field::players, 0},
    {Layout::wolf3d, CharacterType::wolf, &Field::players, 11},
    {Layout::tufflo, CharacterType::sheep, &Field::flock, -1},
    {Layout::zorbi, CharacterType::none, &Field::monkeys, 11},
    {Layout::zorbi, CharacterType::none, &Field::monkeys, 11},
    {Layout::wolf, CharacterType::wolf, &Field::pack, 11},
    {Layout::addon_s2h, CharacterType::bunnyrider, &Field::addons, ParkSprite::kRiderLift},
    {Layout::addon_s2w, CharacterType::rocketpack, &Field::addons, ParkSprite::kRocketLift},
    {Layout::cloud, CharacterType::none, &Field::clouds, 0},
});

constexpr int kFreeSheepLooks = 4;
constexpr int kSheepHitPoints = 5;
constexpr Color kPlayerTint{1, 0, 0};

// Monkeys have eight variants each, and random counts from 1. A guest of look 2 therefore gets 8
// plus a draw, so 9 or more, while a zrbTRsc of look 2 gets 16, the last of the same eight.
int variantOf(Field& field, Kind kind, int look) {
    constexpr int kPairsOfAMonkey = 8;
    if (kind == Kind::zrbTRsc) return kPairsOfAMonkey * look;
    if (kind == Kind::zrbGuest) return kPairsOfAMonkey * (look - 1) + field.random(ParkSprite::kCheers);
    return look;
}

int layerOf(const Field& field, Kind kind) {
    if (kind == Kind::cloud) return Layer::overhead;
    return kind == Kind::sheep && field.rules.sheepLieLow ? Layer::scenery : field.map.spriteLayer();
}

// The two sheep rules act on Kind::sheep alone; the player's sheep keeps its row's roster and the
// map's sprite layer.
Roster& rosterOf(Field& field, Kind kind, const KindTraits& traits) {
    return kind == Kind::sheep && field.rules.sheepAreStrays ? field.strays : field.*traits.roster;
}

/// One that is drawn larger grows upwards, so that its feet stay on its cell.
void fit(Creature& creature, float lift, std::optional<float> levelWidth) {
    // Up is negative. A frame of 40 by 40 with a level width of 60 is drawn 60 by 60; half of the
    // 20 gained is 10, so with a lift of 11 the offset is -21.
    const Vec2 frame = creature.size();
    const Vec2 drawn = frame * (levelWidth.value_or(frame.x) / frame.x);
    creature.setLevelSize(drawn, {0, -lift - (drawn.y - frame.y) / 2});
    // Noted before finish may mirror the creature, so scaleOX keeps the fitted scale without the
    // flipped sign.
    creature.p.scaleOX = creature.scale.x;
    creature.p.scaleOY = creature.scale.y;
}

void makeSheep(Field& field, Creature& sheep, BombSize bomb) {
    // Replaces the Following::never that spawnObj gives to each new creature.
    sheep.p.isFollowing = Following::free;
    sheep.p.hp = kSheepHitPoints;
    sheep.p.dirFacing = field.random.pick(tabFacing);
    objPlaySeq(sheep, Pose::sleep(sheep.p.dirFacing));
    // The size doubles as the reach: bombM is 2 and sets a range of 2 by 2 cells. BombSize::none
    // is 0 and leaves the record's range as it was.
    if (const int reach = static_cast<int>(bomb); reach > 0 && sheep.p.looks(SheepLook::bomb)) {
        sheep.p.epldrng = Cell{reach, reach};
    }
}

void finish(Field& field, Kind kind, Creature& creature, const SpawnOptions& options) {
    switch (kind) {
        case Kind::player: creature.tint = kPlayerTint; break;
        case Kind::sheep: makeSheep(field, creature, options.bomb); break;
        case Kind::cloud: creature.sorted = false; break;
        case Kind::fullwolf:
            if (!field.rules.wolvesFaceLeft) break;
            creature.p.dirFacing = Direction::left;
            // Flips the sign and keeps the size, so this has to come after fit has set the scale.
            creature.scale.x *= -1;
            break;
        case Kind::zrbGuest:
            creature.play();
            if (field.random.oneIn(2)) creature.scale.x *= -1;
            break;
        default: break;
    }
}

}  // namespace

Creature& spawnObj(Field& field, Kind kind, Cell cell, Look look, const SpawnOptions& options) {
    // The enum value is the index, so a new Kind needs its row at the same place in kKinds.
    const KindTraits& traits = kKinds[static_cast<std::size_t>(kind)];
    // Number 0 is the wildcard and becomes 1 to 4 here. The record below stores the drawn number,
    // not the 0.
    const int pattern = look.number == kAnyFreeSheep.number ? field.random(kFreeSheepLooks) : look.number;
    const Sequences& sequences =
        field.animations.genAnimSheet(traits.layout, variantOf(field, kind, pattern));

    auto& creature = field.map.addSprite<Creature>(layerOf(field, kind), cell, sequences);
    // Assigns the whole record, and members not named here fall back to their defaults. It must
    // therefore run before fit and finish, which write further fields.
    creature.p = {.characterType = traits.type,
                  .pattern = pattern,
                  .mvspd = field.rules.speedPlayer,
                  .isFollowing = Following::never};
    fit(creature, traits.lift, options.levelWidth);
    finish(field, kind, creature, options);
    (options.roster ? *options.roster : rosterOf(field, kind, traits)).add(creature);
    return creature;
}

// Changes the type and the pose only; the creature stays in the roster that it was spawned into.
void castAsPlayer(Creature& creature) {
    creature.p.characterType = CharacterType::playerSheep;
    objPlaySeq(creature, Pose::walk(Direction::down), Play::setframe);
}

void respawnKind(Field& field, std::string_view kind, Cell cell) {
    constexpr std::pair<std::string_view, SheepLook> kSheep[]{{"sheep", SheepLook::white},
                                                              {"bomb", SheepLook::bomb},
                                                              {"sheepyellow", SheepLook::yellow},
                                                              {"sheepbrown", SheepLook::brown}};
    // A fullwolf would otherwise join `players`, as its row in kKinds says. A name that matches
    // neither this nor the table spawns nothing.
    if (kind == "wolf") spawnObj(field, Kind::fullwolf, cell, {}, {.roster = &field.pack});
    for (const auto& [name, look] : kSheep) {
        if (kind == name) spawnObj(field, Kind::sheep, cell, look, {.bomb = BombSize::bombS});
    }
}

void respawnAtMarkers(Field& field, const Marker& marker, double ratio, const CellRange& cells) {
    field.terrain.insideMargins(cells).forEach([&](Cell cell) {
        // The marker's value serves twice: it selects the cells and names what to spawn. Chance is
        // drawn for marked cells only, so the ratio is a share of those and not of the whole
        // range.
        if (field.terrain.isMarked(cell, marker) && field.random() <= ratio)
            respawnKind(field, marker.value, cell);
    });
}

// A wolf takes 500 + 1500 = 2000 ms to go, others 150 + 300 = 450 ms. The callback holds a
// reference, so the creature must outlive the tween. Whether the game is over is asked at the end
// of the fade, so a game that ends midway keeps the creature too.
void objFadeRemove(Field& field, Creature& creature) {
    const bool wolf = creature.p.characterType == CharacterType::wolf;
    creature.tween({.time = wolf ? 1500ms : 300ms,
                    .delay = wolf ? 500ms : 150ms,
                    .scale = creature.scale * 0.85f,
                    .alpha = 0.1f,
                    .onComplete = [&field, &creature] {
                        if (!field.state.isOver()) creature.remove();
                    }});
}

}  // namespace tufflo::park
