#pragma once

#include <array>

#include "frames/sheet_frame.h"

// The creatures and effects of the sheep games. Side views face right; a game mirrors them to face left.

namespace tufflo {

struct ParkSheet {
    static constexpr SheetName sheep{SheetPlace::gameplay, "_chr1"};
    static constexpr SheetName paidSheep{SheetPlace::gameplay, "_chr2"};
    static constexpr SheetName wolf{SheetPlace::gameplay, "_wlf1"};
    static constexpr SheetName enemies{SheetPlace::gameplay, "_enm1"};
    static constexpr SheetName monkeys{SheetPlace::gameplay, "_zrb1"};
    static constexpr SheetName riders{SheetPlace::gameplay, "_chradd1"};
    static constexpr SheetName rocket{SheetPlace::gameplay, "_chradd2"};
    static constexpr SheetName effects{SheetPlace::gameplay, "_eff1"};
    static constexpr SheetName items{SheetPlace::gameplay, "_itm1"};
};

// Looks are numbered as the games' `pattern` counts them, from 1.

enum class SheepLook { white = 1, bomb, yellow, brown, pink, blue };
enum class WolfLook { plain = 1, red, white, boss, whiteFleece, pinkFleece, blueFleece, bombFleece };
enum class MonkeyRole { melonThrower = 1, bellRinger, bombThrower, guard };

/// The ways a creature is seen: from its side, from the front and from behind.
enum class SpriteView { side, front, back };

/// What a creature is shown doing.
enum class SpriteAction {
    walk,
    eat,
    hit,
    sleep,
    jump,  ///< The leap, and then the frame of `fall`.
    fall,
    hurry = eat,  ///< Riders and the rocket pack never eat: those frames show them at speed.
};

/// The frames of one look from one side: every action in turn. The enemy wolves' strips end after `hit`.
struct ActionStrip {
    SheetFrame first;

    constexpr FrameRun operator[](SpriteAction action) const {
        struct Place {
            int offset;
            int count;
        };
        constexpr std::array<Place, 6> kPlaces{{{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {11, 1}}};
        const Place place = kPlaces[static_cast<std::size_t>(action)];
        return {first + place.offset, place.count};
    }
};

struct ParkSprite {
    static constexpr int kSheepLooks = 6;
    static constexpr int kWolfLooks = 8;
    static constexpr int kMonkeys = 4;
    static constexpr int kCheers = 2;
    static constexpr int kRiders = 4;

    /// The middle of a rider's frame, and of the rocket pack's, lies this far above the middle of the
    /// sheep's.
    static constexpr int kRiderLift = 21;
    static constexpr int kRocketLift = 10;

    static constexpr ActionStrip sheep(SheepLook look, SpriteView view) {
        constexpr int kLooksOnASheet = 4;
        const int index = static_cast<int>(look) - 1;
        const SheetName sheet = index < kLooksOnASheet ? ParkSheet::sheep : ParkSheet::paidSheep;
        return {{sheet, 42, 42, 1 + 36 * (index % kLooksOnASheet) + 12 * static_cast<int>(view)}};
    }

    /// The sheep that the results show: from the front, about to take a bite.
    static constexpr SheetFrame sheepPortrait(SheepLook look) {
        return sheep(look, SpriteView::front)[SpriteAction::eat].first;
    }

    /// The wolf that turns all four ways.
    static constexpr ActionStrip wolf(SpriteView view) {
        return {{ParkSheet::wolf, 64, 64, 1 + 16 * static_cast<int>(view)}};
    }

    /// The wolves of the rescue pasture, seen from the side only.
    static constexpr ActionStrip enemy(WolfLook look) {
        return {{ParkSheet::enemies, 64, 64, 1 + 8 * (static_cast<int>(look) - 1)}};
    }

    /// A monkey at its post: at rest, then in action.
    static constexpr FrameRun monkeyAtWork(MonkeyRole role) {
        return {{ParkSheet::monkeys, 64, 64, 16 * static_cast<int>(role) - 1}, 2};
    }

    /// The same monkey as an onlooker. `cheer` counts from 1 to `kCheers`.
    static constexpr FrameRun monkeyCheering(MonkeyRole role, int cheer) {
        return {{ParkSheet::monkeys, 64, 64, 16 * (static_cast<int>(role) - 1) + 2 * cheer - 1}, 2};
    }

    /// A bunny jockey. `number` counts from 1 to `kRiders`.
    static constexpr ActionStrip rider(int number) {
        return {{ParkSheet::riders, 42, 84, 1 + 12 * (number - 1)}};
    }

    static constexpr ActionStrip rocketPack{{ParkSheet::rocket, 84, 42, 1}};
};

/// Props, markers and particles. A particle that turns to face its motion is drawn flying upwards.
struct ParkEffect {
    static constexpr int kWoolKinds = 8;
    static constexpr int kGrassKinds = 2;

    static constexpr FrameRun clouds{{ParkSheet::effects, 126, 84, 21}, 2};
    static constexpr SheetFrame lostLifeIcon{ParkSheet::effects, 84, 84, 34};
    static constexpr SheetFrame aimRing{ParkSheet::effects, 84, 84, 35};

    static constexpr SheetFrame dashStreak{ParkSheet::effects, 42, 42,
                                           25};  ///< Left behind by a dash to the right.
    static constexpr SheetFrame chargeMeterBase{ParkSheet::effects, 42, 42, 97};
    static constexpr SheetFrame chargeMeterCover{ParkSheet::effects, 42, 42, 98};
    static constexpr FrameRun thrownMelon{{ParkSheet::effects, 42, 42, 109}, 2};
    static constexpr FrameRun volleyMelon{{ParkSheet::effects, 42, 42, 111}, 2};
    static constexpr FrameRun slash{{ParkSheet::effects, 42, 42, 113}, 2};
    static constexpr SheetFrame lostLifeMark{ParkSheet::effects, 42, 42, 116};
    static constexpr SheetFrame bellWave{ParkSheet::effects, 42, 42, 119};
    static constexpr SheetFrame impact{ParkSheet::effects, 42, 42, 131};
    static constexpr SheetFrame explosion{ParkSheet::effects, 42, 42, 132};

    static constexpr FrameRun smoke{{ParkSheet::effects, 21, 21, 113}, 4};
    static constexpr FrameRun melonDebris{{ParkSheet::effects, 21, 21, 449}, 4};
    static constexpr FrameRun melonSplat{{ParkSheet::effects, 21, 21, 473}, 4};
    static constexpr FrameRun confetti{{ParkSheet::effects, 21, 21, 549}, 4};

    /// Tufts off a sheep. `pattern` counts from 1 to `kWoolKinds`, the first of them as `SheepLook` does.
    static constexpr FrameRun wool(int pattern) {
        return {{ParkSheet::effects, 21, 21, 24 * pattern - 3}, 4};
    }

    /// `kind` counts from 1 to `kGrassKinds`.
    static constexpr FrameRun grassBlades(int kind) { return {{ParkSheet::items, 21, 21, 24 * kind - 7}, 4}; }
};

}  // namespace tufflo
