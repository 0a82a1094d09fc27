#include "app/app.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>

#include "app/families.h"
#include "engine/render/typeface.h"
#include "kit/device_calls.h"
#include "kit/overlay/relay_scene.h"
#include "state/player_records.h"

namespace tufflo {
namespace {

constexpr int kSensorInterval = 10;
constexpr int kBootJingles = 4;

}  // namespace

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
    if (switches.DEBUG_ON) printFonts();
    listen();
    kit.overlay.volumes.initVolume();
    enterFirstScene();
}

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
    if (switches.isOn(DEBUG_ResetFirstRun)) engine.console.print("reset status data");
    if (switches.isOn(DEBUG_ShowFPS)) kit.meter.initFPS();
    if (switches.isOn(DEBUG_DeleteSaveData)) kit.saves.deleteSaveFile();
}

void App::playBootJingle() {
    const std::string name = fmt::format("_aud/sfx_kblvocal{}.mp3", engine.random(kBootJingles));
    engine.audio.play(engine.audio.loadSound(name));
}

void App::openStores() {
    if (kit.ggs.isFirstRun() || kit.switches.isOn(DEBUG_ResetFirstRun)) kit.ggs.startAfresh();
    if (kit.switches.family() == kFlapFamily) kit.settings.bgwld = kit.ggs.cur_chrset[kWorldSlot];
    kit.ggs.save();

    const std::string family = kit.switches.APP_MASTER();
    initUserName(kit.saves, kit.settings, family);
    initLocalLeaderboard(kit.saves, kit.settings, family, engine.console);
}

void App::printFonts() {
    const std::vector<std::string> names = engine.stage.typeface().fontNames();
    engine.console.print("Font count = {}", names.size());
    for (const std::string& name : names) {
        const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
        if (std::ranges::search(name, std::string_view("pt"), {}, lowered)) {
            engine.console.print("fontname = {}", name);
        }
    }
}

void App::listen() {
    engine.onSystemEvent.listen(*this, [this](SystemEvent event) { onSystemEvent(event); });
    engine.stage.onFrame.listen(*this, [this] { services.ads.reloadBanner(); });

    if (!kit.switches.isOn(DEBUG_CaptureScreenON)) return;
    engine.stage.keyboard().onKey.listen(*this, [this](const Key& key) {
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
            kit.ggs.d_lastexit = engine.device.date();
            if (kit.ggs.save()) engine.console.print("game status saved");
            break;
    }
}

void App::enterFirstScene() {
    family_ = familyOf(kit.switches).start(kit, services);
    engine.scenes.define(RelayScene::kName,
                         [this](Stage& stage) { return std::make_unique<RelayScene>(stage, kit); });

    engine.console.print("App Name: {}", kit.settings.appname);
    engine.console.print("App Mode: {}", kit.switches.APP_MODE);
    engine.console.print("App ID: {}", kit.switches.APPID_iOS());
    engine.console.print("goScene");
    engine.scenes.gotoScene(kit.settings.scnmnu, SceneEffect::fade(400ms));
}

}  // namespace tufflo
