/*
 * Turns shapes given in an object's own coordinates into pixel-space triangles and gathers them
 * into draw commands. DrawContext holds the matrix, alpha and clip of the current object, so
 * SetObject comes before that object's shapes. Each shape ends in DrawList::Add, which extends the
 * last command or opens a new one. PushClip and PopClip narrow and restore the clip between shapes
 * and must be paired.
 */
#include "platform/scene/DrawList.h"

#include "platform/core/Guard.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Morvane::Platform {

void DrawList::Clear() {
    // clear keeps the vectors' capacity, so a refill of similar size need not allocate.
    vertices.clear();
    indices.clear();
    commands.clear();
}

void DrawList::Add(TextureId texture, const std::optional<PixelRect>& clip, std::span<const DrawVertex> verts,
                   std::span<const int> localIndices) {
    if (verts.empty() || localIndices.empty()) return;
    if (clip && (clip->w <= 0 || clip->h <= 0)) return; // clipped away entirely
    // Only the last command may be extended. Joining an earlier one with the same texture would
    // draw the shape beneath those added in between.
    if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip)
        commands.push_back(DrawCommand{texture, static_cast<std::uint32_t>(indices.size()), 0,
                                       static_cast<std::uint32_t>(vertices.size()), 0, clip});
    DrawCommand& command = commands.back();
    // Indices count from the command's first vertex, not from the start of the list: after one
    // quad of four vertices, local index 2 of the next becomes 6.
    const int base = static_cast<int>(command.vertexCount);
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    for (int i : localIndices) {
        Check(i >= 0 && i < static_cast<int>(verts.size()), "draw index out of range");
        indices.push_back(base + i);
    }
    command.indexCount += static_cast<std::uint32_t>(localIndices.size());
    command.vertexCount += static_cast<std::uint32_t>(verts.size());
}

DrawContext::DrawContext(DrawList& list, glm::mat3 canvasToPixels)
    : list_(list), canvasToPixels_(canvasToPixels) {}

void DrawContext::SetObject(const Object& object, const glm::mat3& world, float alpha,
                            std::optional<PixelRect> clip) {
    object_ = &object;
    matrix_ = canvasToPixels_ * world;
    alpha_ = alpha;
    clip_ = clip;
    // Clips pushed for the previous object end here; the given clip is the new base.
    clipStack_.clear();
}

glm::vec2 DrawContext::PixelScale() const {
    // The first two columns are the images of the unit axes, so their lengths give the scale per
    // axis whatever the rotation; the translation in the third plays no part.
    return {glm::length(glm::vec2(matrix_[0])), glm::length(glm::vec2(matrix_[1]))};
}

glm::ivec2 DrawContext::PixelSize(glm::vec2 ownSize) const {
    const glm::vec2 px = glm::abs(ownSize) * PixelScale();
    // At least one pixel each way: 0.3 rounds to 0 and is raised to 1.
    return {std::max(1, static_cast<int>(std::lround(px.x))),
            std::max(1, static_cast<int>(std::lround(px.y)))};
}

// True when the axes are neither turned nor sheared and both scales match. Signs are ignored, so a
// mirrored placement passes too. The tolerance grows with the scale: at scale 2 it is 0.00002.
bool DrawContext::Upright() const {
    const float sx = std::abs(matrix_[0][0]);
    const float sy = std::abs(matrix_[1][1]);
    const float tolerance = 1e-5f * std::max(sx, sy);
    return std::abs(matrix_[0][1]) <= tolerance && std::abs(matrix_[1][0]) <= tolerance &&
           std::abs(sx - sy) <= tolerance;
}

glm::u8vec4 DrawContext::ToBytes(glm::vec4 color) const {
    color.a *= alpha_;
    // The cast truncates, so adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
    const glm::vec4 c = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
            static_cast<std::uint8_t>(c.a)};
}

void DrawContext::AddQuad(const RectF& rect, glm::vec4 color, TextureId texture, const RectF& uv) {
    const glm::u8vec4 c = ToBytes(color);
    // uv y runs down the texture while own y runs up.
    const DrawVertex v[4] = {
        {TransformPoint(matrix_, rect.min), c, {uv.min.x, uv.max.y}},
        {TransformPoint(matrix_, {rect.max.x, rect.min.y}), c, {uv.max.x, uv.max.y}},
        {TransformPoint(matrix_, rect.max), c, {uv.max.x, uv.min.y}},
        {TransformPoint(matrix_, {rect.min.x, rect.max.y}), c, {uv.min.x, uv.min.y}},
    };
    list_.Add(texture, clip_, v, kQuadIndices);
}

void DrawContext::AddPixelQuad(glm::vec2 topLeft, glm::ivec2 pixels, glm::vec4 color, TextureId texture) {
    const glm::u8vec4 c = ToBytes(color);
    // Snapped to a whole pixel, so that with the whole-number size each texel can fall on one
    // pixel. A corner at (10.4, 20.6) with size 30 by 12 covers 10 to 40 and 21 to 33. The matrix
    // gives only position and direction here, not size or rotation.
    const glm::vec2 corner = glm::round(TransformPoint(matrix_, topLeft));
    // Own x right and own y down, in pixels (a mirrored placement runs them the other way).
    const float right = matrix_[0][0] < 0 ? static_cast<float>(-pixels.x) : static_cast<float>(pixels.x);
    const float down = matrix_[1][1] > 0 ? static_cast<float>(-pixels.y) : static_cast<float>(pixels.y);
    const DrawVertex v[4] = {
        {corner + glm::vec2{0, down}, c, {0, 1}},
        {corner + glm::vec2{right, down}, c, {1, 1}},
        {corner + glm::vec2{right, 0}, c, {1, 0}},
        {corner, c, {0, 0}},
    };
    list_.Add(texture, clip_, v, kQuadIndices);
}

