#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/render/offscreen_canvas.h"
#include "support/recording_audio.h"
#include "support/recording_device.h"
#include "support/scratch_folder.h"

namespace tufflo::test {

/// Where the baked pictures, sounds and maps are.
std::string assetFolder();

struct RigOptions {
    std::uint64_t seed = 1;
    Vec2 screenShape{568, 320};  ///< in any unit and either orientation
    Platform platform = Platform::iPhone;
    std::optional<Date> date;
    /// Holds the device's "documents" and "temporary" folders. By default a new one, deleted at the end.
    std::filesystem::path folder;
    std::string assetFolder = test::assetFolder();
    /// Is called before the engine starts, to set the device up or to put files into its folders.
    std::function<void(RecordingDevice&)> prepare;
};

/// A phone without a display, and a person's hands and eyes on it. Frames are stepped as fast as they go, and
/// are drawn only when they are looked at. What is asked for and is not there throws a Fault, which fails the
/// test with its message. EngineRig puts a bare engine on it, Driver a whole app.
class Rig {
public:
    virtual ~Rig() = default;

    virtual Engine& engine() = 0;
    Stage& stage() { return engine().stage; }
    const ScreenMetrics& screen() const { return screen_; }

    void step(int frames = 1);
    void runFor(Millis time);
    /// Steps as the window does, drawing every frame, and answers how many were drawn: one that would look as
    /// the last one does is not.
    int drawnIn(Millis time);
    /// Steps until it holds, and answers whether it did within the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Millis limit = 30s);
    /// Steps until that scene has come in and takes touches.
    void awaitScene(std::string_view name, Millis limit = 30s);
    /// Steps until no scene change is under way.
    void awaitScene();
    const std::string& sceneName() { return engine().scenes.currentName(); }

    // Places are in content units. These three take no time, and any number of fingers may be down.
    void press(Vec2 place, int finger = 0);
    void moveTo(Vec2 place, int finger = 0);
    void lift(Vec2 place, int finger = 0);
    // These step the frames that they take: a tap takes one.
    void tap(Vec2 place);
    void tap(const Node& node) { tap(node.screenBounds().centre()); }
    void drag(Vec2 from, Vec2 to, Millis time = 300ms);
    /// A quick drag from the middle of the screen.
    void swipe(Vec2 way) { drag(screen_.centre(), screen_.centre() + way, 50ms); }
    void turnWheel(Vec2 place, float notches) { engine().deliver(Wheel{place, {0, notches}}); }
    /// One character at a time.
    void type(std::string_view text);
    void pressKey(std::string_view name, int times = 1);
    void send(SystemEvent event) { engine().deliver(event); }

    /// The nodes of a type that are shown and on the screen, back to front.
    template <class T>
    std::vector<T*> visible() {
        std::vector<T*> found;
        forEachVisible([&](Node& node) {
            if (T* wanted = dynamic_cast<T*>(&node)) found.push_back(wanted);
        });
        return found;
    }
    std::vector<Image*> imagesOf(const Region& region);
    std::vector<std::string> texts();
    /// The frontmost visible text that reads so, or null.
    Text* findText(std::string_view text);
    bool showsText(std::string_view text) { return findText(text) != nullptr; }
    void tapText(std::string_view text);
    Color colorAt(Vec2 place);
    /// Draws a frame, as the window does, and answers all that the screen then shows.
    std::vector<std::uint32_t> screenPixels();
    SDL_Renderer& renderer() const { return canvas_.renderer(); }

    /// Writes `name`.png, at twice the size, when the environment's TUFFLO_SCREENSHOTS names a folder.
    void screenshot(std::string_view name);
    /// From now on, as `screenshot` does, takes one after every so much time that is stepped: `name`-01, -02
    /// and so on. An empty name stops it.
    void film(std::string name, Millis every = 3s);

    RecordingDevice& device() { return device_; }
    RecordingAudio& sounds() { return sounds_; }
    std::vector<std::string>& console() { return console_; }
    /// Whether any line of the console holds this.
    bool printed(std::string_view text) const;

protected:
    Rig(Orientation orientation, RigOptions options);

    Host host();

private:
    void forEachVisible(const std::function<void(Node&)>& visit);

    RigOptions options_;
    ScreenMetrics screen_;
    float pixelScale_;
    OffscreenCanvas canvas_;
    ScratchFolder scratch_;
    RecordingDevice device_;
    RecordingAudio sounds_;
    std::vector<std::string> console_;
    std::string filmName_;
    int filmFrames_ = 0;
    int filmed_ = 0;
    int framesStepped_ = 0;
};

/// The engine alone, with no app on it.
class EngineRig : public Rig {
public:
    explicit EngineRig(RigOptions options = {}, Orientation orientation = Orientation::landscape)
        : Rig(orientation, std::move(options)) {}

    Engine& engine() override { return engine_; }
    Group& root() { return engine_.stage.root(); }

private:
    Engine engine_{host()};
};

}  // namespace tufflo::test
