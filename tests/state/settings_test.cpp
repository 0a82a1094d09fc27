/*
 * Checks what a build derives from its switches: names, store listings, scene names, share texts,
 * promotions and links to paid editions. Most tests are tables that pair switches and a platform
 * with the expected values. Where links or texts are compared, withPlainLinks first swaps the real
 * addresses for short words, so that an expectation such as "apple:ZG" shows both the chosen store
 * and the chosen listing. settingsOf supplies the sample data module that Settings cannot do
 * without.
 */
#include <gmock/gmock.h>

#include "state/sample_data.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the records, so comparing the result checks their order too.
std::vector<int> iconNumbers(const std::vector<PromoRecord>& records) {
    std::vector<int> numbers;
    numbers.reserve(records.size());
    for (const PromoRecord& record : records) numbers.push_back(record.number);
    return numbers;
}

/// Links that are short enough to read in an expectation.
BuildSwitches withPlainLinks(BuildSwitches switches) {
    // The switches came in by value, so this edits the function's own copy and not the caller's.
    Configuration& configuration = switches.configuration;
    configuration.appStorePage = "apple:";
    configuration.googlePlayPage = "google:";
    configuration.amazonPage = "amazon:";
    configuration.homePage = "home";
    configuration.shortLink = "short";
    // Both identifiers become the listing's code, so a link ends in the code of the listing it was
    // made from.
    for (auto& [code, listing] : configuration.listings) listing.appStoreId = listing.package = code;
    configuration.listings["ZH"].video = "trailer";
    return switches;
}

TEST(BuildSwitches, ModeAndEditionChooseNameStoreIdentifierAndBoards) {
    // The edition can change the name, the listing and the number of boards: TFLPrk has five
    // boards as edition 0 and seven as 1 or 2. For ZG, edition 1 is listed as ZGP and edition 2
    // under the plain code. Only edition 0 shows ads.
    const struct {
        const char* mode;
        int edition;
        const char* name;
        const char* listing;
        int boards;
    } cases[] = {
        {"TRsc", 0, "Tufflo Rescue", "TRsc", 7},
        {"TRsc", 1, "Tufflo Rescue", "TRsc", 7},
        {"TFLPrk", 0, "Tufflo Park WHITE", "TFLPrk", 5},
        {"TFLPrk", 1, "Tufflo Park PINK", "TFLPrk1", 7},
        {"TFLPrk", 2, "Tufflo Park BLUE", "TFLPrk2", 7},
        {"ZG", 1, "Zorbi Glido PLUS", "ZGP", 1},
        {"ZG", 2, "Zorbi Glido", "ZG", 1},
        {"ZTrk2", 0, "Zorbi Trek 2", "ZTrk2", 0},
    };
    for (const auto& build : cases) {
        const BuildSwitches switches = withPlainLinks({.APP_MODE = build.mode, .APP_PLUS = build.edition});
        EXPECT_EQ(switches.displayName(), build.name);
        EXPECT_EQ(switches.APPID_iOS(), build.listing);
        EXPECT_EQ(switches.localBoards(), build.boards) << build.name;
        EXPECT_EQ(switches.showsAds(), build.edition == 0) << build.name;
    }
}

TEST(BuildSwitches, AnUnknownModeCodeIsAFault) {
    // The fault comes while the settings are made, so an unknown mode never gets as far as a
    // scene.
    EXPECT_THROW(settingsOf({.APP_MODE = "TZom"}), Fault);
}

TEST(BuildSwitches, ADebugSwitchNeedsTheMasterSwitch) {
    // Neither half is enough: first the particle switch without DEBUG_ON, then DEBUG_ON with a
    // different switch, both leave the family's own scene in place. Only the two together replace
    // it.
    EXPECT_EQ(settingsOf({.debug = {DEBUG_SandBox_Particle}}).scnldb, "_cls.TFLPrk_ldb");
    EXPECT_EQ(settingsOf({.DEBUG_ON = true, .debug = {DEBUG_ShowFPS}}).scnldb, "_cls.TFLPrk_ldb");
    EXPECT_EQ(settingsOf({.DEBUG_ON = true, .debug = {DEBUG_SandBox_Particle}}).scnldb, "_cls.sb_particle");
}

