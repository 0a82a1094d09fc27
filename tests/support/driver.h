#pragma once

#include <memory>
#include <vector>

#include "app/app.h"
#include "frames/sheet_frame.h"
#include "support/rig.h"

namespace tufflo::test {

/// Plays a whole app as a person does. It starts with the first scene shown and taking touches:
///
///     auto game = Driver({.APP_MODE = "TRsc"}, {.seed = 7});
///     game.tapButton(ThemeButton::play);
///     game.runFor(3s);
///     game.screenshot("rescue-tutorial");
class Driver : public Rig {
public:
    explicit Driver(BuildSwitches switches = {}, RigOptions options = {});

    App& app() { return *app_; }
    Kit& kit() { return app_->kit; }
    Engine& engine() override { return app_->engine; }

    /// The scene that is on, which must be a `T`.
    template <class T>
    T& scene() {
        return dynamic_cast<T&>(*engine().scenes.current());
    }
    /// Goes straight to a scene, without an effect.
    void gotoScene(const std::string& name);

    /// The visible images and sprites that now show this frame, back to front.
    std::vector<Image*> imagesOf(const SheetFrame& frame);
    using Rig::imagesOf;
    bool shows(const SheetFrame& frame) { return !imagesOf(frame).empty(); }
    /// The frontmost of them.
    Image& find(const SheetFrame& frame);
    /// Lets a scene change finish, then taps the frontmost picture of this frame.
    void tapButton(const SheetFrame& frame);

    /// Closes the app as a player does, and starts it again on the same device.
    void restart();
    /// Ends the app without a word, as a crash or an empty battery does, and starts it again.
    void killAndRestart();

private:
    void start();

    BuildSwitches switches_;
    std::unique_ptr<App> app_;
};

}  // namespace tufflo::test
