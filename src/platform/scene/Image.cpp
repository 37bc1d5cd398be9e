/*
 * Moves pixels between files and Image, which holds them as tightly packed R, G, B, A bytes, top
 * row first. Loading decodes through SDL_image, converts to that byte order and copies the rows;
 * saving wraps the same bytes in a surface and encodes them in memory before writing. Each SDL
 * object made on the way is released by hand before the function returns.
 */
#include "platform/scene/Image.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

namespace Morvane::Platform {

std::uint32_t Image::Pixel(int x, int y) const {
    Check(x >= 0 && y >= 0 && x < width && y < height, "pixel outside the image");
    // Four bytes a pixel: in an image 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 = 92. Bytes 255,
    // 128, 0, 255 come back as 0xFF8000FF.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) |
           (std::uint32_t{rgba[i + 2]} << 8) | rgba[i + 3];
}

FileResult SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {"image has no pixels"};
    // The surface borrows the image's pixels without copying, so the image must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return {std::string("cannot wrap pixels: ") + SDL_GetError()};
    // Encode to memory, then write atomically like every other file of the game.
    std::vector<char> buffer(
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 5 + 4096);
    // This stream cannot grow, hence the spare room above: 100x100 pixels are 40000 raw bytes and
    // get 54096.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int failed = rw ? IMG_SavePNG_RW(surface, rw, 0) : -1;
    // The position after encoding is the PNG's length, so it must be read before the stream
    // closes.
    const Sint64 written = rw ? SDL_RWtell(rw) : 0;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (failed != 0 || written <= 0) return {std::string("cannot encode PNG: ") + IMG_GetError()};
    return WriteFileAtomic(path, std::string_view(buffer.data(), static_cast<std::size_t>(written)));
}

std::optional<Image> LoadSpriteImage(std::string_view spritePath, int width, int height) {
    const auto file = Resources::SpriteFile(spritePath);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) {
        Log::Error("Missing sprite {}", spritePath);
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return std::nullopt;
    // Only an SVG is drawn at the requested size; other formats keep their own. The stream reads
    // straight from bytes, which therefore has to live until decoding is done.
    SDL_Surface* loaded =
        file->extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    // Byte order R, G, B, A, as captures and SavePng hold them.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::Error("Cannot read the pixels of sprite {}: {}", spritePath, IMG_GetError());
        if (surface) SDL_FreeSurface(surface);
        return std::nullopt;
    }
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(image.height));
    SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may be wider than the row's pixels, while Image
    // has no padding.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[row * static_cast<std::size_t>(y)],
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(y) * surface->pitch,
                    row);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

} // namespace Morvane::Platform
