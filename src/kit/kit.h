#pragma once

#include <string>

#include "engine/display/text.h"
#include "engine/engine.h"
#include "kit/frame_meter.h"
#include "kit/overlay/overlay_manager.h"
#include "kit/sheets.h"
#include "state/build_switches.h"
#include "state/save_store.h"
#include "state/settings.h"
#include "state/status_store.h"

namespace tufflo {

/// What the whole of one app shares. Start-up makes it and hands it down, and it outlives every scene.
class Kit : public Owner {
public:
    Kit(Engine& engine, BuildSwitches switches, const GameDataModule& data);

    Engine& engine;
    /// What the layouts go by: the stage's measures, unless a test bed has turned them.
    ScreenMetrics screen;
    const BuildSwitches switches;
    /// When the app was started; it does not change while the app runs.
    const Date today;
    Settings settings;
    StatusStore ggs;
    SaveStore saves;
    const Sheets sheets;
    FrameMeter meter;
    OverlayManager overlay{*this};

    /// Plays a sound of the family on a free channel; of a run of sounds, one by chance.
    void play(SoundName name);
    void click() { engine.audio.play(settings.sfxClick); }

    /// The usual way from one scene to the next.
    void crossFadeTo(const std::string& scene) {
        engine.scenes.gotoScene(scene, SceneEffect::crossFade(1000ms));
    }

    /// A link that this build does not have does nothing; a store page where there is no store says so.
    void openLink(const std::string& link);

    /// The lettering of nearly every text: a fill with a black edge.
    TextStyle embossed(float size, Color fill = kWhite) const {
        return {.size = size, .fill = fill, .emboss = settings.sc_embtxs_black, .align = Align::center};
    }
};

}  // namespace tufflo
