#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/device/platform.h"
#include "engine/display/text.h"
#include "state/build_switches.h"
#include "state/game_data_module.h"
#include "state/promotions.h"
#include "state/share_texts.h"

namespace tufflo {

enum class BannerPosition { top, bottom };
enum class BoardKind { local, online };
enum class ControllerDirection { up, down, left, right };
enum class Music { none, menu, trans, gp };
enum class OverlayMode { menu, game };
enum class ResumeType { countdown, atOnce };
enum class StageAnchor { left, center, right, top, bottom };

/// What a Facebook wall post shows beside the player's message.
struct WallPost {
    std::string message;
    std::string picture;
    std::string description;
    std::string link;
    std::string name;
    std::string caption;
};

/// What every part of the app shares: the build's configuration, and the state that outlives a scene. A link
/// or identifier that the build does not have is empty. The flap game's wallet, outfit and owned parts are
/// not here but in the status store.
struct Settings : Promotions {
    Settings(const BuildSwitches& switches, Platform platform, Environment environment,
             const GameDataModule& data);

    // Identity and platform.
    std::string appname;
    Environment devenv;
    Platform devplf;
    std::string version;
    Orientation orient;
    std::string uitheme;  ///< "TFL" or "ZRB"
    float uipasox = 0;    ///< offset of the pause button
    float uipasoy = 0;

    bool PLATFORM_IOS() const { return devplf == Platform::iPhone; }
    /// Every platform but iOS counts as Android.
    bool PLATFORM_ANDROID() const { return !PLATFORM_IOS(); }

    // Sharing.
    ShareTexts shrmsg;
    std::string fbid;                          ///< Facebook application identifier
    WallPost fbpw{.message = "Test Message"};  ///< template of a Facebook wall post
    std::string fbrqmsg;                       ///< text of a Facebook app request
    std::string ttkey;                         ///< Twitter consumer key
    std::string ttsct;                         ///< Twitter consumer secret
    std::string ttcburl;                       ///< Twitter callback address

    // Advertising.
    double rshwadi = 1;                              ///< chance that a pause shows the promotion panel
    bool ads_rldbn = false;                          ///< our own banner is up and will be replaced
    int ads_cdrldbn = 360;                           ///< frames that it stays
    int ads_cntrldbn = 0;                            ///< frames that it has left
    BannerPosition ads_posbn = BannerPosition::top;  ///< where it is
    bool ads_rldbnON = true;                         ///< our own banners are replaced at all
    bool adpsready = false;                          ///< the next pause may show a full-screen ad

    // Links.
    std::vector<std::string> lnk_plus;  ///< store pages of the paid editions
    std::string lnk_hp;                 ///< home page
    std::string lnk_fb;                 ///< Facebook
    std::string lnk_tt;                 ///< Twitter
    std::string lnk_wb;                 ///< Sina Weibo
    std::string lnk_sbg;                ///< support
    std::string lnk_sgt;                ///< suggestions
    std::string lnk_vid;                ///< the game's video
    std::string lnk_trl;                ///< its trailer

    // Pictures, fonts and sounds.
    std::string pthim;                  ///< the family's image folder
    std::string pthic = "_imgCommon/";  ///< the common image folder
    std::string pthit;                  ///< the theme's image folder
    std::string cmmsh = "cmmsh";        ///< the common sheet
    std::string thmsh;                  ///< the theme's sheet
    std::string shui;                   ///< the family's interface sheet
    std::string shwd;                   ///< its world sheet
    std::string shgp;                   ///< its gameplay sheet
    std::string fntsys;                 ///< the interface font; empty for the platform's default
    std::string fntgp;                  ///< the score font
    Emboss sc_embtxs_black{kBlack, kBlack};
    Emboss sc_embtxs_white{kWhite, kWhite};
    SoundTable taud;                 ///< the family's sounds
    Sound sfxClick;                  ///< of every button
    Sound sfxBGMTest;                ///< of the music slider
    Music bgmplaying = Music::none;  ///< what is on the music channel

