#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace tufflo {

/// How something is to be drawn: where its space lies in the target's pixels, and what its colours are
/// multiplied by. It is handed down the display tree.
struct Placement {
    Transform transform;
    Color tint;

    Placement moved(Vec2 offset) const {
        return {{transform.xAxis, transform.yAxis, transform(offset)}, tint};
    }
    Placement tinted(Color color) const { return {transform, tint * color}; }
};

enum class Blend { normal, none, add, multiply };

/// Draws in as few calls as it can: everything that shares a texture and a blend with what came before joins
/// one batch, and what lies outside the clip is dropped.
///
/// A frame of the window is kept back until it is whole, and sent only when it differs from the frame on
/// screen: in a batch, its texture or that texture's version, its blend or its corners, or in the clip, the
/// clearing or the size of the output. Drawing onto a target of its own in the middle of a frame sends the
/// frame at once, since the target's pixels are needed in order.
/// The versions are the painter's own numbers for the pixels that it draws, never given twice, so that a
/// texture made where another was freed never passes for it.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    /// Draws a region with its centre on the placement's origin.
    void draw(const Region& region, const Placement& placement, Blend blend = Blend::normal);

    /// Every three corners, given in pixels, make a plain triangle.
    void addCorner(Vec2 position, Color color);

    void fill(const Rect& rect, const Placement& placement);
    void line(Vec2 from, Vec2 to, float width, const Placement& placement);

    /// Runs `paint` with drawing confined to an area, in pixels.
    void clipped(const Rect& area, const auto& paint) {
        const Rect outer = clip_;
        setClip(outer.intersected(area));
        if (!clip_.empty()) paint();
        setClip(outer);
    }

    /// Runs `paint` on a target, cleared first, and confined to an area of it.
    void onto(const Texture* target, const Rect& area, Color background, const auto& paint) {
        const Texture* outerTarget = target_;
        const Rect outerClip = clip_;
        setTarget(target);
        clear(background);
        setClip(area);
        paint();
        setTarget(outerTarget);
        setClip(outerClip);
    }

    /// Runs `paint` as a frame of the window, as `onto` would, and answers whether it has been drawn, to be
    /// presented. When it would look as the frame on screen does, nothing of it reaches the renderer.
    bool frame(const Rect& area, Color background, const auto& paint) {
        startFrame();
        onto(nullptr, area, background, paint);
        return endFrame();
    }
    /// The window no longer shows the last frame, or may not: it was uncovered, resized or lost its targets.
    /// The next frame is drawn whatever it holds.
    void forgetScreen() { screenKnown_ = false; }
    /// The renderer lost the pixels of every target: what was drawn onto one is drawn again before it is
    /// next drawn from, where the painter drew it (a mirror), and the next frame is drawn whole.
    void forgetTargets() {
        targetsLostAt_ = lastVersion_;
        forgetScreen();
    }

    /// The pixels of an area of the present target.
    SdlPointer<SDL_Surface> readPixels(const Rect& area);

    const Rect& clip() const { return clip_; }
    SDL_Renderer& renderer() const { return renderer_; }

private:
    struct Vertex {
        Vec2 position;
        unsigned char color[4];
        Vec2 texel;
        bool operator==(const Vertex&) const = default;
    };
    /// One call to the renderer.
    struct Call {
        enum class Kind : unsigned char { clip, clear, shapes };
        Kind kind;
        Blend blend = Blend::normal;
        const Texture* texture = nullptr;  ///< of shapes; in `shown_` only compared, as it may be gone
        std::uint64_t version = 0;         ///< of the texture
        int corners = 0;                   ///< of shapes, the next so many of the vertices
        Rect area;                         ///< of a clip
        Color color;                       ///< of a clearing
        bool operator==(const Call&) const = default;
    };
    /// Calls of a window's frame, and the vertices of their shapes, in order.
    struct Frame {
        std::vector<Call> calls;
        std::vector<Vertex> vertices;
        Vec2 outputSize;
        bool operator==(const Frame&) const = default;
    };

    const Texture& mirrorOf(const Texture& texture);
    void addQuad(const Rect& rect, const Transform& transform, const Rect& texels, Color color);
    void add(Vec2 position, Color color, Vec2 texel);
    void use(const Texture* texture, Blend blend);
    void setTarget(const Texture* target);
    void setClip(const Rect& area);
    void clear(Color color);
    void flush();
    bool isCurrent(const Texture& texture) const;
    std::uint64_t versionOf(const Texture& texture);
    void send(const Call& call);
    void perform(const Call& call, const Vertex* corners);
    void performAll(const Frame& frame);
    void startFrame();
    void sendHeldFrame();
    bool endFrame();

    SDL_Renderer& renderer_;
    bool software_;
    const Texture* target_ = nullptr;
    Rect clip_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::normal;
    /// What is not yet sent: the vertices of the batch from `batchStart_` on, and while a window's frame is
    /// held back, all of that frame before it.
    Frame pending_;
    std::size_t batchStart_ = 0;
    bool holding_ = false;
    Frame shown_;  ///< the last frame that was sent whole, and so is on screen when `screenKnown_`
    bool screenKnown_ = false;
    std::uint64_t lastVersion_ = 0;
    std::uint64_t targetsLostAt_ = 0;  ///< no target's number up to this one holds
};

}  // namespace tufflo
