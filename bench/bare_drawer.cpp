/*
 * Animates a pasture with direct SDL calls, as one `Drawer`. Each `frame` first moves the walkers
 * and the specks of wool and now and then renews the score, then paints from back to front: two
 * layers of tiles, sheep, wool, score. Pictures are loaded once in the constructor and freed in
 * the destructor; only the score's texture is replaced along the way. Places and speeds are held
 * in output pixels.
 */
#include <SDL_image.h>
#include <SDL_render.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "bench/drawers.h"
#include "frames/park_sprites.h"

namespace tufflo::bench {
namespace {

constexpr int kWalkFrames = 3;
// The three pictures share 350 milliseconds, about 116.7 each.
constexpr double kWalkFrameTime = 350.0 / kWalkFrames;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

/// What a plain program does: every picture a texture of its own, drawn with blending, each quad a copy.
class BareDrawer : public Drawer {
public:
    BareDrawer(const Pasture& pasture, const std::string& assetFolder, Output& output)
        : pasture_(pasture),
          output_(output),
          renderer_(&output.renderer()),
          tiles_(load(assetFolder + "/" + sharper(pasture.tilesPicture))),
          sheep_(load(assetFolder + "/_imgTFLPrk/TFLPrkshGP_chr1@2x.png")),
          effects_(load(assetFolder + "/_imgTFLPrk/TFLPrkshGP_eff1@2x.png")),
          font_(TTF_OpenFont((assetFolder + "/fonts/game.otf").c_str(), 30 * kPixelScale)) {
        if (!font_) fail("no font");
        for (const Walker& walker : pasture.walkers) {
            // Scaled to pixels once here, so the movement code needs no further conversion of
            // places or speeds.
            walkers_.push_back({walker.start * kPixelScale, walker.speed * kPixelScale, walker.phase});
        }
        order_.resize(walkers_.size());
        for (Speck& speck : specks_) {
            rebirth(speck, random_);
            // Random ages spread the rebirths out; with equal ages all the specks would fade and
            // start again together.
            speck.age = random_.between(0, static_cast<float>(kParticleLife.count()));
        }
        // The score is otherwise made only on every 30th frame, so the first frames would have no
        // texture to draw.
        showScore();
    }

    // The renderer belongs to the output and is left alone.
    ~BareDrawer() override {
        SDL_DestroyTexture(score_);
        TTF_CloseFont(font_);
        for (SDL_Texture* texture : {tiles_, sheep_, effects_}) SDL_DestroyTexture(texture);
    }

    void frame(bool drawn) override {
        ++frames_;
        walk();
        blow();
        if (frames_ % 30 == 0) showScore();
        // Movement comes before this return, so frames that are not drawn still advance the scene
        // and the score.
        if (!drawn) return;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        drawTiles(pasture_.tiles[0]);
        drawTiles(pasture_.tiles[1]);
        drawSheep();
        drawWool();
        // Placed from the right edge by the text's own width, so a longer number grows to the
        // left.
        const SDL_Rect corner{static_cast<int>(kOutputPixels.x) - 16 - scoreSize_.x, 8, scoreSize_.x,
                              scoreSize_.y};
        SDL_RenderCopy(renderer_, score_, nullptr, &corner);
        output_.present();
    }

private:
    struct Step {
        Vec2 place;  ///< pixels
        float speed;
        int phase;
    };
    struct Speck {
        Vec2 place;
        Vec2 velocity;  ///< pixels a frame
        float age;      ///< milliseconds
        int picture;
    };

    static std::string sharper(const std::string& name) {
        return name.substr(0, name.size() - 4) + "@2x.png";
    }

    SDL_Texture* load(const std::string& path) {
        SDL_Surface* pixels = IMG_Load(path.c_str());
        if (!pixels) fail("no picture");
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        // The texture has its own copy of the pixels, so the surface goes at once, before the
        // check that may throw. The caller owns the texture.
        SDL_FreeSurface(pixels);
        if (!texture) fail("no texture");
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    void drawTiles(const std::vector<int>& tiles) {
        const float pitch = cellPitch();
        // Centres the rows; if they are taller than the output this is negative, and top and
        // bottom are cut off equally.
        const float top = (kOutputPixels.y - pitch * kRows) / 2;
        // Gives the rounded edge before a cell. A cell reaches exactly to the next one's edge, so
        // rounding leaves neither gaps nor overlaps: with a pitch of 10.4 the edges are 0, 10, 21
        // and 31, and the cells 10, 11 and 10 wide.
        const auto line = [](float origin, float pitch, int cells) {
            return static_cast<int>(std::floor(origin + 0.5f) + std::floor(cells * pitch + 0.5f));
        };
        const int side = static_cast<int>(pasture_.tileSize.x * kPixelScale);
        const int margin = pasture_.tileMargin * static_cast<int>(kPixelScale);
        const int pitchInPicture = side + pasture_.tileSpacing * static_cast<int>(kPixelScale);
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                const int tile = tiles[y * kColumns + x];
                // 0 is an empty cell, so the pictures count from 1. In a picture of 10 columns,
                // tile 12 becomes index 11: second column, second row.
                if (tile == 0) continue;
                const SDL_Rect source{margin + (tile - 1) % pasture_.tileColumns * pitchInPicture,
                                      margin + (tile - 1) / pasture_.tileColumns * pitchInPicture, side,
                                      side};
                const int left = line(0, pitch, x);
                const int upper = line(top, pitch, y);
                const SDL_Rect cell{left, upper, line(0, pitch, x + 1) - left,
                                    line(top, pitch, y + 1) - upper};
                SDL_RenderCopy(renderer_, tiles_, &source, &cell);
            }
        }
    }