TEST(Settings, AParkModeTakesItsFamilysNames) {
    const Settings settings = settingsOf({}, Platform::mac);

    EXPECT_EQ(settings.scnmnu, "_cls.TFLPrk_menu");
    // The folder and the file name are compared joined, so the test does not fix which of them
    // holds the separator.
    EXPECT_EQ(settings.pthim + settings.shgp, "_imgTFLPrk/TFLPrkshGP");
    EXPECT_EQ(settings.pthit + settings.thmsh, "_imgThemeTFL/thmshTFL");
    EXPECT_EQ(settings.orient, Orientation::landscape);
    EXPECT_EQ(settings.fntsys, "CooperBlackStd");
    EXPECT_EQ(settings.fbid, "");
    EXPECT_FALSE(settings.gpphyON);
}

TEST(Settings, ShareTextsNameTheGameAndEndInTheShortLink) {
    // SCORE must still stand in these texts, since the number is put in only when a result is
    // shared. The key is a game mode and not always the build's own code: one TFLPrk build holds
    // texts for TSpr and TBlt alike.
    const struct {
        BuildSwitches build;
        const char* key;
        const char* text;
    } cases[] = {
        {{},
         "TRsc",
         "\"Tufflo Rescue\"! I got SCORE pts via saving Nubbin-Sheeps! Try save more Nubbin-Sheeps than me! "
         "short"},
        {{.APP_MODE = "TFLPrk"},
         "TSpr",
         "\"Tufflo Sprint\"! I toped SCORE tiles in Tufflo Sprint mode! Try faster than me! short"},
        {{.APP_MODE = "TFLPrk"},
         "TBlt",
         "\"Tufflo Bolt\"! I got SCORE tiles in Tufflo Bolt mode! Try beat me! short"},
        {{.APP_MODE = "ZFlk"},
         "Zen",
         "\"Zorbi Flicko\"! I climbed SCORE tiles in Zen Mode! Try beat me! short"},
        {{.APP_MODE = "ZG", .APP_PLUS = 1},
         "ZG",
         "\"Zorbi Glido PLUS\"! I got SCORE! can you do better? short"},
    };
    for (const auto& [build, key, text] : cases)
        EXPECT_EQ(settingsOf(withPlainLinks(build)).shrmsg.at(key), text);
    // A mode may have no share text at all, so code that looks one up must be ready for an empty
    // map.
    EXPECT_THAT(settingsOf({.APP_MODE = "ZTrk2"}).shrmsg, IsEmpty());
}

TEST(Settings, TheClimbAndFlapGamesAskFriendsInTheNameOfTheGame) {
    EXPECT_EQ(settingsOf({.APP_MODE = "ZScl"}).fbrqmsg, "\"Zorbi Scalo\"! fetch it and challenge me!");
    EXPECT_EQ(settingsOf({.APP_MODE = "ZG", .APP_PLUS = 1}).fbrqmsg,
              "\"Zorbi Glido PLUS\"! fetch it and challenge me!");
    EXPECT_EQ(settingsOf({}).fbrqmsg, "");
}

