#pragma once

#include <array>
#include <vector>

// The records of the flap game's shop and worlds.

namespace tufflo {

enum class Currency { coin, gem };

/// A wallet, or a reward in both currencies.
struct Money {
    int coins = 0;
    int gems = 0;

    constexpr int& operator[](Currency currency) { return currency == Currency::coin ? coins : gems; }
    constexpr int operator[](Currency currency) const { return currency == Currency::coin ? coins : gems; }
    constexpr bool operator==(const Money&) const = default;
};

struct Reward {
    Currency currency = Currency::coin;
    int amount = 0;
};

/// One item of the shop: a part of the character, or a world.
struct PartRecord {
    bool unlock = false;  ///< whether the player owns it
    Currency costtype = Currency::coin;
    int cost = 0;
    int z = 1;  ///< its layer in the character, from 1 at the back to 7

    constexpr bool operator==(const PartRecord&) const = default;
};

/// The five parts of the character and then the world. Slots are indexed from 0; the items in a slot are
/// numbered from 1, as their frames and sheets are.
inline constexpr int kPartSlots = 5;
inline constexpr int kWorldSlot = kPartSlots;

template <class T>
using PerSlot = std::array<T, kPartSlots + 1>;

/// The number of the item that is equipped in each slot.
using Outfit = PerSlot<int>;
using PartLists = PerSlot<std::vector<PartRecord>>;

/// One scrolling row of a world's backdrop.
struct BgLayer {
    int cut = 0;  ///< 1: cells of 512 by 64; 2: of 512 by 128; 0: the row is absent
    int frame = 0;
    float height = 0;  ///< of its centre above the content's bottom, in steps of 32
    float factor = 0;  ///< of the game's speed
    bool inFront = false;
    bool pinned = false;  ///< to the top of the screen, whatever its height
};

/// One world's backdrop.
struct BgRecord {
    std::array<BgLayer, 6> rows;
    float ground = 0;  ///< its height above the content's bottom
};

}  // namespace tufflo
