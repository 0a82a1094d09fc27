#include "engine/render/painter.h"

#include <SDL_render.h>

#include <array>

#include "engine/core/fault.h"

namespace tufflo {
namespace {

SDL_BlendMode toSdl(Blend blend) {
    constexpr std::array kModes{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE, SDL_BLENDMODE_ADD,
                                SDL_BLENDMODE_MOD};
    return kModes[static_cast<int>(blend)];
}

Uint8 toByte(float share) {
    return static_cast<Uint8>(std::lrint(std::clamp(share, 0.0f, 1.0f) * 255));
}

/// Halves go the same way on both sides of zero, so that neighbours round alike.
Vec2 onPixel(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

SDL_Rect toSdl(const Rect& area) {
    const Vec2 corner = onPixel(area.topLeft());
    const Vec2 size = onPixel(area.bottomRight()) - corner;
    return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool showsTexelsAsPixels(const Transform& transform, float density) {
    const auto matches = [&](float scale) { return std::abs(std::abs(scale) - density) < 1e-3f; };
    return transform.upright() && matches(transform.xAxis.x) && matches(transform.yAxis.y);
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

void Painter::draw(const Region& region, const Placement& placement, Blend blend) {
    if (region.ink.empty() || placement.tint.a <= 0) return;
    Rect rect = region.ink.moved(-region.frame.centre());
    Transform transform = placement.transform;
    if (!transform(rect).overlaps(clip_)) return;

    const Texture* texture = region.texture;
    Rect texels = Transform::of({}, {texture->density(), texture->density()})(region.ink);
    if (showsTexelsAsPixels(transform, texture->density())) {
        // Sharp, and no neighbouring frame can be sampled.
        const Vec2 corner = transform(rect.topLeft());
        transform.origin += onPixel(corner) - corner;
    } else if (!software_) {
        // Smoothing must not reach into the neighbouring frames.
        texels = texels.grown(-0.5f);
    }
    // The software renderer draws a quad that is mirrored left to right as two triangles, which costs many
    // times a plain copy. So it copies from a mirrored texture instead.
    if (software_ && transform.upright() && transform.xAxis.x < 0) {
        const float width = texture->pixelSize().x;
        texture = &mirrorOf(*texture);
        transform.xAxis.x = -transform.xAxis.x;
        rect = {-rect.right, rect.top, -rect.left, rect.bottom};
        texels = {width - texels.right, texels.top, width - texels.left, texels.bottom};
    }
    // The software renderer cuts fractions off, and a division may come out a hair short.
    // One corner beyond the texture, and SDL would drop the whole batch.
    if (software_) texels = texels.moved({0.01f, 0.01f}).intersected(Rect::at({}, texture->pixelSize()));
    // It also takes a quad that is turned by exactly a quarter for an upright one, unless that leans a hair.
    if (software_ && transform.xAxis.x == 0) {
        transform.xAxis.x = 1e-4f;
        transform.origin += {0.01f, 0.01f};
    }

    const bool covers = blend == Blend::normal && region.opaque && placement.tint.a >= 1;
    use(texture, covers ? Blend::none : blend);
    const Transform toShares = Transform::of({}, {1 / texture->pixelSize().x, 1 / texture->pixelSize().y});
    addQuad(rect, transform, toShares(texels), placement.tint);
}

const Texture& Painter::mirrorOf(const Texture& texture) {
    const std::uint64_t version = versionOf(texture);
    const Texture* made = texture.mirror();
    if (made && isCurrent(*made) && texture.mirroredVersion() == version) return *made;

    // Otherwise the pixels have changed since it was made, or the renderer lost the mirror's own, and it is
    // made again in the same texture: drawing onto a target first sends what was drawn from it before in this
    // frame.
    std::unique_ptr<Texture> mirror = texture.takeMirror();
    const Vec2 size = texture.pixelSize();
    if (!mirror) {
        mirror = std::make_unique<Texture>(renderer_, static_cast<int>(size.x), static_cast<int>(size.y),
                                           texture.density(), Texture::Use::target);
    }
    SDL_ScaleMode filter = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture.sdl(), &filter);
    SDL_SetTextureScaleMode(mirror->sdl(), filter);
    // As a quad of our own whose texels run right to left, unblended. On the software renderer SDL's own
    // flipped copy came out faded in a crowded rescue game, and a whole-texture quad turned over by its
    // corners came out unturned.
    const Rect whole = Rect::at({}, size);
    onto(mirror.get(), whole, kClear, [&] {
        use(&texture, Blend::none);
        addQuad(whole, Transform::of({}), {1, 0, 0, 1}, kWhite);
    });
    versionOf(*mirror);  // only a loss of targets takes the number away again
    texture.keepMirror(std::move(mirror), version);
    return *texture.mirror();
}

void Painter::addCorner(Vec2 position, Color color) {
    use(nullptr, Blend::normal);
    add(position, color, {});
}

void Painter::fill(const Rect& rect, const Placement& placement) {
    if (placement.tint.a <= 0) return;
    use(nullptr, placement.tint.a >= 1 ? Blend::none : Blend::normal);
    addQuad(rect, placement.transform, {}, placement.tint);
}

void Painter::line(Vec2 from, Vec2 to, float width, const Placement& placement) {
    const Vec2 way = to - from;
    fill({0, -width / 2, way.length(), width / 2},
         {placement.transform * Transform::of(from, {1, 1}, way.angle()), placement.tint});
}

void Painter::addQuad(const Rect& rect, const Transform& transform, const Rect& texels, Color color) {
    // The software renderer would leave gaps between neighbours that meet inside a pixel.
    const bool snap = software_ && transform.upright();
    constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    for (const Vec2 corner : kCorners) {
        const auto in = [&](const Rect& area) -> Vec2 {
            return {corner.x == 0 ? area.left : area.right, corner.y == 0 ? area.top : area.bottom};
        };
        const Vec2 position = transform(in(rect));
        add(snap ? onPixel(position) : position, color, in(texels));
    }
}

void Painter::add(Vec2 position, Color color, Vec2 texel) {
    pending_.vertices.push_back(
        {position, {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}, texel});
}

void Painter::use(const Texture* texture, Blend blend) {
    if (texture == texture_ && blend == blend_) return;
    flush();
    texture_ = texture;
    blend_ = blend;
}

void Painter::flush() {
    const std::size_t corners = pending_.vertices.size() - batchStart_;
    if (corners == 0) return;
    send({.kind = Call::Kind::shapes,
          .blend = blend_,
          .texture = texture_,
          .version = texture_ ? versionOf(*texture_) : 0,
          .corners = static_cast<int>(corners)});
}

bool Painter::isCurrent(const Texture& texture) const {
    return texture.version() != 0 && !(texture.isTarget() && texture.version() <= targetsLostAt_);
}

std::uint64_t Painter::versionOf(const Texture& texture) {
    if (!isCurrent(texture)) texture.setVersion(++lastVersion_);
    return texture.version();
}

void Painter::setTarget(const Texture* target) {
    flush();
    // What is drawn onto another target may be drawn from in this frame: the frame can wait no longer.
    if (target) sendHeldFrame();
    target_ = target;
    if (target) target->changed();
    SDL_SetRenderTarget(&renderer_, target ? target->sdl() : nullptr);
}

void Painter::setClip(const Rect& area) {
    flush();
    clip_ = area;
    send({.kind = Call::Kind::clip, .area = area});
}

void Painter::clear(Color color) {
    flush();
    send({.kind = Call::Kind::clear, .color = color});
}

void Painter::send(const Call& call) {
    if (holding_) {
        pending_.calls.push_back(call);
        batchStart_ = pending_.vertices.size();
        return;
    }
    perform(call, pending_.vertices.data() + batchStart_);
    pending_.vertices.clear();
    batchStart_ = 0;
}

void Painter::perform(const Call& call, const Vertex* corners) {
    switch (call.kind) {
        case Call::Kind::clip: {
            const SDL_Rect pixels = toSdl(call.area);
            SDL_RenderSetClipRect(&renderer_, call.area.empty() ? nullptr : &pixels);
            break;
        }
        case Call::Kind::clear: {
            const Color color = call.color;
            SDL_SetRenderDrawColor(&renderer_, toByte(color.r), toByte(color.g), toByte(color.b),
                                   toByte(color.a));
            SDL_RenderClear(&renderer_);
            break;
        }
        case Call::Kind::shapes: {
            SDL_Texture* texture = call.texture ? call.texture->sdl() : nullptr;
            if (texture) {
                SDL_SetTextureBlendMode(texture, toSdl(call.blend));
            } else {
                SDL_SetRenderDrawBlendMode(&renderer_, toSdl(call.blend));
            }
            constexpr int kStride = sizeof(Vertex);
            SDL_RenderGeometryRaw(&renderer_, texture, &corners->position.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(corners->color), kStride,
                                  &corners->texel.x, kStride, call.corners, nullptr, 0, 0);
            break;
        }
    }
}

void Painter::startFrame() {
    flush();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    pending_.outputSize = {width, height};
    holding_ = true;
}

void Painter::performAll(const Frame& frame) {
    const Vertex* corners = frame.vertices.data();
    for (const Call& call : frame.calls) {
        perform(call, corners);
        if (call.kind == Call::Kind::shapes) corners += call.corners;
    }
}

// Called with no batch open.
void Painter::sendHeldFrame() {
    if (!std::exchange(holding_, false)) return;
    performAll(pending_);
    // Not whole, so the next frame cannot be told from it.
    screenKnown_ = false;
    pending_.calls.clear();
    pending_.vertices.clear();
    batchStart_ = 0;
}

bool Painter::endFrame() {
    flush();
    if (!std::exchange(holding_, false)) return true;
    const bool same = screenKnown_ && pending_ == shown_;
    if (!same) {
        performAll(pending_);
        std::swap(pending_, shown_);
        screenKnown_ = true;
    }
    pending_.calls.clear();
    pending_.vertices.clear();
    batchStart_ = 0;
    return !same;
}

SdlPointer<SDL_Surface> Painter::readPixels(const Rect& area) {
    flush();
    sendHeldFrame();
    const SDL_Rect rect = toSdl(area);
    SdlPointer<SDL_Surface> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGB888));
    if (!pixels ||
        SDL_RenderReadPixels(&renderer_, &rect, SDL_PIXELFORMAT_RGB888, pixels->pixels, pixels->pitch) != 0) {
        throw Fault("Cannot read the screen back: {}", SDL_GetError());
    }
    return pixels;
}

}  // namespace tufflo
