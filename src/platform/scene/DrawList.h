#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Morvane::Platform {

class Object;

// 0 is no texture: plain colour.
using TextureId = std::uint32_t;

// Laid out as SDL_Vertex, so the list goes to SDL_RenderGeometry as it is.
struct DrawVertex {
    glm::vec2 pixelPos;
    glm::u8vec4 color;
    glm::vec2 uv;
    bool operator==(const DrawVertex&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// A quad's two triangles over its four corners taken in turn.
inline constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Indices count from the command's first vertex, so each draw hands SDL only its own vertices.
struct DrawCommand {
    TextureId texture = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::optional<PixelRect> clip;
    bool operator==(const DrawCommand&) const = default;
};

// One frame's geometry in window pixels.
class DrawList {
public:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;

    void Clear();
    // Appends triangles; consecutive ones with the same texture and clip share a command.
    void Add(TextureId texture, const std::optional<PixelRect>& clip, std::span<const DrawVertex> verts,
             std::span<const int> localIndices);
    bool operator==(const DrawList&) const = default;
};

// What a Graphic draws with: its object's placement in pixels, the inherited alpha and the clip.
class DrawContext {
public:
    DrawContext(DrawList& list, glm::mat3 canvasToPixels);

    DrawList& List() { return list_; }
    const Object& GetObject() const { return *object_; }
    // Own units of the object being drawn to window pixels.
    const glm::mat3& Matrix() const { return matrix_; }
    // Pixels per own unit along each axis (rasterise at this size to stay crisp).
    glm::vec2 PixelScale() const;
    glm::ivec2 PixelSize(glm::vec2 ownSize) const;
    // Neither turned nor skewed, and as many pixels per unit across as up.
    bool Upright() const;
    float Alpha() const { return alpha_; }

    void AddQuad(const RectF& rect, glm::vec4 color, TextureId texture = 0,
                 const RectF& uv = {{0, 0}, {1, 1}});
    // A texture one texel to a pixel, its top-left corner (own units) moved to the nearest whole pixel,
    // so nothing resamples it. For an upright placement.
    void AddPixelQuad(glm::vec2 topLeft, glm::ivec2 pixels, glm::vec4 color, TextureId texture);
    // border: left, bottom, right, top; uvBorder as fractions of the texture, rectBorder in own units.
    void AddNineSlice(const RectF& rect, glm::vec4 color, TextureId texture, glm::vec4 uvBorder,
                      glm::vec4 rectBorder);
    void AddRoundedRect(const RectF& rect, float radius, glm::vec4 color, int segmentsPerCorner = 6);
    // Triangles in own units.
    void AddTriangles(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs, glm::vec4 color,
                      std::span<const int> indices, TextureId texture = 0);
    // Clips what follows to the rect (own units; rotated rects clip to their bounds), within the current
    // clip.
    void PushClip(const RectF& rect);
    void PopClip();
    const std::optional<PixelRect>& CurrentClip() const { return clip_; }

    // The engine moves the context from object to object.
    void SetObject(const Object& object, const glm::mat3& world, float alpha, std::optional<PixelRect> clip);
    const glm::mat3& CanvasToPixels() const { return canvasToPixels_; }

private:
    glm::u8vec4 ToBytes(glm::vec4 color) const;
    DrawList& list_;
    glm::mat3 canvasToPixels_;
    glm::mat3 matrix_{1.f};
    const Object* object_ = nullptr;
    float alpha_ = 1;
    std::optional<PixelRect> clip_;
    std::vector<std::optional<PixelRect>> clipStack_;
    std::vector<DrawVertex> scratch_;
};

} // namespace Morvane::Platform
