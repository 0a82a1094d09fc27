/*
 * Builds the lists of animation sequences that creatures play and keeps each one for reuse.
 * `genAnimSheet` looks a list up by layout and variant; on a miss `sequencesOf` picks a shape,
 * which for sheep, wolves and add-ons crosses a set of movements with the sides they can face and
 * cuts the frames for each pair. The rules set how often eating repeats and how long a hit lasts,
 * and a finished list keeps the values it was made with.
 */
#include "games/park/field/animations.h"

#include "frames/park_sprites.h"
#include "games/park/field/poses.h"

namespace tufflo::park {
namespace {

using SequenceList = std::vector<Sequence>;

constexpr int kWithoutEnd = 0;
constexpr Millis kEnemyHitTime = 1600ms;

/// One thing that a creature does, in whichever directions it turns.
struct Movement {
    // Called once for each side, so one movement becomes as many sequences as there are sides.
    Pose (*pose)(Direction);
    SpriteAction frames;
    Millis time;
    int loopCount = kWithoutEnd;
};

/// The frames that show a creature facing one way.
struct Side {
    Direction facing;
    ActionStrip strip;
};

// Left and right share one strip; `objPlaySeq` flips the sprite when the pose is mirrored.
std::vector<Side> fromAllSides(const auto& stripOf) {
    return {{Direction::right, stripOf(SpriteView::side)},
            {Direction::left, stripOf(SpriteView::side)},
            {Direction::down, stripOf(SpriteView::front)},
            {Direction::up, stripOf(SpriteView::back)}};
}

std::vector<Side> fromTheSide(ActionStrip strip) {
    return {{Direction::right, strip}, {Direction::left, strip}};
}

/// Builds the sequence lists of the four shapes.
class Shapes {
public:
    Shapes(const Sheets& sheets, const FieldRules& rules)
        : sheets_(sheets),
          eat_{Pose::eat, SpriteAction::eat, 250ms, rules.eatsOnce ? 1 : kWithoutEnd},
          hit_{Pose::hit, SpriteAction::hit, rules.hitTime, 1} {}

    // Six movements on four sides make 24 sequences, and the two runs bring them to 26. The runs
    // use `sides[0]`, so `sides` must not be empty and its first entry must be the side view, as
    // `fromAllSides` puts it.
    SequenceList full(const std::vector<Side>& sides) const {
        return withRuns(list(sides, {kWalk, eat_, hit_, kSleep, kJump, kFall}), sides[0].strip,
                        SpriteAction::walk);
    }

    SequenceList side(ActionStrip strip) const {
        // This hit lasts a fixed 1600 ms, whatever `rules.hitTime` says.
        return list(fromTheSide(strip), {kWalk, eat_, {Pose::hit, SpriteAction::hit, kEnemyHitTime, 1}});
    }

    SequenceList sideAddon(ActionStrip strip) const {
        return withRuns(list(fromTheSide(strip), {kWalk, hit_, kSleep, kJump, kFall}), strip,
                        SpriteAction::hurry);
    }

    SequenceList twoFrame(int pair) const {
        // Pairs count from 1: pair 3 starts 2 * (3 - 1) = 4 frames after the first.
        const SheetFrame first =
            ParkSprite::monkeyCheering(MonkeyRole::melonThrower, 1).first + 2 * (pair - 1);
        const std::vector forth = sheets_.cut(FrameRun{first, 2});
        const std::vector back{forth[1], forth[0]};
        return {named(MonkeyPose::apl, forth, 2800ms),        named(MonkeyPose::act, forth, 100ms, 1),
                named(MonkeyPose::actslow, forth, 1000ms, 1), named(MonkeyPose::actrev, back, 1000ms, 1),
                named(MonkeyPose::lp5, back, 100ms, 5),       named(MonkeyPose::lp0, forth, 1000ms)};
    }

private:
    static constexpr Movement kWalk{Pose::walk, SpriteAction::walk, 350ms, kWithoutEnd};
    static constexpr Movement kSleep{Pose::sleep, SpriteAction::sleep, 2800ms, kWithoutEnd};
    static constexpr Movement kJump{Pose::jump, SpriteAction::jump, 1600ms, kWithoutEnd};
    static constexpr Movement kFall{Pose::fall, SpriteAction::fall, 1600ms, kWithoutEnd};

    static Sequence named(Pose pose, std::vector<Region> frames, Millis time, int loopCount = kWithoutEnd) {
        return {std::string(pose.name), std::move(frames), time, loopCount};
    }

    SequenceList list(const std::vector<Side>& sides, std::initializer_list<Movement> movements) const {
        SequenceList sequences;
        for (const Movement& movement : movements) {
            for (const auto& [facing, strip] : sides) {
                sequences.push_back(named(movement.pose(facing), sheets_.cut(strip[movement.frames]),
                                          movement.time, movement.loopCount));
            }
        }
        return sequences;
    }

    SequenceList withRuns(SequenceList sequences, ActionStrip strip, SpriteAction atSpeed) const {
        sequences.push_back(named(Pose::slowRun(), sheets_.cut(strip[SpriteAction::walk]), 650ms));
        sequences.push_back(named(Pose::fastRun(), sheets_.cut(strip[atSpeed]), 225ms));
        return sequences;
    }

    const Sheets& sheets_;
    Movement eat_;
    Movement hit_;
};

SequenceList sequencesOf(const Sheets& sheets, const FieldRules& rules, Layout layout, int variant) {
    const Shapes shapes(sheets, rules);
    const auto sheep = [&](SpriteView view) {
        return ParkSprite::sheep(static_cast<SheepLook>(variant), view);
    };
    // `variant` is read according to the layout, and not at all by `wolf3d` and `addon_s2w`.
    switch (layout) {
        case Layout::tufflo: return shapes.full(fromAllSides(sheep));
        case Layout::wolf3d: return shapes.full(fromAllSides(ParkSprite::wolf));
        case Layout::wolf: return shapes.side(ParkSprite::enemy(static_cast<WolfLook>(variant)));
        case Layout::zorbi: return shapes.twoFrame(variant);
        case Layout::addon_s2h: return shapes.sideAddon(ParkSprite::rider(variant));
        case Layout::addon_s2w: return shapes.sideAddon(ParkSprite::rocketPack);
        case Layout::cloud: break;
    }
    // A cloud has a single still frame and no sequence name; its variant counts from 1.
    return {{.frames = {sheets.cut(ParkEffect::clouds[variant - 1])}}};
}

}  // namespace

const Sequences& Animations::genAnimSheet(Layout layout, int variant) {
    // `operator[]` puts in an empty pointer on the first request, which the next line fills. A
    // map's nodes stay where they are as it grows, so the reference handed out remains good for as
    // long as this object lives.
    Sequences& made = made_[{layout, variant}];
    if (!made) made = std::make_shared<const SequenceList>(sequencesOf(sheets_, rules_, layout, variant));
    return made;
}

}  // namespace tufflo::park
