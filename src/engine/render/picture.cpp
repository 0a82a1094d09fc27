/*
 * Turns an image file into a texture, a record of its ink, and regions cut from it. Decoded holds
 * the surface just long enough for the constructor to fill the texture and the coverage. Regions
 * are cut on demand and kept, each pointing at the picture's own texture, whose pixels a reload
 * swaps in place.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/fault.h"
#include "engine/render/image_header.h"
#include "engine/storage/files.h"

namespace tufflo {

struct Picture::Decoded {
    Decoded(const std::filesystem::path& plain, int wanted) {
        for (density = wanted; density > 1; density /= 2) {
            std::filesystem::path sharper = plain;
            sharper.replace_filename(
                fmt::format("{}@{}x{}", plain.stem().string(), density, plain.extension().string()));
            if (std::error_code ignored; exists(sharper, ignored)) {
                pixels = readImageFile(sharper);
                return;
            }
        }
        pixels = readImageFile(plain);
    }

    Texture texture(SDL_Renderer& renderer, Filter filter) const {
        Texture made(renderer, *pixels, static_cast<float>(density));
        made.setFilter(filter);
        return made;
    }

    SdlPointer<SDL_Surface> pixels;
    int density;
};

Picture::Picture(SDL_Renderer& renderer, const std::string& path, int density, Viewing viewing)
    : Picture(renderer, path, Decoded(path, density * viewing.magnification), viewing) {}

Picture::Picture(SDL_Renderer& renderer, std::string path, const Decoded& decoded, Viewing viewing)
    : path_(std::move(path)),
      viewing_(viewing),
      texture_(decoded.texture(renderer, viewing.filter)),
      coverage_(*decoded.pixels, decoded.density) {}

// Decoding comes before the assignment, so a Fault leaves the old texture in use. The address of
// `texture_` stays the same, and the kept regions rely on that.
void Picture::reload(SDL_Renderer& renderer, int density) {
    texture_ = Decoded(path_, density * viewing_.magnification).texture(renderer, viewing_.filter);
}

// Keyed by the exact four edges. Map nodes do not move, so a reference handed out stays good while
// more regions are added.
const Region& Picture::region(const Rect& frame) const {
    auto [found, fresh] = regions_.try_emplace({frame.left, frame.top, frame.right, frame.bottom});
    if (fresh) found->second = {&texture_, frame, coverage_.ink(frame), coverage_.opaque(frame)};
    return found->second;
}

// The casts drop a partial column or row. A sheet of 300 by 200 units in frames of 100 by 100 has
// 3 columns and 2 rows, and number 5 gives the cell (1, 1).
const Region& Picture::frame(Vec2 frameSize, int number) const {
    const auto columns = static_cast<int>(size().x / frameSize.x);
    const auto rows = static_cast<int>(size().y / frameSize.y);
    if (number < 1 || number > columns * rows) {
        throw Fault("{} has no frame {} of {} by {}", path_, number, frameSize.x, frameSize.y);
    }
    const Vec2 cell{(number - 1) % columns, (number - 1) / columns};
    return region(Rect::at(cell * frameSize, frameSize));
}

SdlPointer<SDL_Surface> readImageFile(const std::string& path) {
    // Pictures come from the network too, so the decoder is chosen here and not by a guess, and the size that
    // a header claims is believed only within reason.
    constexpr int kLongestSide = 8192;
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const std::system_error& error) {
        throw Fault("Cannot read the picture {}: {}", path, error.code().message());
    }
    const std::optional<ImageHeader> header = readImageHeader(bytes);
    if (!header) throw Fault("Cannot read the picture {}: it is neither PNG nor JPEG", path);
    // Checked before the decoder makes room for the pixels: at 4 bytes each, the largest picture
    // let through takes 256 MiB.
    if (header->width < 1 || header->height < 1 || header->width > kLongestSide ||
        header->height > kLongestSide) {
        throw Fault("Cannot read the picture {}: {} by {} pixels is not from 1 to {} a side", path,
                    header->width, header->height, kLongestSide);
    }

    // The stream only borrows `bytes`, and the two loaders leave it open, so it is closed by hand
    // once they are done.
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPointer<SDL_Surface> read(header->format == ImageHeader::Format::png ? IMG_LoadPNG_RW(stream)
                                                                                  : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    SdlPointer<SDL_Surface> pixels(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                        : nullptr);
    if (!pixels) throw Fault("Cannot read the picture {}: {}", path, SDL_GetError());
    return pixels;
}

// Both savers answer 0 for success. The ending is compared with case, so "a.JPG" becomes a PNG.
bool writeImageFile(SDL_Surface& pixels, const std::string& path) {
    constexpr int kJpegQuality = 95;
    return (path.ends_with(".jpg") ? IMG_SaveJPG(&pixels, path.c_str(), kJpegQuality)
                                   : IMG_SavePNG(&pixels, path.c_str())) == 0;
}

}  // namespace tufflo
