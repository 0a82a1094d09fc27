/*
 * Feeds arbitrary bytes to the stores, the map reader and the handlers of network answers, and
 * checks the state that a game would go on with. The readers of files write the bytes into a
 * scratch folder and open them with the real store; those of answers have a recording device reply
 * with them, and most then run the rig for a moment. A broken expectation throws Unusable. The
 * editions, the folder, the rig and a device live in function statics, so whatever a reader leaves
 * behind meets the next call.
 */
#include "readers/readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "app/families.h"
#include "engine/core/fault.h"
#include "engine/storage/files.h"
#include "engine/tilemap/map_file.h"
#include "services/ads/play_haven_events.h"
#include "services/services_rig.h"
#include "services/social/facebook_board.h"
#include "services/social/oauth.h"
#include "state/player_records.h"
#include "state/status_store.h"
#include "support/scratch_folder.h"

namespace tufflo::test {
namespace {

// Takes the stores' messages and drops them, as bytes that make no sense may cause one on each
// call.
const Console kQuiet([](std::string_view) {});

void expect(bool holds, std::string_view what) {
    if (!holds) throw Unusable(std::string(what));
}

/// A folder that lasts as long as the process, as a fuzzer calls a reader very many times. It is in memory
/// where it can be, since the stores sync each write.
const std::filesystem::path& scratch() {
    static const ScratchFolder folder(
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
    return folder.path();
}

/// A game of each family's, with its own data.
struct Edition {
    // Members are initialised in the order of their declaration, whatever the order here. The data
    // needs the mode, the switches and the audio, and the settings need the data, so the
    // declarations below must keep that order.
    explicit Edition(std::string code)
        : mode(std::move(code)),
          switches{.APP_MODE = mode},
          data(familyOf(switches).loadData(audio, switches)),
          settings(switches, Platform::gnuLinux, Environment::device, data) {}

    std::string mode;
    BuildSwitches switches;
    AudioOutput silence;
    Audio audio{silence, assetFolder(), kQuiet};
    GameDataModule data;
    Settings settings;
};

// Built on the first call and then kept, so that the game data is not loaded again for each input.
const std::array<Edition, 3>& editions() {
    static const std::array<Edition, 3> editions{Edition("TRsc"), Edition("ZScl"), Edition("ZG")};
    return editions;
}

void readStatus(std::string_view bytes) {
    for (const Edition& edition : editions()) {
        const Family& family = edition.switches.family();
        // Written anew for each edition, because save() below replaces what the previous one read.
        writeFileAtomically(scratch() / "status.json", bytes);
        StatusStore status(scratch(), kQuiet, family, edition.data, {});
        // A volume that is not a number fails too, since both comparisons with it are false.
        for (const float volume : {status.volbgm, status.volsfx}) {
            expect(volume >= 0 && volume <= 1, "a volume is beyond 0 to 1");
        }
        expect(status.cur_wld >= 1 && status.cur_diffc >= 1, "a world or difficulty counts from less than 1");
        expect(status.save(), "the status cannot be saved");
        // A second store reads the folder afresh, so the comparison covers what reached the disk
        // and not what the first store still holds in memory.
        const Status again = StatusStore(scratch(), kQuiet, family, edition.data, {});
        expect(again == status, "the status reads back otherwise than it was saved");
    }
}

void readSaves(std::string_view bytes) {
    for (const Edition& edition : editions()) {
        writeFileAtomically(scratch() / "savedData.json", bytes);
        // A copy, because the editions are const and shared by all calls, while the name that
        // initUserName() settles on is looked up in the settings below.
        Settings settings = edition.settings;
        const std::string_view family = edition.switches.family().code;
        SaveStore store(scratch(), kQuiet);
        initUserName(store, settings, family);
        initLocalLeaderboard(store, settings, family, kQuiet);
        for (int board = 1; board <= settings.ldb_lldbs; ++board) {
            // With this row added the board cannot rightly be empty, whatever the bytes held. The
            // name has a letter beyond ASCII, so that writing it is tried as well.
            updateLocalLeaderboard(store, family, board, {"Zoë", 1}, ScoreOrder::large);
            const Leaderboard rows = localLeaderboard(store, family, board);
            expect(!rows.empty() && rows.size() <= kBoardRows, "a board has no rows or too many");
            expect(std::ranges::all_of(rows, [](const auto& row) { return std::isfinite(row.score); }),
                   "a score is no number");
        }
        // The values are not looked at: what counts is that a saved value of an unfitting type
        // ends in no exception.
        store.getSaveValue<int>(SaveKey::chosenBoard(edition.mode));
        store.getSaveValue<double>(SaveKey::bestScore(edition.mode));
        expect(SaveStore(scratch(), kQuiet).getSaveValue<std::string>(SaveKey::playerName(family)) ==
                   settings.usr_name,
               "the player's name reads back otherwise than it was saved");
    }
}

/// The map beside a tile set of the park's, whose picture is not read.
void readMap(std::string_view bytes) {
    // Runs once in the process. A second copy_file() would throw, since the target is already
    // there.
    static const bool prepared = [] {
        std::filesystem::copy_file(assetFolder() + "/_imgTFLPrk/TFLPrkTiles.tsx", scratch() / "tiles.tsx");
        return true;
    }();
    expect(prepared, "");
    writeFileAtomically(scratch() / "map.tmx", bytes);
    try {
        MapFile map = MapFile::read(scratch(), "map.tmx");
        // Layers, rows and columns are counted from 1 here, so the last of each is included.
        for (int layer = 1; layer <= std::ssize(map.layers); ++layer) {
            for (int row = 1; row <= map.grid.rows; ++row) {
                for (int column = 1; column <= map.grid.columns; ++column) {
                    const Tile tile = map.tileAt({column, row}, layer);
                    const TileSet* set = map.setOf(tile.number());
                    // Number 0 is an empty cell, which needs no set.
                    expect(tile.number() == 0 || set, "a tile belongs to no set");
                    // A set counts its tiles from zero: with a firstNumber of 101, tile 105 is
                    // number 4 of its set. The frame is dropped, as the call is made for the Fault
                    // that it may throw.
                    if (set) set->frameOf(tile.number() - set->firstNumber);
                }
            }
        }
        for (const TileLayer& layer : map.layers) layer.properties.number("speed");
    } catch (const Fault&) {
        // A clear error, which names the file.
    }
}

BuildSwitches twitterSwitches() {
    BuildSwitches switches{.APP_MODE = "ZG"};
    Configuration& configuration = switches.configuration;
    configuration.twitterKey = "key";
    configuration.twitterSecret = "secret";
    configuration.twitterCallback = "https://games.example.com/back";
    return switches;
}

// One rig serves all calls, so the readers that use it take the alerts, remove their boards and
// close the popup before they return.
ServicesRig& servicesRig() {
    static ServicesRig rig(twitterSwitches());
    return rig;
}

/// A server that gives every request the same answer.
std::function<HttpResponse(const HttpRequest&)> answering(std::string_view bytes) {
    // The bytes are copied into the function, as it stays with the device and may be called after
    // the view has ended.
    return [answer = HttpResponse{200, std::string(bytes)}](const HttpRequest&) { return answer; };
}

/// Every answer on the way from the login to the tweet is these bytes, and the browser comes back with them.
void readTwitterAnswer(std::string_view bytes) {
    ServicesRig& rig = servicesRig();
    RecordingDevice& device = rig.device();
    device.internet.server = answering(bytes);
    {
        TwitterClient twitter(rig.kit);
        twitter.tweet("hello");
        rig.runFor(100ms);
        // Without a popup the login got no further, and there is no browser to send back.
        if (device.webPopup) {
            // The browser comes back twice: first with the raw bytes as its query, then with the
            // very token that the bytes hold, if any, so that the answer to the next request is
            // read too.
            device.browseTo(fmt::format("{}?{}", rig.kit.settings.ttcburl, bytes));
            const auto token = Credentials::readToken(bytes);
            device.browseTo(fmt::format("{}?oauth_token={}&oauth_verifier=v", rig.kit.settings.ttcburl,
                                        token ? token->key : ""));
            rig.runFor(500ms);
        }
        expect(!device.activityIndicator, "the activity indicator stays on");
        expect(rig.takeAlerts().size() <= 1, "more than one alert for one tweet");
    }
    device.webPopup.reset();
    // Lets work that is still waiting run out within this call, so that it cannot fail a later
    // input.
    rig.runFor(200ms);
}

/// The Graph's answer to the scores and to the friends.
void readGraphAnswer(std::string_view bytes) {
    ServicesRig& rig = servicesRig();
    FacebookClient& facebook = rig.services.facebook;
    // Any other request gets a 404, so the bytes reach the client through the Facebook library
    // alone.
    rig.device().internet.server = [](const HttpRequest&) { return HttpResponse{404}; };
    for (const FacebookAction action : {FacebookAction::getscore, FacebookAction::getfriends}) {
        Group& board = rig.stage().root().add<Group>();
        facebook.scrv_ldb = board;
        rig.device().facebookLibrary.responses = {HttpResponse{200, std::string(bytes)}};
        facebook.perform(action, {}, FollowUp::genleaderboard);
        rig.runFor(200ms);
        expect(!rig.device().activityIndicator, "the activity indicator stays on");
        // The two lists run side by side, one entry for each score.
        expect(facebook.tabscore.size() == facebook.appdata.size(), "the scores and their numbers differ");
        board.remove();
        rig.takeAlerts();
    }
}

/// A friend's picture, as it is downloaded.
void readPicture(std::string_view bytes) {
    ServicesRig& rig = servicesRig();
    rig.device().internet.server = answering(bytes);
    Group& board = rig.stage().root().add<Group>();
    // One friend with a score of 5. The bytes can only spoil the picture, so the board must have
    // something on it whatever they are.
    formLeaderboard(rig.kit, board, {{{"1", "Ann"}, 5}}, FacebookBoard::score);
    rig.runFor(200ms);
    expect(!board.children().empty(), "the board is empty");
    board.remove();
}

void readPlayHavenData(std::string_view bytes) {
    static RecordingDevice device(scratch(), Platform::iPhone);
    // The same bytes go with each kind of event, as each may take other fields from them. Clearing
    // the alerts keeps the count to one event.
    for (const char* status : {"unlockedReward", "shouldMakePurchase", "dismiss"}) {
        handlePlayHavenEvent({status, std::string(bytes)}, device, kQuiet);
        expect(device.alerts.size() <= 1, "more than one alert for one event");
        device.alerts.clear();
    }
}

// The names are what reader() looks for, and the tests also use them as folder names for the
// cases.
constexpr std::array kReaders{
    Reader{"status", readStatus},           Reader{"saves", readSaves},       Reader{"map", readMap},
    Reader{"twitter", readTwitterAnswer},   Reader{"graph", readGraphAnswer}, Reader{"picture", readPicture},
    Reader{"playhaven", readPlayHavenData},
};

}  // namespace

std::span<const Reader> readers() {
    return kReaders;
}

// The reference stays valid for the whole run, as it points into the constant table.
const Reader& reader(std::string_view name) {
    const auto* found = std::ranges::find(kReaders, name, &Reader::name);
    if (found == kReaders.end()) throw Fault("There is no reader named {}", name);
    return *found;
}

}  // namespace tufflo::test
