/*
 * Spawns clouds and moves them in one of two ways. A gliding cloud restarts its own drift on each
 * arrival; a drifting one moves only when `driftClouds` is called.
 */
#include "games/park/field/clouds.h"

#include "games/park/field/spawning.h"

namespace tufflo::park {
namespace {

constexpr int kColumnsDrifted = 16;

void reshape(Creature& cloud, Random& random) {
    cloud.rotation = static_cast<float>(random(-14, 15));
    cloud.setScale(1 + 0.1f * static_cast<float>(random(10)));
}

/// Down the map and to the right, and then again from the top.
void cloudDrift(Field& field, Creature& cloud) {
    const Cell goal{cloud.cell().x + kColumnsDrifted, field.height()};
    const auto cloudregen = [&field, &cloud] {
        // The start column leaves 16 columns free on the right, which the drift then uses up.
        cloud.placeAt(Cell{field.random(field.width() - kColumnsDrifted), 0});
        reshape(cloud, field.random);
        // Called on arrival, not nested in the first call, so the stack does not grow.
        cloudDrift(field, cloud);
    };
    cloud.glideTo(goal, {.time = 30s + 1s * field.random(20), .onArrival = cloudregen});
}

}  // namespace

void spawnClouds(Field& field, int count, CloudMotion motion) {
    for (int made = 0; made < count; ++made) {
        const int look = field.random(ParkEffect::clouds.count);
        Creature& cloud = spawnObj(field, Kind::cloud, field.randomCell(field.cells()), look);
        reshape(cloud, field.random);
        if (motion == CloudMotion::gliding) cloudDrift(field, cloud);
    }
}

void driftClouds(Field& field) {
    for (Creature& cloud : field.clouds) cloud.moveBy({0.5, 0.25});
}

}  // namespace tufflo::park
