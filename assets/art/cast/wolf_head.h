#pragma once

#include <optional>

#include "art/cast/pose.h"

// A wolf's colours and its head, which is about 34 units across. A wolf's "open" eyes are fierce ones.

namespace tufflo::art {

struct WolfCoat {
    Tones fur;
    Tones bib;  ///< Muzzle, chest, paws and the tip of the tail.
    Color eye;
    std::optional<SheepLook> disguise{};
    bool boss = false;
};

WolfCoat coatOf(WolfLook look);

void drawWolfHead(const Canvas& canvas, WolfLook look, SpriteView view, Face face = {}, double perk = 0);

}  // namespace tufflo::art
