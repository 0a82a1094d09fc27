#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/signal.h"
#include "engine/display/group.h"
#include "engine/display/screen_metrics.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_router.h"
#include "engine/render/texture.h"
#include "engine/time/timeline.h"

struct SDL_Renderer;

namespace tufflo {

class PictureLibrary;
class Typeface;

/// The screen: the tree of nodes, and what they all share: its measures, its pictures and lettering, its
/// clock, and the fingers and keys on it.
class Stage {
public:
    /// The renderer must outlive the stage. The console hears of characters that cannot be drawn.
    Stage(SDL_Renderer& renderer, const ScreenMetrics& screen, std::string assetFolder, Console console);
    ~Stage();

    /// Holds the scenes, and above them whatever the app puts outside any scene.
    Group& root() { return root_; }
    /// Lies over the root, for what the device itself shows.
    Group& front() { return front_; }

    const ScreenMetrics& screen() const { return screen_; }
    const std::string& assetFolder() const { return assetFolder_; }
    PictureLibrary& pictures();
    Typeface& typeface();
    TouchRouter& touches() { return touches_; }
    Keyboard& keyboard() { return keyboard_; }
    Timeline& timeline() { return timeline_; }
    Millis now() const { return timeline_.now(); }

    Color background = kBlack;
    /// Once a frame, after the timers and tweens.
    Signal<> onFrame;

    /// Draws the visible area as large as it fits, in the middle of the renderer's output, and answers
    /// whether it has: a frame that would look as the one on screen does is not drawn again, and needs no
    /// presenting.
    bool draw();
    /// The output no longer shows the last frame, or may not (it was uncovered, resized or lost its targets),
    /// so the next one is drawn whatever it holds.
    void forgetScreen();
    /// The renderer lost the pixels of its targets, or of all its textures: what the engine keeps is made
    /// again before it is next drawn (the pictures of the library read again, the characters drawn again).
    void forgetTargets();
    void forgetTextures();
    /// Pixels to the content unit, and the place in content units of a pixel of the output.
    float pixelScale() const { return toPixels_.xAxis.x; }
    Vec2 fromPixels(Vec2 pixel) const { return toPixels_.inverse()(pixel); }

    /// A picture of the visible area with only this node on it.
    std::shared_ptr<const Texture> capture(const Node& node);
    /// Saves what is visible of a node, or the whole screen, as a JPEG (".jpg") or PNG file.
    [[nodiscard]] bool save(const Node& node, const std::string& path);
    [[nodiscard]] bool saveScreen(const std::string& path);
    /// Throws a Fault when the file is no picture; `scale` is the size of one of its pixels in content units.
    void applyMask(Node& node, const std::string& path, float scale);

    /// Frees the nodes that have been removed. Called between events, when no handler is running.
    void freeRemoved();

private:
    friend class Node;
    struct Graphics;

    void discard(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void fitOutput();
    void paint(const Node& node, const Transform& toTarget);
    Transform toCapture() const;
    Texture makeCaptureTarget() const;
    bool saveArea(const Node& node, const Rect& area, const std::string& path);
    /// The pixels of an area, in content units, with only this node on it.
    SdlPointer<SDL_Surface> readArea(const Node& node, const Rect& area);

    ScreenMetrics screen_;
    std::string assetFolder_;
    std::unique_ptr<Graphics> graphics_;
    Transform toPixels_;
    Timeline timeline_;
    Keyboard keyboard_;
    TouchRouter touches_{top_};
    std::vector<std::unique_ptr<Node>> removed_;
    Group top_{*this};
    Group& root_ = top_.add<Group>();
    Group& front_ = top_.add<Group>();
};

}  // namespace tufflo
