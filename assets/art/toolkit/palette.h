/*
 * Compile-time colours, so a drawing uses them without any setup, and including them in many files
 * causes no clash at link time. Single colours come first, because kWool and kSilver are built
 * from kWhite. The Tones after them hold two or three colours for one material or hue.
 */
#pragma once

#include "art/toolkit/color.h"

// The colours that all the games share. A colour that belongs to one subject is named in that subject's file.

namespace tufflo::art::palette {

constexpr Color kPlum = rgb(0x3a2440);  ///< Every outline.
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);
constexpr Color kCream = rgb(0xfff1d0);
constexpr Color kBlush = rgb(0xff8fa3);
constexpr Color kMouth = rgb(0x8c2340);
constexpr Color kMeadow = rgb(0x8fd455);
constexpr Color kSky = rgb(0x8fdcff);
constexpr Color kGroundShadow = rgb(0x1d3a1a).faded(0.28);

// Where a group gives only two colours, as kSkin does, the third is left to Tones itself.
constexpr Tones kWool{kWhite, rgb(0xd9d3ea), kWhite};
constexpr Tones kSkin{rgb(0xffdfc2), rgb(0xffc9a8)};
constexpr Tones kWood{rgb(0xc4854a), rgb(0x9a6035), rgb(0xe0aa6c)};
constexpr Tones kBamboo{rgb(0xc5d45a), rgb(0x8ba83c), rgb(0xe9f09a)};
constexpr Tones kLeaf{rgb(0x3fa34d), rgb(0x2a7d46), rgb(0x6cc75a)};
constexpr Tones kSand{rgb(0xf0d596), rgb(0xd9b77c)};
constexpr Tones kStone{rgb(0x8d93b0), rgb(0x666b8c)};
constexpr Tones kSilver{rgb(0xdfe4f3), rgb(0xa9b0cf), kWhite};
constexpr Tones kGold{rgb(0xffd23f), rgb(0xf2a42c), rgb(0xfff0a0)};

constexpr Tones kRed{rgb(0xff5d5d), rgb(0xc93a4b)};
constexpr Tones kOrange{rgb(0xffb13d), rgb(0xd97b25)};
constexpr Tones kYellow{rgb(0xffe066), rgb(0xf2b134)};
constexpr Tones kGreen{rgb(0x5fd04f), rgb(0x2f9440)};
constexpr Tones kTeal{rgb(0x3fd0bd), rgb(0x23958f)};
constexpr Tones kBlue{rgb(0x4fb8f0), rgb(0x2f7fc4)};
constexpr Tones kViolet{rgb(0xb48cf2), rgb(0x7d5bc7)};
constexpr Tones kPink{rgb(0xff9ec7), rgb(0xe0659f)};

}  // namespace tufflo::art::palette
