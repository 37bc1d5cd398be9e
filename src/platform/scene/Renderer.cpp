#include "platform/scene/Renderer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Textures.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>

namespace Morvane::Platform {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// One upright quad of a command, as a rectangle copy from part of its texture.
struct Copy {
    SDL_Rect from{};
    SDL_Rect to{};
    int flip = SDL_FLIP_NONE;
    glm::u8vec4 color{255};
};

// The software renderer's triangle blit does not map texels evenly (a column comes twice, another is lost,
// and a sliced sprite's small corners come out cut straight), so a command made only of upright quads,
// as a DrawContext lays them out, is copied quad by quad as rectangles instead.
std::optional<Copy> AsCopy(std::span<const DrawVertex> v, std::span<const int> six, glm::ivec2 texture) {
    // Two triangles sharing a diagonal: four corners, each x with one u and each y with one v.
    std::array<int, 4> corners{};
    std::size_t count = 0;
    for (int i : six)
        if (std::find(corners.begin(), corners.begin() + count, i) == corners.begin() + count) {
            if (count == 4) return std::nullopt;
            corners[count++] = i;
        }
    if (count != 4) return std::nullopt;
    const auto flat = [&](auto along) {
        return std::ranges::all_of(corners, [&](int i) { return along(v[i]) == along(v[corners[0]]); });
    };
    // A slice with no area (a pill's empty middle row) draws nothing.
    if (flat([](const DrawVertex& c) { return c.pixelPos.x; }) ||
        flat([](const DrawVertex& c) { return c.pixelPos.y; }))
        return Copy{};
    const DrawVertex& low = v[corners[0]];
    const DrawVertex* high = nullptr;
    int lowXs = 0, lowYs = 0;
    for (int i : corners) {
        const DrawVertex& c = v[i];
        const bool sameX = c.pixelPos.x == low.pixelPos.x, sameY = c.pixelPos.y == low.pixelPos.y;
        lowXs += sameX ? 1 : 0;
        lowYs += sameY ? 1 : 0;
        if (!sameX && !sameY) {
            if (high) return std::nullopt;
            high = &c;
        }
    }
    if (!high || lowXs != 2 || lowYs != 2) return std::nullopt;
    for (int i : corners) {
        const DrawVertex& c = v[i];
        const bool x = c.pixelPos.x == low.pixelPos.x
                           ? c.uv.x == low.uv.x
                           : c.pixelPos.x == high->pixelPos.x && c.uv.x == high->uv.x;
        const bool y = c.pixelPos.y == low.pixelPos.y
                           ? c.uv.y == low.uv.y
                           : c.pixelPos.y == high->pixelPos.y && c.uv.y == high->uv.y;
        if (!x || !y || c.color != low.color) return std::nullopt;
    }
    const auto span = [](float a, float b, float scale) {
        const int from = static_cast<int>(std::lround(std::min(a, b) * scale));
        return std::pair{from, static_cast<int>(std::lround(std::max(a, b) * scale)) - from};
    };
    Copy copy;
    std::tie(copy.to.x, copy.to.w) = span(low.pixelPos.x, high->pixelPos.x, 1.f);
    std::tie(copy.to.y, copy.to.h) = span(low.pixelPos.y, high->pixelPos.y, 1.f);
    const glm::vec2 a = glm::clamp(low.uv, 0.f, 1.f), b = glm::clamp(high->uv, 0.f, 1.f);
    std::tie(copy.from.x, copy.from.w) = span(a.x, b.x, static_cast<float>(texture.x));
    std::tie(copy.from.y, copy.from.h) = span(a.y, b.y, static_cast<float>(texture.y));
    // A slice over no texels (the middle of a sprite that is all corners) stretches the texels at its line.
    const auto widen = [](int& from, int& size, int whole) {
        if (size > 0) return;
        size = 1;
        from = std::clamp(from, 0, std::max(whole - 1, 0));
    };
    widen(copy.from.x, copy.from.w, texture.x);
    widen(copy.from.y, copy.from.h, texture.y);
    if ((low.uv.x < high->uv.x) != (low.pixelPos.x < high->pixelPos.x)) copy.flip |= SDL_FLIP_HORIZONTAL;
    if ((low.uv.y < high->uv.y) != (low.pixelPos.y < high->pixelPos.y)) copy.flip |= SDL_FLIP_VERTICAL;
    copy.color = low.color;
    return copy;
}

bool DrawAsCopies(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const DrawVertex> v,
                  std::span<const int> indices) {
    glm::ivec2 size{};
    if (indices.empty() || indices.size() % 6 != 0 ||
        SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0)
        return false;
    for (std::size_t i = 0; i < indices.size(); i += 6)
        if (!AsCopy(v, indices.subspan(i, 6), size)) return false;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const Copy copy = *AsCopy(v, indices.subspan(i, 6), size);
        if (copy.to.w <= 0 || copy.to.h <= 0) continue;
        SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(texture, copy.color.a);
        if (copy.flip == SDL_FLIP_NONE)
            SDL_RenderCopy(renderer, texture, &copy.from, &copy.to);
        else
            SDL_RenderCopyEx(renderer, texture, &copy.from, &copy.to, 0, nullptr,
                             static_cast<SDL_RendererFlip>(copy.flip));
    }
    // A texture shared with geometry draws takes its tint from the vertices again.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ =
        renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Renderer::Draw(const DrawList& list, bool present) {
    if (hasLast_ && list == last_) return false;
    Render(list);
    if (present) SDL_RenderPresent(renderer_);
    last_ = list;
    hasLast_ = true;
    return true;
}

void Renderer::Render(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clearColor.r * 255),
                           static_cast<Uint8>(clearColor.g * 255), static_cast<Uint8>(clearColor.b * 255),
                           static_cast<Uint8>(clearColor.a * 255));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    for (const DrawCommand& command : list.commands) {
        if (command.clip) {
            const SDL_Rect clip{command.clip->x, command.clip->y, command.clip->w, command.clip->h};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* texture = command.texture ? Textures::Native(command.texture) : nullptr;
        const SDL_Vertex* first = vertices + command.firstVertex;
        if (software_ && texture &&
            DrawAsCopies(renderer_, texture,
                         std::span(list.vertices).subspan(command.firstVertex, command.vertexCount),
                         std::span(list.indices).subspan(command.firstIndex, command.indexCount)))
            continue;
        int w = 0, h = 0;
        if (software_ && texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w > 2 &&
            h > 2) {
            inset_.assign(list.vertices.begin() + command.firstVertex,
                          list.vertices.begin() + command.firstVertex + command.vertexCount);
            const glm::vec2 texel{1.f / static_cast<float>(w), 1.f / static_cast<float>(h)};
            for (DrawVertex& v : inset_)
                v.uv = texel + v.uv * (1.f - 2.f * texel);
            first = reinterpret_cast<const SDL_Vertex*>(inset_.data());
        }
        SDL_RenderGeometry(renderer_, texture, first, static_cast<int>(command.vertexCount),
                           list.indices.data() + command.firstIndex, static_cast<int>(command.indexCount));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<Image> Renderer::Capture() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    if (hasLast_) Render(last_);
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

} // namespace Morvane::Platform
