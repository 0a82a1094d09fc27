#pragma once

#include <memory>

#include "games/common/game_family.h"

namespace tufflo {

/// One running game. Making it is start-up, which ends by asking for the first scene; from then on the host
/// feeds the engine, beginning with the start event.
class App : public Owner {
public:
    App(const Host& host, const BuildSwitches& switches);
    ~App();

    Engine engine;
    Kit kit;
    Services services;

    GameFamily& family() { return *family_; }
    GameFamily& testBeds() { return *testBeds_; }

private:
    void setUpDevice();
    void printStartNotices();
    void applyDebugSwitches();
    void playBootJingle();
    void openStores();
    void readPlayer();
    void listen();
    void onSystemEvent(SystemEvent event);
    void enterFirstScene();
    void unloadModules();

    std::unique_ptr<GameFamily> family_;
    std::unique_ptr<GameFamily> testBeds_;
};

}  // namespace tufflo
