/*
 * Sets up the services one app shares, and holds the calls that combine several of them, for
 * sounds and links.
 */
#include "kit/kit.h"

#include <utility>

#include "kit/store_pages.h"
#include "state/store_links.h"

namespace tufflo {

// Members are initialised in the order in which the class declares them. The settings read the
// switches, the status store reads switches and today, and the sheets read the settings, so those
// declarations must keep their order. `build` has been moved from; use `switches`.
Kit::Kit(Engine& engine, BuildSwitches build, const GameDataModule& data)
    : engine(engine),
      screen(engine.stage.screen()),
      switches(std::move(build)),
      today(engine.device.date()),
      settings(switches, engine.device.platform, engine.device.environment, data),
      ggs(engine.device.documentsFolder, engine.console, switches.family(), data, today),
      saves(engine.device.documentsFolder, engine.console),
      sheets(engine.stage.pictures(), settings),
      meter(engine.stage) {}

void Kit::play(SoundName name) {
    engine.audio.play(name.variants > 1 ? settings.taud.pick(name, engine.random) : settings.taud[name]);
}

void Kit::openLink(const std::string& link) {
    if (link.empty()) return;
    // A promotion may lead to a store page also where there is no store.
    if (isStorePage(switches.configuration, link) && !findStore(*this)) return;
    engine.device.openURL(link);
}

}  // namespace tufflo
