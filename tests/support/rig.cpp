/*
 * Drives an engine frame by frame in place of a window and a player. Every span of time is turned
 * into a whole number of frames, and step() runs them one after another, taking film pictures on
 * the way. Touches, keys and text go straight to the engine, while the methods that look at the
 * screen read the node tree or draw the stage onto the canvas first. Derived classes supply the
 * engine, so nothing here may call engine() before their construction is done.
 */
#include "support/rig.h"

#include <cstdlib>

#include "engine/core/utf8.h"

namespace tufflo::test {
namespace {

const char* screenshotFolder() {
    return std::getenv("TUFFLO_SCREENSHOTS");
}

// Rounds up, so a part of a frame counts as a whole one. The slack is taken off first, lest a
// rounding error turn an exact number of frames into one more.
int framesIn(Millis time) {
    return static_cast<int>(std::ceil((time - kTimeSlack) / kFrameTime));
}

}  // namespace

// Goes up two levels from the running program: /build/tests/run gives /build/assets. It relies on
// Linux's /proc.
std::string assetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

// Members are initialised in the order of their declaration, so options_ must stay first and
// scratch_ before device_. The parameter has been moved from, hence options_ is read throughout.
// The body runs before a derived class builds its engine, which lets `prepare` put files in place
// in time.
Rig::Rig(Orientation orientation, RigOptions options)
    : options_(std::move(options)),
      screen_(orientation, options_.screenShape),
      pixelScale_(screenshotFolder() ? 2 : 1),
      canvas_(screen_.visible().size() * pixelScale_),
      device_(options_.folder.empty() ? scratch_.path() : options_.folder, options_.platform) {
    if (options_.date) device_.setDate(*options_.date);
    if (options_.prepare) options_.prepare(device_);
}

Host Rig::host() {
    // The console's lambda holds `this`, so the engine must not outlive the rig. A derived class's
    // member is destroyed before these fields are.
    return {.renderer = canvas_.renderer(),
            .device = device_,
            .audio = sounds_,
            .screen = screen_,
            .assetFolder = options_.assetFolder,
            .console = Console([this](std::string_view line) { console_.emplace_back(line); }),
            .seed = options_.seed};
}

void Rig::step(int frames) {
    for (; frames > 0; --frames) {
        engine().step();
        // Frames are counted only while filming. With filmFrames_ at 3, the frames 3, 6 and 9 give
        // the pictures 01, 02 and 03.
        if (!filmName_.empty() && ++framesStepped_ % filmFrames_ == 0) {
            screenshot(fmt::format("{}-{:02}", filmName_, ++filmed_));
        }
    }
}

void Rig::runFor(Millis time) {
    step(framesIn(time));
}

int Rig::drawnIn(Millis time) {
    int drawn = 0;
    for (int frames = framesIn(time); frames > 0; --frames) {
        step();
        drawn += stage().draw() ? 1 : 0;
    }
    return drawn;
}

bool Rig::runUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first step and once more after the last: a limit of 3
    // frames allows 3 steps and 4 tests.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Rig::awaitScene(std::string_view name, Millis limit) {
    if (!runUntil([&] { return sceneName() == name && !engine().scenes.changing(); }, limit)) {
        throw Fault("The scene is \"{}\", not \"{}\"", sceneName(), name);
    }
}

void Rig::awaitScene() {
    if (!runUntil([&] { return !engine().scenes.changing(); })) throw Fault("The scene keeps changing");
}

void Rig::press(Vec2 place, int finger) {
    engine().deliver(Touch{Touch::Phase::began, place, finger});
}

void Rig::moveTo(Vec2 place, int finger) {
    engine().deliver(Touch{Touch::Phase::moved, place, finger});
}

void Rig::lift(Vec2 place, int finger) {
    engine().deliver(Touch{Touch::Phase::ended, place, finger});
}

