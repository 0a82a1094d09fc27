#pragma once

#include <algorithm>
#include <array>

#include "engine/time/millis.h"
#include "games/park/field/terrain.h"

// The numbers of the chase.

namespace tufflo::park {

/// How crowded the pasture gets at one level, and how clever its sheep are.
struct ChaseLevel {
    int maxPlain;
    int maxYellow;
    int maxBomb;
    int sight;             ///< how many cells ahead a sheep sees the wolf
    int halfWidth;         ///< and how many to either side
    double commandChance;  ///< that it obeys a command tile
};

/// One of the three kinds of sheep that keep coming.
struct Breed {
    int ChaseLevel::*limit;
    Marker entry;
    int cdRespawn;  ///< frames between two attempts to send one in
    Millis speedBase;
    Millis speedAdd;  ///< for each level

    constexpr Millis stepTime(int level) const { return speedBase + speedAdd * level; }
};

struct ChaseRule {
    static constexpr int LevelCap = 20;
    static constexpr int LevelTScore = 6;      ///< points to the level
    static constexpr int SheepEliteScore = 7;  ///< for a yellow sheep
    static constexpr int SheepEliteCombo = 3;  ///< and its steps of the combo
    static constexpr int startSheep = 12;

    static constexpr Marker RPointWolf{Layer::spawns, "respawn", "wolf"};
    static constexpr Marker RPointSheep{Layer::markers, "respawn", "sheep"};
    static constexpr Marker RPointBomb{Layer::markers, "respawn", "bomb"};

    static constexpr Breed plain{&ChaseLevel::maxPlain, RPointSheep, 30, 400ms, -8ms};
    static constexpr Breed yellow{&ChaseLevel::maxYellow, RPointSheep, 120, 250ms, -3ms};
    static constexpr Breed bomb{&ChaseLevel::maxBomb, RPointBomb, 300, 600ms, -20ms};

    static constexpr std::array<ChaseLevel, LevelCap> levels{{
        // plain, yellow, bomb, sight, half-width, command chance
        {22, 0, 7, 1, 0, 0},      // 1
        {22, 0, 7, 1, 0, 0},      // 2
        {22, 0, 8, 1, 0, 0.05},   // 3
        {25, 1, 8, 1, 1, 0.1},    // 4
        {25, 1, 9, 1, 1, 0.15},   // 5
        {25, 1, 9, 2, 1, 0.2},    // 6
        {25, 1, 9, 2, 1, 0.25},   // 7
        {25, 1, 10, 2, 1, 0.3},   // 8
        {28, 1, 10, 2, 1, 0.35},  // 9
        {28, 1, 10, 2, 1, 0.4},   // 10
        {28, 1, 11, 2, 2, 0.45},  // 11
        {28, 2, 11, 2, 2, 0.5},   // 12
        {28, 2, 11, 2, 2, 0.55},  // 13
        {25, 2, 12, 3, 2, 0.6},   // 14
        {25, 2, 12, 3, 2, 0.65},  // 15
        {25, 3, 12, 3, 2, 0.7},   // 16
        {25, 3, 13, 3, 3, 0.7},   // 17
        {22, 3, 13, 3, 3, 0.75},  // 18
        {22, 4, 14, 4, 3, 0.75},  // 19
        {22, 5, 15, 4, 3, 0.8},   // 20
    }};

    /// Counted from 1.
    static constexpr int levelAt(int score) { return std::min(score / LevelTScore + 1, LevelCap); }
    static constexpr const ChaseLevel& rowAt(int score) { return levels[levelAt(score) - 1]; }
};

}  // namespace tufflo::park