TEST(Promotions, ABuildPromotesEveryGameButItsOwn) {
    // A game with a number of its own is left out of its list: TRsc lacks 5 and ZG lacks 2. TSpr
    // and ZTrk2 drop none and show all eight, while TFLPrk offers just the first three. The second
    // icons are those of 2, 5 and 8 that remain after the same choice, so TRsc has 2 and 8.
    const struct {
        const char* mode;
        std::vector<int> art;
        std::vector<int> secondIcon;
        int firstRow;
    } cases[] = {
        {"TRsc", {1, 2, 3, 4, 6, 7, 8}, {2, 8}, 5},
        {"ZG", {1, 3, 4, 5, 6, 7, 8}, {5, 8}, 2},
        {"TChs", {1, 2, 3, 4, 5, 6, 8}, {2, 5, 8}, 7},
        {"TJog", {1, 2, 3, 4, 5, 6, 7}, {2, 5}, 4},
        {"TSpr", {1, 2, 3, 4, 5, 6, 7, 8}, {2, 5, 8}, 4},
        {"ZTrk2", {1, 2, 3, 4, 5, 6, 7, 8}, {2, 5, 8}, 2},
        {"TFLPrk", {1, 2, 3}, {2}, 2},
    };
    for (const auto& build : cases) {
        SCOPED_TRACE(build.mode);
        const Promotions promotions({.APP_MODE = build.mode}, Platform::iPhone);
        EXPECT_EQ(promotions.ads_avlb, build.art);
        EXPECT_EQ(iconNumbers(promotions.lnk_tadL), build.art);
        EXPECT_EQ(iconNumbers(promotions.tlnk_gif2), build.secondIcon);
        EXPECT_EQ(promotions.ads_pmtapp, build.firstRow);
    }
}

TEST(Promotions, LinksLeadToThePlatformsStore) {
    // Android leads to Google Play unless the build is made for Amazon, and the listing can differ
    // as well: the flap game is ZG1 on the one and ZG on the other. A platform without a store
    // gets the home page.
    const struct {
        Platform platform;
        bool amazon;
        const char* flap;
        const char* climb;
    } cases[] = {
        {Platform::iPhone, false, "apple:ZG", "apple:ZScl"},
        {Platform::android, false, "google:ZG1", "google:ZScl"},
        {Platform::android, true, "amazon:ZG", "amazon:ZScl"},
        {Platform::gnuLinux, false, "home", "home"},
    };
    for (const auto& store : cases) {
        // The Promotions object lasts only for this statement, so its rows are copied out.
        const auto rows = Promotions(withPlainLinks({.Build_Amazon = store.amazon}), store.platform).lnk_tadL;
        // The first row is the same on each platform here: it shows the trailer and leads to the
        // Apple store.
        EXPECT_EQ(rows[0], (PromoRecord{1, 1, "trailer", "apple:ZH"}));
        EXPECT_EQ(rows[1], (PromoRecord{1, 2, store.flap, store.flap}));
        EXPECT_EQ(rows[2].link, store.climb);
    }
}

TEST(Settings, PaidEditionsAreLinkedOnlyWhereThereIsAStore) {
    // Takes the switches by value, so each line below can pass a braced build and a platform.
    const auto links = [](BuildSwitches switches, Platform platform) {
        return settingsOf(withPlainLinks(std::move(switches)), platform).lnk_plus;
    };
    using enum Platform;
    EXPECT_THAT(links({}, iPhone), ElementsAre("apple:TFLPrk2", "apple:TFLPrk"));
    EXPECT_THAT(links({.APP_MODE = "TFLPrk"}, iPhone), ElementsAre("apple:TFLPrk2", "apple:TFLPrk1"));
    EXPECT_THAT(links({.Build_Amazon = true}, iPhone), ElementsAre("apple:TFLPrk2", "apple:TFLPrk2"));
    EXPECT_THAT(links({}, android), ElementsAre("google:TFLPrk", "google:TFLPrk"));
    // The number of links varies: two for the park builds, one for ZG, and none for ZScl or
    // without a store. Code that shows them has to go by the size of the list.
    EXPECT_THAT(links({.APP_MODE = "ZG"}, android), ElementsAre("google:ZGP1"));
    EXPECT_THAT(links({.APP_MODE = "ZScl"}, iPhone), IsEmpty());
    EXPECT_THAT(links({}, gnuLinux), IsEmpty());
}

TEST(Settings, ADataModuleWithoutTheKitsSoundsIsAFault) {
    // An empty data module holds no sounds, whereas sampleData loads the click and the bgmtest
    // sound, with which the other tests can build their settings.
    EXPECT_THROW(Settings({}, Platform::iPhone, Environment::device, {}), Fault);
}

}  // namespace
}  // namespace tufflo::test
