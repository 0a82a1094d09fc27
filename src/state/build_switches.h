#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "state/configuration.h"
#include "state/game_modes.h"

namespace tufflo {

/// Each acts only together with `DEBUG_ON`: ask `BuildSwitches::isOn`.
enum DebugSwitch {
    DEBUG_CaptureScreenON,   ///< the key "s" captures the screen
    DEBUG_ResetGGStatus,     ///< start-up deletes the stored status
    DEBUG_ResetFirstRun,     ///< every start is a first run
    DEBUG_DeleteSaveData,    ///< start-up deletes the save file
    DEBUG_BlueBK,            ///< a blue background
    DEBUG_GameNetworkOFF,    ///< no login to the game network
    DEBUG_ShowFPS,           ///< the overlay shows the frame rate
    DEBUG_MemCheck,          ///< a memory report every second
    DEBUG_ClearFail,         ///< buttons that clear and fail the level
    DEBUG_AdsPauseMenu,      ///< every pause shows the promotion panel, as it does anyway
    DEBUG_AdsInernalOnly,    ///< no ads but our own promotions
    DEBUG_ZeroAdsCount,      ///< the ad call counters start at 0
    DEBUG_BGMOFF,            ///< no music in the park
    DEBUG_MAP_DEBUG,         ///< the tile map's debug display
    DEBUG_CameraTourOFF,     ///< the grazing mode starts without its tour of the map
    DEBUG_ShowRate,          ///< the rating is always offered
    DEBUG_ZG_AllPartsON,     ///< every part in the shop is owned
    DEBUG_ZG_EasyLevelON,    ///< the flap game at its easiest
    DEBUG_SandBox_Particle,  ///< the leaderboard button leads to the particle sandbox
};

/// Which game an app is, and in which edition. The defaults are the shipped build; another is written as
/// `{.APP_MODE = "ZG", .APP_PLUS = 1, .DEBUG_ON = true, .debug = {DEBUG_ZG_AllPartsON}}`.
struct BuildSwitches {
    std::string APP_MODE = "TRsc";
    int APP_PLUS = 0;    ///< the edition: 0 is free, 1 and 2 are paid
    bool ADS_ON = true;  ///< counts only in the free edition: ask `showsAds`
    bool ADS_AdmobON = true;
    bool Build_Amazon = false;  ///< Android's store links lead to the Amazon Appstore
    bool DEBUG_ON = false;
    std::vector<DebugSwitch> debug;
    Configuration configuration = builtInConfiguration();

    bool isOn(DebugSwitch which) const { return DEBUG_ON && std::ranges::count(debug, which) > 0; }
    bool isPaid() const { return APP_PLUS > 0; }
    bool showsAds() const { return ADS_ON && !isPaid(); }
    /// Whether this is the build that offers every park mode.
    bool isCollection() const { return APP_MODE == kParkFamily.code; }

    const GameMode& mode() const { return gameMode(APP_MODE); }
    const Family& family() const { return mode().family; }
    std::string APP_MASTER() const { return std::string(family().code); }
    Orientation GAME_ORIENTATION() const { return family().orientation; }

    /// With the name of the edition, where editions have names.
    std::string displayName() const;
    int localBoards() const;

    /// This game's identifiers, `GAID_iOS` and `GAID_Android` among them.
    GameListing listing() const;
    std::string APPID_iOS() const;
    const AdMobUnits& adMobUnits() const;
    /// Empty but for the climb and flap games.
    std::string Social_FacebookRequestMessage() const;
};

/// The switches of the program of that mode code, with the edition and debug switches chosen through CMake.
BuildSwitches configuredSwitches(std::string_view modeCode);

}  // namespace tufflo
