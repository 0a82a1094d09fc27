#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/physics/world.h"
#include "games/flap/rules/difficulty.h"

namespace tufflo::flap {

/// Two pipes with a gap between them, which are moved from place to place and never made anew.
class Gate {
public:
    Gate(Group& field, World& world, const Region& pipe, float gap);

    /// Puts the middle of the gap at that point of the field.
    void activate(Vec2 centre);
    void deactivate();

    float x() const { return upper_.image.position.x; }

    float currPosY = 0;  ///< the middle of the gap
    bool hasGivenPoint = false;
    Gate* nextPipe = nullptr;

private:
    struct Pipe {
        Pipe(Group& field, World& world, const Region& picture);
        void setActive(bool active);

        Image& image;
        Body& body;
    };

    Pipe upper_;
    Pipe lower_;
    float gap_;
};

/// The endless row of gates: those that the flyer has left behind are put up again ahead of it.
class GateRow {
public:
    GateRow(Group& field, World& world, const Region& pipe, const Difficulty& difficulty, float groundLine);
    GateRow(const GateRow&) = delete;
    GateRow& operator=(const GateRow&) = delete;

    /// Puts up one more gate, once the last has come into view; `rightEdge` is in the field's space.
    void extendTo(float rightEdge, Random& random);
    /// Answers whether the flyer has just passed the middle of a gate.
    bool passedAt(float flyerX);
    /// Takes down a gate that is far enough behind the flyer.
    void recycleBehind(float flyerX);

private:
    Gate& takeFromPool(Vec2 centre);

    Difficulty difficulty_;
    float highestGap_;
    float lowestGap_;
    std::vector<Gate> gates_;
    std::vector<Gate*> pool_;
    Gate* oldest_;
    Gate* newest_;
};

}  // namespace tufflo::flap
