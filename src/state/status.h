#pragma once

#include <map>
#include <optional>

#include "engine/time/date.h"
#include "state/economy.h"

namespace tufflo {

/// The counters, choices and progress that last from launch to launch, with the values of a first run.
struct Status {
    int fbpublish = 0;            ///< 1 once the install has been reported to Facebook
    std::optional<int> ratedone;  ///< 1 once the reward for rating the app was paid
    bool musicOFF = false;
    bool sfxOFF = false;
    float volbgm = 0.75F;  ///< volume of the music, from 0 to 1
    float volsfx = 0.75F;  ///< volume of the effects
    Date d_install;
    Date d_lastdrwd;  ///< of the last daily reward
    std::optional<Date> d_lastexit;
    int r_ttldrwd = 0;           ///< daily rewards taken
    int r_ttlplay = 0;           ///< games played
    int r_ttlfrd = 0;            ///< friends on the last Facebook score list
    int r_ttlshr = 0;            ///< scores shared
    std::map<int, double> hscr;  ///< the park's best scores, by board number

    // The climb game's.
    int cur_chr = 1;       ///< the chosen character
    int cur_tileO = 1;     ///< the style of the tiles to tap
    int cur_tileX = 1;     ///< the style of the tiles to avoid
    double hscr_cls = 10;  ///< best Classic time, in seconds
    double hscr_acd = 0;   ///< best Arcade score
    double hscr_zen = 0;   ///< best Zen score
    double hscr_rly = 0;   ///< best Relay score

    // The flap game's. Outfit, items and wallet start as its data module has them, and live nowhere else.
    int cur_wld = 1;        ///< the current world
    Outfit cur_chrset{};    ///< what is worn
    PartLists cur_cprtset;  ///< the shop's items; only what is owned is read back
    int cur_diffc = 1;      ///< the difficulty
    Money cur_currency;     ///< the wallet, which may be overdrawn
    int r_hiscore = 0;
    int r_ttlscr = 0;        ///< the sum of all scores
    int r_ttlearncoins = 0;  ///< coins ever earned
    int r_ttlearngems = 0;   ///< gems ever earned

    bool operator==(const Status&) const = default;
};

}  // namespace tufflo
