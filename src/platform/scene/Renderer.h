#pragma once

#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Morvane::Platform {

// Draws a DrawList with SDL_RenderGeometry; a list equal to the last one drawn is not drawn again.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Returns false (and leaves the screen as it is) when nothing changed since the last draw.
    bool Draw(const DrawList& list, bool present = true);
    // Draws the last list again into the current target and reads it back.
    std::optional<Image> Capture();
    void Invalidate() { hasLast_ = false; }
    SDL_Renderer* Native() const { return renderer_; }
    glm::vec4 clearColor{0.f, 0.f, 0.f, 1.f};

private:
    struct Upright;
    void Render(const DrawList& list);
    // Software only: quads turned by one angle are copied upright into a texture of their own, which is
    // then turned as a whole, with smoothing and without seams between them. False draws nothing.
    bool DrawTurned(const DrawCommand& command, SDL_Texture* texture, std::span<const DrawVertex> vertices,
                    std::span<const int> indices);
    SDL_Texture* UprightTexture(TextureId source, SDL_Texture* texture, const Upright& upright);
    void SetClip(const DrawCommand& command);
    SDL_Renderer* renderer_;
    // SDL's software renderer reads a texel before the texture when a triangle samples its very edge,
    // which faults on a large texture: its texture coordinates are kept a texel inside. A command made
    // only of upright quads is copied as rectangles there instead.
    bool software_ = false;
    bool targets_ = false;
    std::vector<DrawVertex> inset_;
    // Upright pictures of turned quads, kept while drawn: a spinning sprite only turns again.
    struct Kept;
    std::vector<Kept> kept_;
    std::uint64_t renders_ = 0;
    DrawList last_;
    bool hasLast_ = false;
};

} // namespace Morvane::Platform