void DrawContext::AddNineSlice(const RectF& rect, glm::vec4 color, TextureId texture, glm::vec4 uvBorder,
                               glm::vec4 rectBorder) {
    // Borders shrink together when the rect is smaller than both of them.
    const glm::vec2 size = rect.Size();
    // Borders are left, bottom, right, top in x, y, z, w. With borders 20 and 40 in a width of 30
    // the factor is 0.5, giving 10 and 20 and a middle column of no width. The uv borders stay as
    // they are, so the corner images are squeezed, not cut.
    const float fitX = rectBorder.x + rectBorder.z > size.x && rectBorder.x + rectBorder.z > 0
                           ? size.x / (rectBorder.x + rectBorder.z)
                           : 1.f;
    const float fitY = rectBorder.y + rectBorder.w > size.y && rectBorder.y + rectBorder.w > 0
                           ? size.y / (rectBorder.y + rectBorder.w)
                           : 1.f;
    const float xs[4] = {rect.min.x, rect.min.x + rectBorder.x * fitX, rect.max.x - rectBorder.z * fitX,
                         rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + rectBorder.y * fitY, rect.max.y - rectBorder.w * fitY,
                         rect.max.y};
    const float us[4] = {0, uvBorder.x, 1 - uvBorder.z, 1};
    const float vs[4] = {1, 1 - uvBorder.y, uvBorder.w, 0}; // texture v runs down
    const glm::u8vec4 c = ToBytes(color);
    DrawVertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            v[j * 4 + i] = {TransformPoint(matrix_, {xs[i], ys[j]}), c, {us[i], vs[j]}};
    // Nine cells of two triangles each, six indices per cell. Cell 0 has corners 0, 1, 4 and 5 and
    // yields 0, 1, 5 and 0, 5, 4.
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i, b = a + 1, d = a + 4, e = a + 5;
            for (int k : {a, b, e, a, e, d})
                idx[n++] = k;
        }
    list_.Add(texture, clip_, v, idx);
}

void DrawContext::AddRoundedRect(const RectF& rect, float radius, glm::vec4 color, int segmentsPerCorner) {
    // At most half the shorter side, or opposite corners would overlap: a 100 by 40 rect asked for
    // radius 30 gets 20.
    radius = std::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) * 0.5f);
    segmentsPerCorner = std::clamp(segmentsPerCorner, 1, 32);
    if (radius <= 0) {
        AddQuad(rect, color);
        return;
    }
    // Point 0 is the centre of a triangle fan; the outline follows from index 1.
    std::vector<glm::vec2> points{rect.Center()};
    const glm::vec2 centres[4] = {{rect.max.x - radius, rect.max.y - radius},
                                  {rect.min.x + radius, rect.max.y - radius},
                                  {rect.min.x + radius, rect.min.y + radius},
                                  {rect.max.x - radius, rect.min.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int s = 0; s <= segmentsPerCorner; ++s) {
            // Each corner sweeps a quarter turn from where the last one ended, starting at max x
            // and max y. Both ends are included, so 8 segments give 9 points per corner and a ring
            // of 36.
            const float a = (corner + static_cast<float>(s) / segmentsPerCorner) * 1.5707963f;
            points.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    std::vector<int> idx;
    const int ring = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        // The remainder closes the ring: with 36 points the last triangle joins 36 back to 1.
        idx.push_back(1 + (i + 1) % ring);
    }
    std::vector<glm::vec2> uvs(points.size(), glm::vec2(0.5f));
    AddTriangles(points, uvs, color, idx, 0);
}

void DrawContext::AddTriangles(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
                               glm::vec4 color, std::span<const int> indices, TextureId texture) {
    Check(uvs.size() == positions.size(), "one uv per position");
    const glm::u8vec4 c = ToBytes(color);
    // The buffer is kept between calls to reuse its memory; Add copies from it before returning.
    scratch_.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        scratch_[i] = {TransformPoint(matrix_, positions[i]), c, uvs[i]};
    list_.Add(texture, clip_, scratch_, indices);
}

void DrawContext::PushClip(const RectF& rect) {
    // Saved even when there is no clip, so PopClip can restore that state too.
    clipStack_.push_back(clip_);
    glm::vec2 low(1e30f), high(-1e30f);
    for (glm::vec2 p :
         {rect.min, rect.max, glm::vec2{rect.min.x, rect.max.y}, glm::vec2{rect.max.x, rect.min.y}}) {
        const glm::vec2 q = TransformPoint(matrix_, p);
        // Any corner may be the extreme one after a rotation or mirroring, so the clip is the
        // upright box around all four.
        low = glm::min(low, q);
        high = glm::max(high, q);
    }
    // Rounded outwards so partly covered pixels stay in: 10.2 to 19.5 becomes x 10 and width 10.
    PixelRect r{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)), 0, 0};
    r.w = static_cast<int>(std::ceil(high.x)) - r.x;
    r.h = static_cast<int>(std::ceil(high.y)) - r.y;
    if (clip_) {
        const int x0 = std::max(r.x, clip_->x), y0 = std::max(r.y, clip_->y);
        const int x1 = std::min(r.x + r.w, clip_->x + clip_->w),
                  y1 = std::min(r.y + r.h, clip_->y + clip_->h);
        // Rects that do not meet give a size of 0 instead of a negative one, and DrawList::Add
        // then drops whatever is drawn under this clip.
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clip_ = r;
}

void DrawContext::PopClip() {
    Check(!clipStack_.empty(), "PopClip without PushClip");
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

} // namespace Morvane::Platform
