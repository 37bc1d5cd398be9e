#pragma once

#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"

#include <glm/vec4.hpp>
#include <optional>
#include <vector>

struct SDL_Renderer;

namespace Morvane::Platform {

// Draws a DrawList with SDL_RenderGeometry; a list equal to the last one drawn is not drawn again.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    // Returns false (and leaves the screen as it is) when nothing changed since the last draw.
    bool Draw(const DrawList& list, bool present = true);
    // Draws the last list again into the current target and reads it back.
    std::optional<Image> Capture();
    void Invalidate() { hasLast_ = false; }
    SDL_Renderer* Native() const { return renderer_; }
    glm::vec4 clearColor{0.f, 0.f, 0.f, 1.f};

private:
    void Render(const DrawList& list);
    SDL_Renderer* renderer_;
    // SDL's software renderer reads a texel before the texture when a triangle samples its very edge,
    // which faults on a large texture: its texture coordinates are kept a texel inside. A command made
    // only of upright quads is copied as rectangles there instead.
    bool software_ = false;
    std::vector<DrawVertex> inset_;
    DrawList last_;
    bool hasLast_ = false;
};

} // namespace Morvane::Platform
