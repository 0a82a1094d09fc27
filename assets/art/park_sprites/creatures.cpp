// Lays every creature's frames out on its sheet.

#include <span>

#include "art/cast/monkey.h"
#include "art/cast/rider.h"
#include "art/cast/rocket_pack.h"
#include "art/cast/sheep.h"
#include "art/cast/wolf.h"
#include "art/park_sprites/sheets.h"

namespace tufflo::art {

namespace {

constexpr std::array kViews{SpriteView::side, SpriteView::front, SpriteView::back};
/// The frames of `jump` include that of `fall`.
constexpr std::array kAllActions{SpriteAction::walk, SpriteAction::eat, SpriteAction::hit,
                                 SpriteAction::sleep, SpriteAction::jump};
// Enemies have no frames for sleeping or jumping, so asking their strips for those must be
// avoided.
constexpr std::array kEnemyActions{SpriteAction::walk, SpriteAction::eat, SpriteAction::hit};

using Acting = std::function<void(const Canvas&, SpriteAction, int step)>;

// Registers one drawing for each action, on the sheet that the strip's first frame names. The
// lambda copies `act` and the action, so it does not depend on the caller's arguments, which are
// often temporaries. The step comes from the sheet and tells which frame of the action is wanted.
void addStrip(Portfolio& portfolio, const ActionStrip& strip, std::span<const SpriteAction> actions,
              const Acting& act) {
    for (const SpriteAction action : actions) {
        parkSheet(portfolio, strip.first.sheet).draw(strip[action], [=](const Canvas& canvas, int step) {
            act(canvas, action, step);
        });
    }
}

void addSheep(Portfolio& portfolio, SheepLook look, SpriteView view) {
    addStrip(portfolio, ParkSprite::sheep(look, view), kAllActions,
             [=](const Canvas& canvas, SpriteAction action, int step) {
                 drawSheep(canvas, look, view, poseOf(action, step));
             });
}

// Returns the drawing without registering it, so that plain wolves and enemies can share it with
// different lists of actions. The look and view are captured by value, since both parameters are
// gone once this returns.
Acting wolf(WolfLook look, SpriteView view) {
    return [=](const Canvas& canvas, SpriteAction action, int step) {
        drawWolf(canvas, look, view, poseOf(action, step));
    };
}

void addMonkey(Sheet& sheet, MonkeyRole role) {
    // Work has a pose for step 1 and another for the remaining steps, so the step is reduced to a
    // yes or no. Cheers, by contrast, pass their step on.
    sheet.draw(ParkSprite::monkeyAtWork(role),
               [=](const Canvas& canvas, int step) { drawMonkeyAtWork(canvas, role, step == 1); });
    for (int cheer = 1; cheer <= ParkSprite::kCheers; ++cheer) {
        sheet.draw(ParkSprite::monkeyCheering(role, cheer),
                   [=](const Canvas& canvas, int step) { drawMonkeyCheering(canvas, role, cheer, step); });
    }
}

// Riders and the rocket pack go through the same actions as the sheep. Each is shifted by its own
// lift before drawing, so the drawing functions need not know where it sits in the frame.
void addMounts(Portfolio& portfolio) {
    for (int number = 1; number <= ParkSprite::kRiders; ++number) {
        addStrip(portfolio, ParkSprite::rider(number), kAllActions,
                 [=](const Canvas& canvas, SpriteAction action, int step) {
                     drawRider(canvas.at({0, ParkSprite::kRiderLift}), number, action, step);
                 });
    }
    addStrip(portfolio, ParkSprite::rocketPack, kAllActions,
             [](const Canvas& canvas, SpriteAction action, int step) {
                 drawRocketPack(canvas.at({0, ParkSprite::kRocketLift}), action, step);
             });
}

}  // namespace

// Numbers of looks, riders and roles start at 1 and are turned straight into the enum, so its
// values must run from 1 without gaps. Sheep and the plain wolf get three views with all actions;
// enemies get the side view only.
void addCreatures(Portfolio& portfolio) {
    for (const SpriteView view : kViews) {
        for (int look = 1; look <= ParkSprite::kSheepLooks; ++look)
            addSheep(portfolio, SheepLook{look}, view);
        addStrip(portfolio, ParkSprite::wolf(view), kAllActions, wolf(WolfLook::plain, view));
    }
    for (int number = 1; number <= ParkSprite::kWolfLooks; ++number) {
        const WolfLook look{number};
        addStrip(portfolio, ParkSprite::enemy(look), kEnemyActions, wolf(look, SpriteView::side));
    }
    // The monkeys share one sheet, which is why addMonkey takes it directly and not through a
    // strip.
    for (int role = 1; role <= ParkSprite::kMonkeys; ++role)
        addMonkey(parkSheet(portfolio, ParkSheet::monkeys), MonkeyRole{role});
    addMounts(portfolio);
}

}  // namespace tufflo::art
