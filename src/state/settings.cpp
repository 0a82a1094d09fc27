/*
 * Builds the game's settings once from the build switches, the platform and the family's data. The
 * constructor's initialisers set the basic values, and the helpers then derive the rest, some of
 * them reading what the initialisers have set. The flap game's extra values come last and are
 * skipped for other families, whose fields keep their defaults.
 */
#include "state/settings.h"

#include <array>

#include "state/store_links.h"

namespace tufflo {
namespace {

struct Fonts {
    Platform platform;
    std::string_view interface;
    std::string_view score;
};

constexpr std::array kFonts{
    Fonts{Platform::iPhone, "Cooper Black", "Pusab"},
    Fonts{Platform::mac, "CooperBlackStd", "Pusab"},
    Fonts{Platform::android, "fnt_CooperBlack", "fnt_Pusab"},
    Fonts{Platform::windows, "Cooper Black", "Pusab"},
};

constexpr float kFlapPauseButtonOffset = 64;
// Paid editions get 0 in its place.
constexpr double kMenuPromotionChance = 0.85;

// Reads appname, so it has to run after the initialisers. The name on the wall post therefore
// includes the edition, as in "Zorbi Glido PLUS".
void setSharing(Settings& settings, const BuildSwitches& switches) {
    const Configuration& configuration = switches.configuration;
    const GameListing listing = switches.listing();
    settings.shrmsg = shareTexts(switches);
    settings.fbid = listing.facebookId;
    settings.fbrqmsg = switches.Social_FacebookRequestMessage();
    // The same two families have a request message; for the others fbpw is left as it was.
    if (switches.family() == kClimbFamily || switches.family() == kFlapFamily) {
        settings.fbpw = {.picture = listing.wallPicture,
                         .description = listing.wallDescription,
                         .link = configuration.shortLink,
                         .name = settings.appname,
                         .caption = listing.wallCaption};
    }
    settings.ttkey = configuration.twitterKey;
    settings.ttsct = configuration.twitterSecret;
    settings.ttcburl = configuration.twitterCallback;
}

// A game without a listing gets empty video links, because the lookup returns an empty record
// instead of failing.
void setLinks(Settings& settings, const BuildSwitches& switches) {
    const Configuration& configuration = switches.configuration;
    settings.lnk_plus = paidEditionLinks(switches, settings.devplf);
    settings.lnk_hp = configuration.homePage;
    settings.lnk_fb = configuration.facebookPage;
    settings.lnk_tt = configuration.twitterPage;
    settings.lnk_wb = configuration.weiboPage;
    settings.lnk_sbg = configuration.supportPage;
    settings.lnk_sgt = configuration.suggestionsPage;
    settings.lnk_vid = settings.lnk_trl = switches.listing().video;
}

// The prefix is the family code and not the mode code, so "TRsc" takes its pictures from
// "_imgTFLPrk/" and "_imgThemeTFL/" and its interface sheet is "TFLPrkshUI". All the park games
// thus share one set of assets.
void setAssets(Settings& settings, const std::string& prefix) {
    settings.pthim = "_img" + prefix + "/";
    settings.pthit = "_imgTheme" + settings.uitheme + "/";
    settings.thmsh = "thmsh" + settings.uitheme;
    settings.shui = prefix + "shUI";
    settings.shwd = prefix + "shWD";
    settings.shgp = prefix + "shGP";
    // A platform without a row in the table leaves both font names untouched.
    if (const auto* fonts = std::ranges::find(kFonts, settings.devplf, &Fonts::platform);
        fonts != kFonts.end()) {
        settings.fntsys = fonts->interface;
        settings.fntgp = fonts->score;
    }
}

// Scene names are built from the family code too: "TRsc" starts from "_cls.TFLPrk_menu". A new
// family needs scenes that follow this pattern.
void setScenes(Settings& settings, const BuildSwitches& switches) {
    const std::string stem = "_cls." + switches.APP_MASTER();
    settings.scnmnu = stem + "_menu";
    settings.scngp = stem + "_gp";
    settings.scngov = stem + "_govr";
    settings.scnldb = switches.isOn(DEBUG_SandBox_Particle) ? "_cls.sb_particle" : stem + "_ldb";
    // Both names lead to the same shop scene.
    settings.scnstt = settings.scnshp = stem + "_shop";
    settings.scnprp = stem + "_prep";
}

void setBoards(Settings& settings, const BuildSwitches& switches, const GameDataModule& data) {
    settings.usr_dnm = data.usrdnm;
    settings.ldb_nm = data.tldbnm;
    // Default boards are filed by family code. A family without any keeps ldb_scr as it was, which
    // does no harm while its board count is 0, since initLocalLeaderboard then has nothing to
    // fill. A count above the number of score lists would make that function throw.
    if (const auto own = data.tldbscr.find(switches.family().code); own != data.tldbscr.end()) {
        settings.ldb_scr = own->second;
    }
    settings.ldb_lldbs = switches.localBoards();
    settings.gpmodID = data.tmodeID;
}

void setFlapGame(Settings& settings, const GameDataModule& data) {
    settings.uipasoy = kFlapPauseButtonOffset;
    settings.gpphyON = true;
    settings.gpdfc = 1;
    settings.gpdfcs = data.difcs;
    settings.databg = data.bg;
    settings.datacprtlmt = data.cprtslmt;
    settings.rwd_rate = data.rwd_rate;
    settings.rwd_daily = data.rwd_daily;
}

}  // namespace

// Members are initialised in the order of their declaration, whatever the order here, so taud has
// to be declared before the two sounds that are looked up in it.
Settings::Settings(const BuildSwitches& switches, Platform platform, Environment environment,
                   const GameDataModule& data)
    : Promotions(switches, platform),
      appname(switches.displayName()),
      devenv(environment),
      devplf(platform),
      version(switches.family().version),
      orient(switches.GAME_ORIENTATION()),
      uitheme(switches.family().theme),
      taud(data.taud),
      sfxClick(taud[CommonSound::click]),
      sfxBGMTest(taud[CommonSound::bgmtest]),
      rshwadm(switches.isPaid() ? 0 : kMenuPromotionChance),
      pmurl(switches.configuration.shortLink) {
    setSharing(*this, switches);
    setLinks(*this, switches);
    setAssets(*this, switches.APP_MASTER());
    setScenes(*this, switches);
    setBoards(*this, switches, data);
    if (switches.family() == kFlapFamily) setFlapGame(*this, data);
}

}  // namespace tufflo