void Rig::tap(Vec2 place) {
    press(place);
    // The finger stays down for one frame. None follows the lift, so the caller steps on to see
    // what the tap leads to.
    step();
    lift(place);
}

void Rig::drag(Vec2 from, Vec2 to, Millis time) {
    // At least one frame keeps the last move at `to`, even for no time at all. Four frames move to
    // 0.25, 0.5, 0.75 and 1 of the way.
    const int frames = std::max(1, framesIn(time));
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(mix(from, to, static_cast<float>(frame) / frames));
        step();
    }
    lift(to);
}

void Rig::type(std::string_view text) {
    while (!text.empty()) {
        const std::string_view before = text;
        takeCharacter(text);
        // takeCharacter shortens `text` from the front, and the difference in length is the
        // character: if 3 bytes become 1, the first 2 are delivered.
        engine().deliverText(before.substr(0, before.size() - text.size()));
    }
}

void Rig::pressKey(std::string_view name, int times) {
    for (; times > 0; --times) {
        engine().deliver(Key{Key::Phase::down, name});
        engine().deliver(Key{Key::Phase::up, name});
    }
}

void Rig::forEachVisible(const std::function<void(Node&)>& visit) {
    // The root goes before the front layer, which keeps the result back to front.
    for (Group* layer : {&stage().root(), &stage().front()}) {
        layer->forEachDescendant([&](Node& node) {
            if (!node.shown()) return;
            Rect area = node.screenBounds().intersected(screen_.visible());
            for (const Group* outer = node.parent(); outer; outer = outer->parent()) {
                // Only a Container cuts off what lies outside it; other groups leave the area as
                // it is.
                if (dynamic_cast<const Container*>(outer)) area = area.intersected(outer->screenBounds());
            }
            if (!area.empty()) visit(node);
        });
    }
}

std::vector<Image*> Rig::imagesOf(const Region& region) {
    std::vector<Image*> images = visible<Image>();
    std::erase_if(images, [&](const Image* image) { return image->region() != region; });
    return images;
}

std::vector<std::string> Rig::texts() {
    std::vector<std::string> all;
    for (const Text* text : visible<Text>()) all.push_back(text->text());
    return all;
}

Text* Rig::findText(std::string_view text) {
    const std::vector<Text*> all = visible<Text>();
    // Searches from the end, where the frontmost text is, and wants the whole text to be equal.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), text, &Text::text);
    return found == all.rend() ? nullptr : *found;
}

void Rig::tapText(std::string_view text) {
    const Text* found = findText(text);
    if (!found) throw Fault("The scene \"{}\" shows no text \"{}\"", sceneName(), text);
    tap(*found);
}

Color Rig::colorAt(Vec2 place) {
    stage().draw();
    // The visible area need not begin at zero. If its corner is (-10, 0) and the scale 2, the
    // place (5, 20) is the pixel (30, 40).
    const Vec2 pixel = (place - screen_.visible().topLeft()) * pixelScale_;
    return canvas_.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

std::vector<std::uint32_t> Rig::screenPixels() {
    stage().draw();
    return canvas_.pixels();
}

void Rig::screenshot(std::string_view name) {
    const char* folder = screenshotFolder();
    if (!folder) return;
    std::filesystem::create_directories(folder);
    const std::string path = fmt::format("{}/{}.png", folder, name);
    if (!stage().saveScreen(path)) throw Fault("Cannot write {}", path);
}

void Rig::film(std::string name, Millis every) {
    // Without a folder for pictures the name stays empty, so step() neither counts nor writes.
    filmName_ = screenshotFolder() ? std::move(name) : "";
    // At least 1, as step() divides by it.
    filmFrames_ = std::max(1, framesIn(every));
    filmed_ = framesStepped_ = 0;
}

bool Rig::printed(std::string_view text) const {
    // The text must lie within a single line; one that spans two is not found.
    return std::ranges::any_of(console_,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace tufflo::test
