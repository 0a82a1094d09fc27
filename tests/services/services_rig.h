#pragma once

#include "kit/kit.h"
#include "services/services.h"
#include "state/sample_data.h"
#include "support/rig.h"

namespace tufflo::test {

/// The services of a build with no game on top, so that no scene asks for ads of its own.
class ServicesRig : public Rig {
public:
    explicit ServicesRig(const BuildSwitches& switches = {}, RigOptions options = {})
        : Rig(switches.GAME_ORIENTATION(), std::move(options)), kit(engine_, switches, sampleData()) {}

    Engine& engine() override { return engine_; }

    std::vector<Image*> imagesOf(const SheetFrame& frame) { return Rig::imagesOf(kit.sheets.cut(frame)); }
    Image& find(const SheetFrame& frame) { return *imagesOf(frame).at(0); }

    /// Closes the open alerts, and gives each as "title: message".
    Calls takeAlerts() {
        Calls taken;
        for (const Alert& alert : std::exchange(device().alerts, {}))
            taken.push_back(alert.title + ": " + alert.message);
        return taken;
    }

    /// From now on, counts the touches that nothing on the screen takes.
    const int& countTouchesOnScene() {
        stage().touches().onUnclaimed.listen(kit, [this](const Touch&) { ++touches_; });
        return touches_;
    }

private:
    Engine engine_{host()};
    int touches_ = 0;

public:
    Kit kit;
    Services services{kit};
};

}  // namespace tufflo::test