    // Worlds and the flap game's economy.
    std::vector<BgRecord> databg;  ///< the worlds
    PerSlot<int> datacprtlmt{};    ///< how many items of each slot this edition sells
    int bgwld = 1;                 ///< the current world
    Reward rwd_rate;               ///< for rating the app
    Money rwd_daily;
    bool showrate = false;                                 ///< the menu is to offer the rating reward
    std::array<int, kPartSlots> ZGcpsf{1, 71, 1, 41, 33};  ///< the first frame of each part slot

    // The player and the local boards.
    std::string usr_dnm;                              ///< the default player name
    std::string usr_name;                             ///< the player's name
    std::vector<std::string> ldb_nm;                  ///< the names on the default boards
    std::vector<DefaultScores> ldb_scr;               ///< their scores, board by board
    int ldb_lldbs = 0;                                ///< how many local boards there are
    BoardKind ldb_menutype = BoardKind::online;       ///< which boards the leaderboard scene shows
    std::map<std::string, int, std::less<>> gpmodID;  ///< the park's board numbers by mode code

    // The names of the scenes.
    std::string scnmnu;   ///< the menu
    std::string scngp;    ///< gameplay
    std::string scngov;   ///< the results
    std::string scnldb;   ///< the leaderboard
    std::string scnstt;   ///< where a flap game starts, which is its shop
    std::string scnshp;   ///< the shop
    std::string scnprp;   ///< preparation
    std::string gpscene;  ///< the one that is running

    // The game in play.
    bool gpphyON = false;  ///< a pause stops the physics too
    int gpdfc = 0;         ///< the difficulty
    int gpdfcs = 0;        ///< how many difficulties there are
    bool gpildb = false;   ///< friends' scores are shown during play
    OverlayMode uimode = OverlayMode::menu;
    ResumeType rsmtype = ResumeType::countdown;
    std::string tutmode;                             ///< the mode's name in the tutorial
    std::string tuttext;                             ///< its rules
    std::string tutdtl;                              ///< its tip
    std::string txtpas;                              ///< the overlay's level text
    int clv = 0;                                     ///< the current level
    std::optional<ControllerDirection> ctrl_single;  ///< last pressed on the on-screen controller
    Handle<Node> rmo;                                ///< what the overlay's left and right buttons push
    StageAnchor stgax = StageAnchor::center;         ///< where the stage stays when the device is turned
    StageAnchor stgay = StageAnchor::top;
    std::string mapPath;  ///< the folder of the maps
    std::string mapNext;  ///< the file of the map to load

    // The pause protocol.
    bool playing = false;   ///< a game is running
    bool pausing = false;   ///< it is frozen
    bool resuming = false;  ///< raised once when it thaws; the game clears it
    // Requests for a panel, which the overlay serves and clears.
    bool doShowPause = false;
    bool doShowClear = false;
    bool doShowFail = false;

    // The overlay.
    bool lvdone = false;   ///< the level is over, so there is no pause button
    bool mscmute = false;  ///< music is muted
    bool sfxmute = false;  ///< effects are muted
    bool adsshow = false;  ///< the promotion panel is up
    bool hlpshow = false;  ///< the help panel is up
    bool stnshow = false;  ///< the settings panel is up
    bool crdshow = false;  ///< the credits panel is up
    bool ingmtut = false;  ///< the tutorial layer is up

    // Set aside for features that no game has yet.
    double rshwadm = 0;  ///< chance that a menu shows a promotion
    std::string pmurl;   ///< the short link
    int ads_offtime = 24000;
    int rwd_invt = 0;  ///< reward for an invitation
    int rwd_pfb = 0;   ///< for a Facebook post
    int rwd_ptt = 0;   ///< for a tweet
    bool gmstart = false;
};

}  // namespace tufflo
