/*
 * Assembles the tables that set up the flap game for one edition: sounds, shop items, worlds,
 * board names and scores, and the starting money. Both editions start from the same lists;
 * flapData() picks an Edition, cuts the worlds to its offer and passes on its other limits and
 * amounts as they stand. Position carries meaning in these lists, so an entry can't be moved
 * freely.
 */
#include "games/flap/flap_data.h"

namespace tufflo::flap {
namespace {

struct Edition {
    int difficulties;
    Money wallet;
    Money dailyReward;
    PerSlot<int> offer;  ///< parts beyond it are shown but not sold; worlds beyond it are left out
};

// Offers count from the start of each list: here the first 6 of 13 headwear items are for sale and
// items 7 to 13 are only shown, while 5 of the 8 worlds remain.
constexpr Edition kFree{
    .difficulties = 2, .wallet = {1500, 15}, .dailyReward = {200, 2}, .offer = {6, 5, 5, 6, 8, 5}};
constexpr Edition kPlus{
    .difficulties = 4, .wallet = {4500, 45}, .dailyReward = {400, 4}, .offer = {13, 8, 10, 11, 16, 8}};

// z is the drawing layer of a worn part. Character goes through layers 1 to 7 in rising order, so
// a higher z covers a lower one, and a part outside that range would not be drawn.
constexpr PartRecord coins(int cost, int z = 1) {
    return {.costtype = Currency::coin, .cost = cost, .z = z};
}

constexpr PartRecord gems(int cost, int z = 1) {
    return {.costtype = Currency::gem, .cost = cost, .z = z};
}

// Works on a copy and keeps the price, as with the shoes at 550 coins that are unlocked all the
// same.
constexpr PartRecord owned(PartRecord item) {
    item.unlock = true;
    return item;
}

// Prices in coins are multiples of 50, so that the wallet's display, which falls by tens, lands on them.
PartLists catalogue() {
    return {{
        // Headwear.
        {owned(coins(0, 5)), coins(300, 5), coins(450, 5), coins(650, 5), coins(550, 5), gems(8, 5),
         coins(850, 5), coins(700, 5), coins(1200, 5), gems(18, 5), coins(750, 5), coins(900, 5),
         coins(1350, 5)},
        // Arms.
        {owned(coins(0, 6)), coins(500, 6), coins(650, 6), coins(800, 6), coins(850, 6), coins(700, 4),
         gems(9, 6), gems(15, 6)},
        // Bodies.
        {owned(coins(0, 3)), coins(650, 3), coins(1050, 3), coins(1350, 3), coins(900, 3), coins(1650, 3),
         gems(19, 3), gems(22, 3), gems(26, 3), coins(1850, 3)},
        // Tails behind the body, and shoes in front of it.
        {owned(coins(0, 2)), coins(450, 4), coins(350, 2), gems(7, 2), coins(600, 2), coins(750, 4),
         owned(coins(550, 4)), coins(1200, 2), gems(8, 2), gems(12, 4)},
        // Wings in front of the body, and packs behind it.
        {owned(coins(0, 5)), coins(650, 1), coins(750, 1), gems(14, 1), gems(10, 1), coins(950, 5),
         coins(900, 5), coins(850, 1), gems(22, 1), coins(1850, 1), coins(1450, 1), gems(18, 1),
         coins(1150, 1), gems(16, 5), coins(2150, 5), coins(1750, 5)},
        // Worlds.
        {owned(coins(0)), coins(1050), coins(1650), coins(2800), gems(34), gems(26), coins(3200),
         coins(2050)},
    }};
}

// A cut of 1 makes Backdrop take the frame from the world's low strips and a cut of 2 from the
// tall ones; it skips an entry whose cut is 0.
constexpr BgLayer low(int frame, float height, float factor) {
    return {.cut = 1, .frame = frame, .height = height, .factor = factor};
}

constexpr BgLayer tall(int frame, float height, float factor) {
    return {.cut = 2, .frame = frame, .height = height, .factor = factor};
}

constexpr BgLayer inFront(BgLayer row) {
    row.inFront = true;
    return row;
}

// Backdrop sets a pinned row at a fixed distance below the top of the screen and ignores its
// height.
constexpr BgLayer pinned(BgLayer row) {
    row.pinned = true;
    return row;
}

// Backdrop reads world n at index n - 1, both in this list and in FlapWorld::all, so world 3 is
// kCave, and a change of order has to be made in both.
std::vector<BgRecord> worlds() {
    constexpr BgLayer kGround = inFront(tall(4, 0, 1));
    constexpr BgLayer kNear = low(6, 3, 0.4f);
    constexpr BgLayer kFar = tall(2, 4, 0.2f);

    constexpr BgRecord kJungle{{kGround, kNear, kFar, tall(1, 5, 0.1f)}, 64};
    constexpr BgRecord kBeach{{kGround, kNear, kFar, tall(1, 9, 0.1f)}, 64};
    constexpr BgRecord kCave{{kGround, kNear, tall(2, 5, 0.2f), pinned(inFront(low(1, 7, 1)))}, 64};
    constexpr BgRecord kSnow{{kGround, kNear, kFar, tall(1, 8, 0.1f)}, 64};
    constexpr BgRecord kCity{{kGround, tall(3, 2.5f, 0.4f), tall(2, 1.5f, 0.2f), tall(1, 11, 0.1f)}, 18};
    constexpr BgRecord kDesert{{kGround, low(6, 2.8f, 0.4f), tall(2, 3.8f, 0.2f), tall(1, 4, 0.1f)}, 58};
    constexpr BgRecord kSea{
        {kGround, low(2, 1.6f, 0.4f), tall(3, 2.5f, 0.2f), pinned(low(1, 0, 0.2f)), pinned(tall(2, 0, 0.1f))},
        18};
    // With a factor of 1.2 the front strip passes faster than the ground, whose factor is 1. As
    // the last entry it is added before the ground, which covers it where they overlap.
    constexpr BgRecord kSpace{
        {kGround, low(2, 1.6f, 0.4f), tall(3, 2, 0.2f), tall(2, 2, 0.1f), inFront(low(1, 7, 1.2f))}, 18};

    // The last four are spares that the shop does not list.
    return {kJungle, kBeach, kCave, kSnow, kCity, kDesert, kSea, kSpace, kJungle, kJungle, kJungle, kJungle};
}

std::vector<std::string> rivals() {
    return {"Zorbi", "Captain Coco", "Mango",  "Sky Kiki", "Bongo",  "Papaya", "Ace Gibbs",
            "Lulu",  "Tamarin Tom",  "Pepper", "Nutmeg",   "Juju",   "Pip",    "Marmo",
            "Fig",   "Wobbles",      "Guava",  "Dizzy",    "Tumble", "Plop"};
}

SoundTable loadSounds(Audio& audio) {
    SoundTable sounds;
    // A new name in Sfx needs an entry here as well, since this list decides what is loaded.
    sounds.load(audio, "_audZG/sfx_",
                {Sfx::click, Sfx::bgmtest, Sfx::countdown, Sfx::applause, Sfx::jump, Sfx::hit, Sfx::fall,
                 Sfx::score, Sfx::dice, Sfx::cash, Sfx::coin, Sfx::gem, Sfx::flippage1, Sfx::flippage2,
                 Sfx::flippageL, Sfx::notice});
    return sounds;
}

}  // namespace

GameDataModule flapData(Audio& audio, const BuildSwitches& switches) {
    const Edition& edition = isPlus(switches) ? kPlus : kFree;
    PartLists items = catalogue();
    items[kWorldSlot].resize(edition.offer[kWorldSlot]);
    return {
        .taud = loadSounds(audio),
        .tldbnm = rivals(),
        .tldbscr = {{"ZG", {steppedScores(105, -5)}}},
        .difcs = edition.difficulties,
        .bg = worlds(),
        .cprts = std::move(items),
        .cprtslmt = edition.offer,
        .coins = edition.wallet.coins,
        .gems = edition.wallet.gems,
        .rwd_rate = {Currency::gem, 15},
        .rwd_daily = edition.dailyReward,
    };
}

}  // namespace tufflo::flap