    void walk() {
        for (Step& step : walkers_) {
            step.place.x -= step.speed;
            // Wraps once the whole sprite is past the left edge. Adding the width, rather than
            // setting a place, keeps the overshoot and so the spacing between walkers.
            if (step.place.x < -kSpritePixels / 2) step.place.x += pasture_.wrapWidth * kPixelScale;
        }
    }

    void drawSheep() {
        const float half = kSpritePixels / 2;
        // Sheep lower on the screen are drawn later and cover those behind. Starting from index
        // order with a stable sort keeps sheep at equal height in the same order each frame, so
        // they do not flicker.
        std::iota(order_.begin(), order_.end(), 0);
        std::stable_sort(order_.begin(), order_.end(),
                         [&](int a, int b) { return walkers_[a].place.y < walkers_[b].place.y; });
        // Pictures shown so far, from the frame count rather than a clock. At 60 frames a second,
        // frame 15 is at 250 milliseconds, giving 2; a walker of phase 2 then shows picture (2 +
        // 2) % 3 = 1.
        const int shown = static_cast<int>(frames_ * (1000.0 / kFramesPerSecond) / kWalkFrameTime);
        for (const int index : order_) {
            const Step& step = walkers_[index];
            const SheetFrame frame = pasture_.walkers[index].first + (step.phase + shown) % kWalkFrames;
            // Frames are measured for the plain sheet, and the loaded one has twice the pixels
            // each way.
            const SDL_Rect source{frame.left() * 2, frame.top() * 2, frame.width * 2, frame.height * 2};
            const SDL_Rect place{static_cast<int>(std::lround(step.place.x - half)),
                                 static_cast<int>(std::lround(step.place.y - half)),
                                 static_cast<int>(kSpritePixels), static_cast<int>(kSpritePixels)};
            SDL_RenderCopyEx(renderer_, sheep_, &source, &place, 0, nullptr, SDL_FLIP_HORIZONTAL);
        }
    }

    void rebirth(Speck& speck, Random& random) {
        const float along = random.between(0, kOutputPixels.x);
        const Vec2 way = Vec2::towards(random.between(0, 360));
        const float perFrame = kParticleSpeed * kPixelScale / kFramesPerSecond;
        // Starts anywhere along the middle line, in any direction. The speed is divided by the
        // frame rate because `blow` adds the velocity once per frame; the draw less one is an
        // index into the tufts.
        speck = {{along, kOutputPixels.y / 2}, way * perFrame, 0, random(ParkEffect::wool(1).count) - 1};
    }

    void blow() {
        for (Speck& speck : specks_) {
            speck.age += static_cast<float>(kFrameTime.count());
            // Renewing at the full lifetime keeps every age below it, so the opacity worked out in
            // `drawWool` stays within 0 to 255.
            if (speck.age >= static_cast<float>(kParticleLife.count())) rebirth(speck, random_);
            speck.place += speck.velocity;
        }
    }

    void drawWool() {
        const FrameRun tufts = ParkEffect::wool(1);
        const float life = static_cast<float>(kParticleLife.count());
        for (const Speck& speck : specks_) {
            const SheetFrame frame = tufts[speck.picture];
            const SDL_Rect source{frame.left() * 2, frame.top() * 2, frame.width * 2, frame.height * 2};
            // The tuft is drawn at twice the frame's size, so stepping back by one frame width and
            // height centres it on its place.
            const SDL_Rect place{static_cast<int>(speck.place.x) - frame.width,
                                 static_cast<int>(speck.place.y) - frame.height, frame.width * 2,
                                 frame.height * 2};
            // The opacity is a setting of the shared texture, so it must be set before each copy.
            // Halfway through its life a speck gets 127.
            SDL_SetTextureAlphaMod(effects_, static_cast<Uint8>(255 * (1 - speck.age / life)));
            SDL_RenderCopy(renderer_, effects_, &source, &place);
        }
    }

    void showScore() {
        // The old texture must go before its pointer is overwritten, or each renewal would leak
        // one. The number goes up by one every 30 frames: frame 90 shows 3.
        SDL_DestroyTexture(score_);
        SDL_Surface* text =
            TTF_RenderUTF8_Blended(font_, std::to_string(frames_ / 30).c_str(), {255, 214, 51, 255});
        if (!text) fail("no text");
        score_ = SDL_CreateTextureFromSurface(renderer_, text);
        // Kept for `frame`, and read before the surface is freed.
        scoreSize_ = {text->w, text->h};
        SDL_FreeSurface(text);
    }

    const Pasture& pasture_;
    Output& output_;
    // Members are initialised in the order declared here, and `load` uses the renderer, so it must
    // stay above the textures.
    SDL_Renderer* renderer_;
    SDL_Texture* tiles_;
    SDL_Texture* sheep_;
    SDL_Texture* effects_;
    TTF_Font* font_;
    SDL_Texture* score_ = nullptr;
    SDL_Point scoreSize_{};
    std::vector<Step> walkers_;
    std::vector<int> order_;
    Speck specks_[kParticles];
    Random random_{11};
    int frames_ = 0;
};

}  // namespace

// The drawer keeps references to the pasture and the output, so both must outlive it.
std::unique_ptr<Drawer> bareDrawer(const Pasture& pasture, const std::string& assetFolder, Output& output) {
    return std::make_unique<BareDrawer>(pasture, assetFolder, output);
}

}  // namespace tufflo::bench
