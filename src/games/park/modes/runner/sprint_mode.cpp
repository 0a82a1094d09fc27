/*
 * Runs the sprint from the line-up to the end of the game. Each frame updates the player first,
 * then each rival against the player's new state, and then the clock, the place and the finish.
 * `cntGameover_` parts the race from its aftermath: while it is 0 the player steers and places
 * change, and after `finish` it counts the frames until the game over is requested.
 */
#include "games/park/modes/runner/sprint_mode.h"

#include "games/park/field/scoring.h"
#include "kit/kit.h"
#include "kit/lists.h"

namespace tufflo::park {
namespace {

constexpr Marker kRivalStart{Layer::spawns, "respawn", "sheep"};

// Places count from 1, and those from the fourth on share the last suffix: 7 gives index 3. A
// place of 0 would read before the array.
std::string_view suffixOf(int place) {
    constexpr std::array<std::string_view, 4> kSuffixes{"st", "nd", "rd", " th"};
    return kSuffixes[std::min(place, 4) - 1];
}

int bonusFor(int place) {
    return place <= std::ssize(SprintRule::GoalBonus) ? SprintRule::GoalBonus[place - 1] : 0;
}

}  // namespace

SprintMode::SprintMode(Field& field) : Mode(field) {
    // The rivals must be lined up before their number is used: seven of them start the player in
    // place 8, which `arrangeHud` then shows.
    lineUpRivals();
    layTrack();
    field.state.curScore = static_cast<int>(rivals.size()) + 1;
    field.state.curTime = SprintRule::Time;
    arrangeHud();
}

void SprintMode::lineUpRivals() {
    const std::vector<Cell> RPointSheep = field_.terrain.collectTilesByProp(kRivalStart);
    const int count = static_cast<int>(RPointSheep.size());
    const std::vector<int> skills = randomTable(field_.random, count, count);
    for (int index = 0; index < count; ++index) {
        // The reference is good only until the next `emplace_back`, which may move the whole list.
        Rival& rival = rivals.emplace_back(field_, RPointSheep[index], skills[index]);
        rival.beenpassed = rival.sheep.cell().x < player.sheep.cell().x;
    }
}

void SprintMode::layTrack() {
    constexpr int kHalfLap = 8;
    // The first eight areas come from 1 to 24, the next eight from 9 to 24. `layAreas` skips the
    // first id and reads the rest with `at`, so these sixteen last for a map of seventeen
    // sections; a longer one would throw.
    std::vector<int> areas = randomTable(field_.random, kHalfLap, 1, 24);
    std::ranges::copy(randomTable(field_.random, kHalfLap, 9, 24), std::back_inserter(areas));
    layAreas(field_, areas);

    // Clearing starts at column 17, behind the map's own start, and must follow `layAreas`, which
    // writes these cells. The decoration comes last, so the clearing cannot take it away.
    const CellRange lanes{{kStartColumns + 1, kLanes.top}, {field_.width(), kLanes.bot}};
    for (const int layer : {Layer::props, Layer::scenery, Layer::overhead}) {
        field_.terrain.editTilesByProps(Removal::allButKept, 1, lanes, layer);
    }
    field_.terrain.editTilesByProps(Removal::grass, 1, lanes);
    decorateTrack(field_, 0.05, field_.width());
}

/// The place takes the large label in the corner, and the clock the one below it.
void SprintMode::arrangeHud() {
    const ScreenMetrics& screen = field_.kit.screen;
    Hud& hud = field_.hud;
    hud.textTime.anchor = hud.textScore.anchor = {0.5, 0.5};
    hud.textTime.position.x = screen.DR - 60;
    hud.textScore.position.x = screen.DR - 50;
    hud.textInd1.anchor = {1, 0.5};
    hud.textInd1.position = {hud.textTime.position.x + 40, screen.DT + 34};
    hud.textInd1.visible = true;
    hud.textInd1.setText("th");
    // The names are crossed: `textScore` shows the clock and `textTime` the place, and `update`
    // and `showPlace` keep to that.
    hud.textScore.setNumber(SprintRule::Time);
    hud.textTime.setNumber(field_.state.curScore);
}

void SprintMode::cueStart() {
    Mode::cueStart();
    particleStart(field_.effects.E15, Fx::aim, player.sheep.screenPosition(), {1, 3100ms});
}

void SprintMode::update() {
    updatePlayer();
    for (Rival& rival : rivals) updateRival(rival);

    if (raceIsOn()) {
        tickClock(field_, Count::minus, &field_.hud.textScore);
        showPlace();
        // This comes after the rivals and `showPlace`, because `finish` replaces the place in
        // `curScore` with seconds.
        if (player.reachGoal) finish();
    } else if (++cntGameover_ >= SprintRule::cdGameover) {
        // The count starts at 1 in `finish`, so it reaches 30 after 29 more frames.
        field_.state.requestGameOver();
    }
}

void SprintMode::updatePlayer() {
    Creature& sheep = player.sheep;
    objUpdate(sheep.p, field_.random);
    if (player.countLaps()) field_.play(Sfx::gem, 1);
    if (raceIsOn()) steer();

    if (sheep.p.isHitten) {
        // Set after steering and on every frame of the stun, so a hit costs the player all the
        // speed it had built up.
        sheep.p.mvspd = SprintRule::Base;
    } else if (!sheep.isPlaying()) {
        sheep.play();
    }
    sheep.p.dirFacing = Direction::right;
    player.carryRider({.pausesWithCarrier = false});
}

void SprintMode::steer() {
    Creature& sheep = player.sheep;
    // No swipe leads back from behind the fence, and only the finish ends a race.
    if (!sheep.p.isHitten) player.returnTo(kLanes);

    if (awaitsStep(field_, sheep)) {
        runnerStep(field_, sheep, Gait::accelerate, kLanes, speed_);
    } else if (!sheep.isMoving() && sheep.p.isStopped) {
        objPlaySeq(sheep, Pose::walk(sheep.p.dirFacing), Play::setframe);
    }
}

void SprintMode::updateRival(Rival& rival) {
    rival.update();
    // Passing counts only during the race, since a later change would alter the final score.
    if (const int change = raceIsOn() ? rival.checkPassing(player) : 0) {
        field_.state.curScore = std::max(1, field_.state.curScore + change);
        change > 0 ? field_.play(Sfx::fall, 3) : field_.play(Sfx::gem, 2);
    }
    player.ram(rival);
    // A rival rams only from behind, and after the player has had its turn.
    if (rival.sheep.levelPosition().x < player.sheep.levelPosition().x) rival.ram(player);
    rival.move(raceIsOn());
}

void SprintMode::showPlace() {
    field_.hud.textTime.setNumber(field_.state.curScore);
    field_.hud.textInd1.setText(suffixOf(field_.state.curScore));
}

void SprintMode::finish() {
    cntGameover_ = 1;
    const bool slides = player.sheep.p.mvspd < SprintRule::Base - 25ms;
    player.halt(slides ? std::optional(player.momentum()) : std::nullopt);

    GameState& state = field_.state;
    // The bonus must be worked out while `curScore` is still the place. Second place with 41.7
    // seconds left gives a bonus of 30 and a score of 41; less than one second still scores 1.
    state.curBonus = bonusFor(state.curScore);
    state.curScore = std::max(1, static_cast<int>(state.curTime));
    field_.showScore();
    ringOut(field_, "Goal!!");
}

}  // namespace tufflo::park
