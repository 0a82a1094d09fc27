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

    /// Runs `paint` on a target (the window when null), cleared first, and confined to an area of it.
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

    /// The pixels of an area of the present target.
    SdlPointer<SDL_Surface> readPixels(const Rect& area);

    const Rect& clip() const { return clip_; }
    SDL_Renderer& renderer() const { return renderer_; }

private:
    struct Vertex {
        Vec2 position;
        unsigned char color[4];
        Vec2 texel;
    };

    const Texture& mirrorOf(const Texture& texture);
    void addQuad(const Rect& rect, const Transform& transform, const Rect& texels, Color color);
    void add(Vec2 position, Color color, Vec2 texel);
    void use(const Texture* texture, Blend blend);
    void setTarget(const Texture* target);
    void setClip(const Rect& area);
    void clear(Color color);
    void flush();

    SDL_Renderer& renderer_;
    bool software_;
    const Texture* target_ = nullptr;
    Rect clip_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::normal;
    std::vector<Vertex> vertices_;
};

}  // namespace tufflo
