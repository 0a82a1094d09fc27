#pragma once

#include "games/park/park_game.h"
#include "games/park/walker_bot.h"

namespace tufflo::test {

/// A grazing, parade or chase game that a tap has started, so that the player still stands.
class WalkerGame : public ParkGame {
public:
    explicit WalkerGame(BuildSwitches switches, RigOptions options = {})
        : ParkGame(withoutTour(std::move(switches)), std::move(options)) {
        closeTutorial();
        tap(screen().centre());
        step();
        if (state().gamestart != park::GameStart::running) throw Fault("The game has not begun");
    }

    park::Creature& player() { return *field().player(); }
    bool walksTo(Cell cell) {
        return runUntil([&] { return player().cell() == cell; }, 5s);
    }

    /// Takes all props from these cells.
    void clear(const CellRange& cells) {
        for (const int layer : {park::Layer::props, park::Layer::scenery, park::Layer::overhead}) {
            cells.forEach([&](Cell cell) { field().map.setTile(cell, layer, 0); });
        }
    }

    /// Covers these cells with the first tile that has this property.
    void lay(std::string_view property, const CellRange& cells) {
        TileMap& map = field().map;
        cells.forEach([&](Cell cell) {
            int tile = 0;
            do map.setTile(cell, park::Layer::props, ++tile);
            while (!map.propertiesAt(cell, park::Layer::props).has(property));
        });
    }

private:
    static BuildSwitches withoutTour(BuildSwitches switches) {
        switches.DEBUG_ON = true;
        switches.debug = {DEBUG_CameraTourOFF};
        return switches;
    }
};

}  // namespace tufflo::test
