/*
 * Hands out textures by id and loads sprites on demand. A sprite request goes from path to file,
 * then to a cache keyed by path and raster size, and only a miss there decodes the file and may
 * evict older sprites. Ids count up from 1, and 0 means none. Eviction judges age by a frame
 * counter, so NextFrame has to be called for sprites to grow old. The static Textures functions
 * mostly forward to the current engine's store.
 */
#include "platform/scene/Textures.h"

#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/scene/Engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <charconv>
#include <optional>

namespace Morvane::Platform {

namespace {

constexpr int kMaxTextureSide = 4096;

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

// Loads a sprite file: SVG at the given size (0, 0 for its own size), PNG as it is.
SDL_Surface* LoadSurface(const std::filesystem::path& file, glm::ivec2 size) {
    const auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    // The stream reads from bytes without copying, so it must be closed before bytes goes away.
    // Neither image call closes it here, and the caller has to free the returned surface.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IsSvg(file) ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

// A number attribute of the root element ("128", "128px"); none when absent or not a plain number.
std::optional<float> NumberAttribute(std::string_view tag, std::string_view name) {
    // The leading space stops "width" from matching the end of a longer name such as stroke-width.
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const char* last = tag.data() + tag.size();
    float value = 0;
    const auto [end, error] = std::from_chars(tag.data() + at + key.size(), last, value);
    const std::string_view rest(end, static_cast<std::size_t>(last - end));
    // Values like "100%" or "10mm" are refused, as they cannot be compared as plain pixels.
    if (error != std::errc() || value <= 0 || !(rest.starts_with('"') || rest.starts_with("px\"")))
        return std::nullopt;
    return value;
}

// Width over height read from the root element's width and height, else its view box: rasterising
// the whole drawing only to learn its shape cost more than the drawing itself at start-up.
std::optional<float> SvgAspect(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    const std::string_view text = *bytes;
    const auto open = text.find("<svg");
    // When "<svg" is absent, open is npos and this search gives npos too, so one check covers
    // both.
    const auto close = text.find('>', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    const auto width = NumberAttribute(tag, "width");
    const auto height = NumberAttribute(tag, "height");
    if (width && height) return *width / *height;
    const auto box = tag.find(" viewBox=\"");
    if (box == std::string_view::npos) return std::nullopt;
    // The view box lists min x, min y, width and height: "0 0 200 100" gives 200 / 100 = 2.
    float values[4] = {};
    // Ten characters are the length of the search key, up to and including the opening quote.
    const char* cursor = tag.data() + box + 10;
    const char* last = tag.data() + tag.size();
    for (float& value : values) {
        while (cursor < last && (*cursor == ' ' || *cursor == ','))
            ++cursor;
        const auto [end, error] = std::from_chars(cursor, last, value);
        if (error != std::errc()) return std::nullopt;
        cursor = end;
    }
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return values[2] / values[3];
}

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures as well.
TextureStore::~TextureStore() {
    for (auto& [id, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// The store takes ownership of the texture. A null one still gets an id and a size, which keeps
// Size working without a renderer.
TextureId TextureStore::Add(SDL_Texture* texture, glm::ivec2 size) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    const TextureId id = next_++;
    textures_[id] = Entry{texture, size};
    return id;
}

// Built on first need and shared by every sprite that fails. Release refuses this id, so one user
// cannot take it from the others.
TextureId TextureStore::Fallback() {
    if (fallback_) return fallback_;
    // A loud checker, so a missing sprite is seen at once.
    std::uint32_t pixels[8 * 8];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[y * 8 + x] = ((x / 2 + y / 2) % 2) ? 0xFFFF00FFu : 0xFF000000u;
    fallback_ = FromPixels(8, 8, pixels);
    return fallback_;
}

// Misses are remembered too, so an absent file is looked up once per resource root. The returned
// reference stays good until a changed root clears the map.
const TextureStore::Resolved& TextureStore::Resolve(std::string_view path) {
    if (const auto& root = Resources::Root(); root != resolvedRoot_) {
        resolved_.clear();
        resolvedRoot_ = root;
    }
    if (auto it = resolved_.find(path); it != resolved_.end()) return it->second;
    Resolved resolved{Resources::SpriteFile(path)};
    resolved.svg = resolved.file && IsSvg(*resolved.file);
    return resolved_.emplace(std::string(path), std::move(resolved)).first->second;
}

TextureId TextureStore::Sprite(std::string_view path, glm::ivec2 pixelSize) {
    const Resolved& resolved = Resolve(path);
    const auto& file = resolved.file;
    if (!file) {
        if (!reported_.contains(path)) {
            reported_.emplace(std::string(path), true);
            Log::Error("Missing sprite {}", path);
        }
        return Fallback();
    }
    const bool svg = resolved.svg;
    // Zero or negative sides become 1, and 5000 becomes 4096.
    pixelSize = glm::clamp(pixelSize, glm::ivec2(1), glm::ivec2(kMaxTextureSide));
    // An SVG has one entry per raster size. Other files load at their own size, so all requests
    // share the key 0, 0.
    const auto key = svg ? std::tuple{path, pixelSize.x, pixelSize.y} : std::tuple{path, 0, 0};
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        // The new stamp keeps a sprite in use out of Evict's reach.
        if (auto entry = textures_.find(it->second); entry != textures_.end())
            entry->second.lastUsed = frame_;
        return it->second;
    }
    TextureId id = 0;
    if (!renderer_) {
        // Nothing is decoded without a renderer; the requested size stands in for the real one.
        id = Add(nullptr, pixelSize);
    } else if (SDL_Surface* surface = LoadSurface(*file, svg ? pixelSize : glm::ivec2(0))) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        const glm::ivec2 size{surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (texture) id = Add(texture, size);
    }
    if (!id) {
        Log::Error("Cannot load sprite {}: {}", path, IMG_GetError());
        // The fallback id is cached under this key below, so a broken file is neither decoded nor
        // logged again at the same size.
        id = Fallback();
    } else {
        Entry& entry = textures_[id];
        entry.sprite = true;
        entry.lastUsed = frame_;
        // Counts 4 bytes per pixel; Release must subtract the same amount or the total drifts.
        spriteBytes_ += static_cast<std::size_t>(entry.size.x) * static_cast<std::size_t>(entry.size.y) * 4;
        // Runs after the new sprite is stamped with the current frame, so it cannot evict the one
        // just made.
        Evict();
    }
    sprites_[{std::string(path), std::get<1>(key), std::get<2>(key)}] = id;
    return id;
}

// Rows must be packed, as the pitch is exactly width * 4 bytes. These textures do not count
// towards the sprite budget and stay until Release or the end of the store.
TextureId TextureStore::FromPixels(int width, int height, const std::uint32_t* rgba) {
    Check(width > 0 && height > 0 && width <= kMaxTextureSide && height <= kMaxTextureSide,
          "bad texture size");
    Check(rgba != nullptr, "no pixels");
    SDL_Texture* texture = nullptr;
    if (renderer_) {
        texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
        Check(texture != nullptr, "cannot create a texture");
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    }
    return Add(texture, {width, height});
}

void TextureStore::Evict() {
    while (spriteBytes_ > budget_) {
        // The least recently drawn sprite, unless everything was drawn this frame or the last.
        TextureId oldest = 0;
        // In frame 10 this starts at 9, so only sprites last used in frame 8 or earlier qualify.
        // If there are none, the store stays over budget.
        std::uint64_t oldestUse = frame_ > 0 ? frame_ - 1 : 0;
        for (const auto& [id, entry] : textures_)
            if (entry.sprite && entry.lastUsed < oldestUse) {
                oldest = id;
                oldestUse = entry.lastUsed;
            }
        if (!oldest) return;
        Release(oldest);
    }
}

// Ignores 0 and unknown ids, so releasing twice does no harm.
void TextureStore::Release(TextureId id) {
    if (id == 0 || id == fallback_) return;
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second.sprite)
        spriteBytes_ -=
            static_cast<std::size_t>(it->second.size.x) * static_cast<std::size_t>(it->second.size.y) * 4;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    // Without this, Sprite would go on returning the dead id from its cache instead of loading the
    // file again.
    std::erase_if(sprites_, [&](const auto& entry) { return entry.second == id; });
}

glm::ivec2 TextureStore::Size(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(0) : it->second.size;
}

SDL_Texture* TextureStore::Native(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.texture;
}

// The answer is kept per path for the life of the store, including the 1 given for a missing or
// unreadable file. An SVG whose header tells nothing is rasterised at its own size, as a last
// resort.
float TextureStore::SpriteAspect(std::string_view path) {
    if (auto it = aspects_.find(path); it != aspects_.end()) return it->second;
    float aspect = 1;
    if (const auto& file = Resolve(path).file) {
        if (const auto fromHeader = IsSvg(*file) ? SvgAspect(*file) : std::nullopt) {
            aspect = *fromHeader;
        } else if (SDL_Surface* surface = LoadSurface(*file, {0, 0})) {
            if (surface->h > 0) aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
            SDL_FreeSurface(surface);
        }
    }
    aspects_.emplace(std::string(path), aspect);
    return aspect;
}

TextureId Textures::Sprite(std::string_view path, glm::ivec2 pixelSize) {
    return Engine::Instance().Textures().Sprite(path, pixelSize);
}
TextureId Textures::FromPixels(int width, int height, const std::uint32_t* rgba) {
    return Engine::Instance().Textures().FromPixels(width, height, rgba);
}
// The check lets owners release their textures even after the engine has gone.
void Textures::Release(TextureId id) {
    if (Engine::Exists()) Engine::Instance().Textures().Release(id);
}
glm::ivec2 Textures::Size(TextureId id) {
    return Engine::Instance().Textures().Size(id);
}
float Textures::SpriteAspect(std::string_view path) {
    return Engine::Instance().Textures().SpriteAspect(path);
}
// Asks Resources directly, so a missing sprite is neither logged by the store nor marked as
// reported.
bool Textures::SpriteExists(std::string_view path) {
    return Resources::SpriteFile(path).has_value();
}
SDL_Texture* Textures::Native(TextureId id) {
    return Engine::Instance().Textures().Native(id);
}

} // namespace Morvane::Platform
