/*
 * Assembles a running game and joins it to the host. The constructor builds engine, kit and
 * services, runs the start-up steps in a fixed order and ends by requesting the first scene; after
 * that, control arrives through listeners for system events, frames and, with one debug switch,
 * keys. The steps share their state through the kit. The test beds receive a callback that
 * rebuilds the settings and parts of the kit in place, so references held elsewhere stay valid.
 */
#include "app/app.h"

#include <fmt/chrono.h>

#include <memory>
#include <utility>

#include "app/families.h"
#include "kit/device_calls.h"
#include "kit/overlay/relay_scene.h"
#include "state/player_records.h"

namespace tufflo {
namespace {

constexpr int kSensorInterval = 10;
constexpr int kBootJingles = 4;

/// Makes an object anew where it lies, so that whatever refers to it now refers to the new one.
template <class T, class... Arguments>
void renew(T& object, Arguments&&... arguments) {
    // The old object is gone before the arguments are used, so none of them may refer into it.
    std::destroy_at(&object);
    std::construct_at(&object, std::forward<Arguments>(arguments)...);
}

}  // namespace

// Members are made in the order app.h declares them: the family data needs the engine's audio, and
// the services need the kit. Among the steps, debug deletions come before the stores are opened,
// and the first scene is requested last, after player data and volumes are set up.
App::App(const Host& host, const BuildSwitches& switches)
    : engine(host),
      kit(engine, switches, familyOf(switches).loadData(engine.audio, switches)),
      services(kit) {
    setUpDevice();
    printStartNotices();
    applyDebugSwitches();
    if (!switches.DEBUG_ON) playBootJingle();
    if (switches.showsAds()) services.ads.init();
    openStores();
    if (switches.DEBUG_ON) printFonts(kit);
    listen();
    kit.overlay.volumes.initVolume();
    enterFirstScene();
}

// The body runs while every member still exists; afterwards they end in reverse order of
// declaration, from the test beds to the engine.
App::~App() {
    // The scenes refer to the kit, the services and the family, all of which end before the engine does.
    engine.stage.root().removeChildren();
    engine.stage.freeRemoved();
}

void App::setUpDevice() {
    const bool mixesAudio = engine.device.platform != Platform::android;
    if (mixesAudio) engine.console.print("mixing audio with that of other apps");
    engine.device.configure({.statusBar = false,
                             .mixWithOtherAudio = mixesAudio,
                             .accelerometerInterval = kSensorInterval,
                             .gyroscopeInterval = kSensorInterval,
                             .idleTimer = false,
                             .multitouch = true});
    engine.audio.reserveChannels(kMusicChannels);
}

void App::printStartNotices() {
    const Date& now = kit.today;
    engine.console.print("promo ads {}", kit.settings.ads_pmtapp.value_or(0));
    engine.console.print("settings loaded");
    engine.console.print("{}/{}/{} {}:{:02}", now.year, now.month, now.day, now.hour, now.minute);
    engine.console.print("{:%c}", fmt::localtime(engine.device.now()));
}

void App::applyDebugSwitches() {
    const BuildSwitches& switches = kit.switches;
    if (switches.isOn(DEBUG_ResetGGStatus)) {
        kit.ggs.erase();
        engine.console.print("status data deleted");
    }
    if (switches.isOn(DEBUG_BlueBK)) engine.stage.background = {0, 0, 1};
    // Only the notice is given here; openStores checks the same switch and does the reset.
    if (switches.isOn(DEBUG_ResetFirstRun)) engine.console.print("reset status data");
    if (switches.isOn(DEBUG_ShowFPS)) kit.meter.initFPS();
    // This must precede readPlayer, which sets up the user name and leaderboard from the same
    // saves.
    if (switches.isOn(DEBUG_DeleteSaveData)) kit.saves.deleteSaveFile();
}

void App::playBootJingle() {
    const std::string name = fmt::format("_aud/sfx_kblvocal{}.mp3", engine.random(kBootJingles));
    engine.audio.play(engine.audio.loadSound(name));
}

void App::openStores() {
    if (kit.ggs.isFirstRun() || kit.switches.isOn(DEBUG_ResetFirstRun)) kit.ggs.startAfresh();
    kit.ggs.save();
    readPlayer();
}

void App::readPlayer() {
    if (kit.switches.family() == kFlapFamily) kit.settings.bgwld = kit.ggs.cur_chrset[kWorldSlot];
    const std::string family = kit.switches.APP_MASTER();
    initUserName(kit.saves, kit.settings, family);
    initLocalLeaderboard(kit.saves, kit.settings, family, engine.console);
}

void App::listen() {
    engine.onSystemEvent.listen(*this, [this](SystemEvent event) { onSystemEvent(event); });
    engine.stage.onFrame.listen(*this, [this] { services.ads.reloadBanner(); });

    if (!kit.switches.isOn(DEBUG_CaptureScreenON)) return;
    engine.stage.keyboard().onKey.listen(*this, [this](const Key& key) {
        // Acting on key up gives one capture per press, however often a held key repeats. The
        // capture is tried last in the condition, and the alert shows only if it succeeds.
        if (key.name == "s" && key.phase == Key::Phase::up && captureScreen(kit)) {
            engine.device.showAlert({"Success", "Screen Capture Saved to Library"});
        }
    });
}

void App::onSystemEvent(SystemEvent event) {
    Settings& settings = kit.settings;
    switch (event) {
        case SystemEvent::start:
            if (!kit.switches.isOn(DEBUG_GameNetworkOFF)) services.gameNetwork.init();
            break;
        case SystemEvent::suspend:
            if (settings.playing && !settings.pausing) settings.doShowPause = true;
            // A suspended app may be ended without ever getting its exit event.
            kit.ggs.save();
            break;
        case SystemEvent::resume: break;
        case SystemEvent::exit:
            // The date is set before the save, so that it is written along with the rest.
            kit.ggs.d_lastexit = engine.device.date();
            if (kit.ggs.save()) engine.console.print("game status saved");
            break;
    }
}

void App::enterFirstScene() {
    family_ = familyOf(kit.switches).start(kit, services);
    testBeds_ = startTestBeds(kit, services, [this] { unloadModules(); });
    engine.scenes.define(RelayScene::kName,
                         [this](Stage& stage) { return std::make_unique<RelayScene>(stage, kit); });

    engine.console.print("App Name: {}", kit.settings.appname);
    engine.console.print("App Mode: {}", kit.switches.APP_MODE);
    engine.console.print("App ID: {}", kit.switches.APPID_iOS());
    engine.console.print("goScene");
    engine.scenes.gotoScene(kit.settings.scnmnu, SceneEffect::fade(400ms));
}

// Calls readPlayer rather than openStores, so a build with DEBUG_ResetFirstRun does not start its
// records afresh a second time.
void App::unloadModules() {
    const BuildSwitches& switches = kit.switches;
    services.ads.removeBannerAd();

    // Built in full before the old settings are replaced, so a loader that throws leaves those in
    // place.
    Settings fresh(switches, engine.device.platform, engine.device.environment,
                   familyOf(switches).loadData(engine.audio, switches));
    // The relay scene may be on its way to the scene of that name.
    fresh.gpscene = kit.settings.gpscene;
    // The overlay and the ads are built from the kit, so the new settings have to be in it first.
    kit.settings = std::move(fresh);
    renew(kit.meter, engine.stage);
    renew(kit.overlay, kit);
    renew(services.ads, kit, services.kblcp);

    // What start-up did for the old ones.
    if (switches.isOn(DEBUG_ShowFPS)) kit.meter.initFPS();
    if (switches.showsAds()) services.ads.init();
    readPlayer();
    kit.overlay.volumes.initVolume();
    engine.transitionManager.resumeAll();
}

}  // namespace tufflo
