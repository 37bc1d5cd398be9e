#include "platform/scene/Renderer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Textures.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <span>

namespace Morvane::Platform {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// One upright quad over a whole texture, as a rectangle copy.
struct Copy {
    SDL_Rect to{};
    int flip = SDL_FLIP_NONE;
    glm::u8vec4 color{255};
};

// The software renderer's triangle blit does not map texels evenly even at one texel a pixel (a column
// comes twice, another is lost), which leaves a text's strokes uneven: a command that is a single quad
// as a DrawContext lays one out, upright and over its whole texture, is copied as a rectangle instead.
std::optional<Copy> AsCopy(std::span<const DrawVertex> v, std::span<const int> indices) {
    if (v.size() != 4 || !std::ranges::equal(indices, kQuadIndices)) return std::nullopt;
    // Corners in turn: each edge keeps x or y, and its texture coordinate with it.
    for (std::size_t i = 0; i < 4; ++i) {
        const DrawVertex& a = v[i];
        const DrawVertex& b = v[(i + 1) % 4];
        const bool alongX = a.pixelPos.y == b.pixelPos.y && a.uv.y == b.uv.y && a.uv.x != b.uv.x;
        const bool alongY = a.pixelPos.x == b.pixelPos.x && a.uv.x == b.uv.x && a.uv.y != b.uv.y;
        if (alongX == alongY || a.color != v[0].color) return std::nullopt;
        if ((a.uv.x != 0 && a.uv.x != 1) || (a.uv.y != 0 && a.uv.y != 1)) return std::nullopt;
    }
    const DrawVertex& low = v[0];
    const DrawVertex& high = v[2];
    Copy copy;
    const int x0 = static_cast<int>(std::lround(std::min(low.pixelPos.x, high.pixelPos.x)));
    const int y0 = static_cast<int>(std::lround(std::min(low.pixelPos.y, high.pixelPos.y)));
    copy.to = {x0, y0, static_cast<int>(std::lround(std::max(low.pixelPos.x, high.pixelPos.x))) - x0,
               static_cast<int>(std::lround(std::max(low.pixelPos.y, high.pixelPos.y))) - y0};
    if (copy.to.w <= 0 || copy.to.h <= 0) return std::nullopt;
    if ((low.uv.x < high.uv.x) != (low.pixelPos.x < high.pixelPos.x)) copy.flip |= SDL_FLIP_HORIZONTAL;
    if ((low.uv.y < high.uv.y) != (low.pixelPos.y < high.pixelPos.y)) copy.flip |= SDL_FLIP_VERTICAL;
    copy.color = low.color;
    return copy;
}

bool DrawAsCopy(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const DrawVertex> v,
                std::span<const int> indices) {
    const auto copy = AsCopy(v, indices);
    if (!copy) return false;
    SDL_SetTextureColorMod(texture, copy->color.r, copy->color.g, copy->color.b);
    SDL_SetTextureAlphaMod(texture, copy->color.a);
    if (copy->flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, texture, nullptr, &copy->to);
    else
        SDL_RenderCopyEx(renderer, texture, nullptr, &copy->to, 0, nullptr,
                         static_cast<SDL_RendererFlip>(copy->flip));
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
            DrawAsCopy(renderer_, texture,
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
