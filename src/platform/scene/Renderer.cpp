#include "platform/scene/Renderer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Textures.h"

#include <SDL.h>

namespace Morvane::Platform {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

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
