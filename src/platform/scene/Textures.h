#pragma once

#include "platform/scene/DrawList.h"

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Morvane::Platform {

// Textures of the current engine's renderer. Without a renderer (plain unit tests) ids and sizes are
// still kept, so layout code runs the same.
class Textures {
public:
    // A sprite by resource path, rasterised (SVG) at the pixel size it is shown; cached by path and size.
    // A missing sprite gives a visible fallback and one error line.
    static TextureId Sprite(std::string_view path, glm::ivec2 pixelSize);
    // rgba: one 0xAABBGGRR word per pixel (bytes R, G, B, A in memory), rows top to bottom.
    static TextureId FromPixels(int width, int height, const std::uint32_t* rgba);
    static void Release(TextureId id);
    static glm::ivec2 Size(TextureId id);
    // Width over height of the sprite's own size; 1 when missing.
    static float SpriteAspect(std::string_view path);
    static bool SpriteExists(std::string_view path);
    // The renderer's texture behind an id (nullptr for 0 or without a renderer).
    static SDL_Texture* Native(TextureId id);
};

// The registry itself; the engine owns one.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    TextureId Sprite(std::string_view path, glm::ivec2 pixelSize);
    TextureId FromPixels(int width, int height, const std::uint32_t* rgba);
    void Release(TextureId id);
    glm::ivec2 Size(TextureId id) const;
    float SpriteAspect(std::string_view path);
    SDL_Texture* Native(TextureId id) const;
    int Count() const { return static_cast<int>(textures_.size()); }
    // Sprites rasterised at many sizes (a growing tile) would pile up: past the budget, those not drawn
    // for a while are dropped and made again when needed.
    void NextFrame() { ++frame_; }
    void SetSpriteBudgetBytes(std::size_t bytes) { budget_ = bytes; }
    std::size_t SpriteBytes() const { return spriteBytes_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};
        bool sprite = false;
        std::uint64_t lastUsed = 0;
    };
    // A sprite's file, found once: every draw asks for its sprite, and looking on disk each time cost
    // more than the rest of the frame.
    struct Resolved {
        std::optional<std::filesystem::path> file;
        bool svg = false;
    };
    const Resolved& Resolve(std::string_view path);
    void Evict();
    TextureId Add(SDL_Texture* texture, glm::ivec2 size);
    TextureId Fallback();

    SDL_Renderer* renderer_;
    TextureId next_ = 1;
    TextureId fallback_ = 0;
    std::unordered_map<TextureId, Entry> textures_;
    // Sprite path and raster size; looked up by a path view, so a draw copies no name.
    struct SpriteKeyLess {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
        template <class K> static std::tuple<std::string_view, int, int> View(const K& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
    };
    std::map<std::tuple<std::string, int, int>, TextureId, SpriteKeyLess> sprites_;
    std::map<std::string, float, std::less<>> aspects_;
    std::map<std::string, Resolved, std::less<>> resolved_;
    std::filesystem::path resolvedRoot_;
    std::map<std::string, bool, std::less<>> reported_;
    std::uint64_t frame_ = 0;
    std::size_t budget_ = std::size_t{128} << 20;
    std::size_t spriteBytes_ = 0;
};

} // namespace Morvane::Platform
