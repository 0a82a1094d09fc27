/*
 * Ties the node tree to the renderer: it fits the visible area to the output, draws the tree,
 * reads nodes back as pictures or files, and frees removed nodes. The same paint serves the screen
 * and the captures, each with its own transform. fitOutput hands the pixel scale to the pictures
 * and the typeface, so it runs in the constructor and again before each frame.
 */
#include "engine/display/stage.h"

#include <SDL_render.h>

#include "engine/core/fault.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "engine/render/picture_library.h"
#include "engine/render/typeface.h"

namespace tufflo {

struct Stage::Graphics {
    Graphics(SDL_Renderer& renderer, const std::string& assetFolder, Console console)
        : painter(renderer),
          pictures(renderer, assetFolder),
          typeface(renderer, assetFolder, std::move(console)) {}

    Painter painter;
    PictureLibrary pictures;
    Typeface typeface;
};

// The parameter has been moved from when Graphics is built, so Graphics is given the member.
Stage::Stage(SDL_Renderer& renderer, const ScreenMetrics& screen, std::string assetFolder, Console console)
    : screen_(screen),
      assetFolder_(std::move(assetFolder)),
      graphics_(std::make_unique<Graphics>(renderer, assetFolder_, std::move(console))) {
    fitOutput();
}

// Removed nodes go while the stage's members still exist, since every node refers to its stage.
Stage::~Stage() {
    freeRemoved();
}

PictureLibrary& Stage::pictures() {
    return graphics_->pictures;
}

Typeface& Stage::typeface() {
    return graphics_->typeface;
}

// The smaller ratio keeps the whole visible area in view, and the rest becomes equal bars. 480 by
// 320 units on 1000 by 640 pixels give a scale of 2 and bars of 20 at the left and right. An
// output size of 0 counts as 1, which keeps the scale above 0.
void Stage::fitOutput() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&graphics_->painter.renderer(), &width, &height);
    const Vec2 output{std::max(width, 1), std::max(height, 1)};
    const float scale = std::min(output.x / screen_.DDW, output.y / screen_.DDH);
    const Vec2 bars = (output - screen_.visible().size() * scale) / 2;
    const Vec2 corner{std::round(bars.x), std::round(bars.y)};

    toPixels_ = Transform::of(corner - screen_.visible().topLeft() * scale, {scale, scale});
    pictures().setPixelScale(scale);
    typeface().setPixelScale(scale);
}

bool Stage::draw() {
    fitOutput();
    return graphics_->painter.frame(toPixels_(screen_.visible()), background,
                                    [&] { paint(top_, toPixels_); });
}

void Stage::forgetScreen() {
    graphics_->painter.forgetScreen();
}

void Stage::forgetTargets() {
    graphics_->painter.forgetTargets();
}

void Stage::forgetTextures() {
    forgetTargets();
    pictures().reload();
    typeface().forgetGlyphs();
}

// A node's draw expects the placement of its group, so the ancestors' transforms are added here.
// Their tint, alpha and visibility are not, so a node captured alone ignores a faded or hidden
// group around it.
void Stage::paint(const Node& node, const Transform& toTarget) {
    const Transform outer = node.parent() ? node.parent()->screenTransform() : Transform{};
    node.draw(graphics_->painter, {toTarget * outer});
}

// Unlike toPixels_, this leaves out the bars: the visible top left falls on pixel {0, 0}.
Transform Stage::toCapture() const {
    return Transform::of(-screen_.visible().topLeft() * pixelScale(), {pixelScale(), pixelScale()});
}

Texture Stage::makeCaptureTarget() const {
    const auto pixels = [&](float units) { return std::max<int>(1, std::lround(units * pixelScale())); };
    return {graphics_->painter.renderer(), pixels(screen_.DDW), pixels(screen_.DDH), pixelScale(),
            Texture::Use::target};
}

// Read back into a picture of its own: the renderer may lose the pixels of a target, and the node may be
// gone by then.
std::shared_ptr<const Texture> Stage::capture(const Node& node) {
    const SdlPointer<SDL_Surface> pixels = readArea(node, screen_.visible());
    const SdlPointer<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!opaque) throw Fault("Cannot keep a picture of the screen: {}", SDL_GetError());
    return std::make_shared<Texture>(graphics_->painter.renderer(), *opaque, pixelScale());
}

bool Stage::save(const Node& node, const std::string& path) {
    return saveArea(node, node.screenBounds().intersected(screen_.visible()), path);
}

bool Stage::saveScreen(const std::string& path) {
    return saveArea(top_, screen_.visible(), path);
}

bool Stage::saveArea(const Node& node, const Rect& area, const std::string& path) {
    // The area is empty when a node to be saved lies wholly off the screen; no file is written
    // then.
    if (area.empty()) return false;
    return writeImageFile(*readArea(node, area), path);
}

SdlPointer<SDL_Surface> Stage::readArea(const Node& node, const Rect& area) {
    Painter& painter = graphics_->painter;
    const Texture target = makeCaptureTarget();
    SdlPointer<SDL_Surface> pixels;
    // The pixels are read inside the callback, while the target is still being drawn to; the
    // target itself goes when this method returns.
    painter.onto(&target, toCapture()(area), background, [&] {
        paint(node, toCapture());
        pixels = painter.readPixels(painter.clip());
    });
    return pixels;
}

void Stage::applyMask(Node& node, const std::string& path, float scale) {
    node.setMask(std::make_unique<Mask>(graphics_->painter.renderer(), path, scale));
}

// Each slot is emptied before its node is destroyed, so a destructor that lengthens the list, and
// perhaps moves it in memory, does not disturb the node being freed.
void Stage::freeRemoved() {
    // In the order of removal, so that a child goes before the scene it was taken from. A destructor may
    // remove further nodes, which lengthens the list. NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < removed_.size(); ++index) std::exchange(removed_[index], nullptr);
    removed_.clear();
}

}  // namespace tufflo
