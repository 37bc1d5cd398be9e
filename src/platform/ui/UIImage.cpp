/*
 * Draws a rect as a plain, nine-sliced or partly filled image, tinted with a colour and optionally
 * textured with a sprite. Draw picks the path from the type. Each path works out its geometry
 * first, then asks Texture for the sprite at a raster size that suits the size shown, and passes
 * both to the DrawContext. The static helpers do the geometry from their arguments alone.
 */
#include "platform/ui/UIImage.h"

#include "platform/scene/Object.h"
#include "platform/scene/Textures.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Morvane::Platform {

namespace {

constexpr float Pi = 3.14159265358979f;

// Where the ray from the rect's centre at this angle leaves the rect.
glm::vec2 EdgePoint(const RectF& rect, float degrees) {
    glm::vec2 c = rect.Center();
    glm::vec2 half = rect.Size() * 0.5f;
    glm::vec2 d{std::cos(degrees * Pi / 180.0f), std::sin(degrees * Pi / 180.0f)};
    // Each axis gives the distance to its own pair of edges, and the nearer one wins. A ray
    // parallel to an edge never meets it, so it gets a huge distance instead of a division by
    // zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

glm::vec2 Uv(const RectF& rect, glm::vec2 p) {
    glm::vec2 size = glm::max(rect.Size(), glm::vec2(1e-6f));
    glm::vec2 t =
        glm::clamp((p - rect.min) / size, glm::vec2(0.f), glm::vec2(1.f)); // the renderer refuses others
    return {t.x, 1.0f - t.y};                                              // textures run top to bottom
}

RectF UvOf(const RectF& part, const RectF& whole) {
    glm::vec2 a = Uv(whole, part.min);
    glm::vec2 b = Uv(whole, part.max);
    // Uv flips y, so the two v values trade places to keep the minimum first. The left half of a
    // rect gives (0, 0) to (0.5, 1).
    return {{a.x, b.y}, {b.x, a.y}};
}

} // namespace

void UIImage::SetFillAmount(float amount) {
    // NaN and both infinities count as empty; clamp alone would let NaN through.
    fillAmount_ = std::clamp(std::isfinite(amount) ? amount : 0.f, 0.f, 1.f);
}

RectF UIImage::AspectFit(const RectF& rect, float aspect) {
    glm::vec2 size = rect.Size();
    if (aspect <= 0 || size.x <= 0 || size.y <= 0) return rect;
    // The side that is too long shrinks: a 200 by 100 rect with aspect 1 gives a centred 100 by
    // 100.
    glm::vec2 fitted =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 c = rect.Center();
    return {c - fitted * 0.5f, c + fitted * 0.5f};
}

glm::ivec2 UIImage::RasterSize(glm::vec2 pixels) {
    auto step = [](float v) {
        v = std::clamp(v, 4.0f, 4096.0f);
        // For 100 the unit is 8, and 12.5 units round up to 13, giving 104. Nearby sizes thus
        // share one raster size.
        float unit = std::exp2(std::floor(std::log2(v)) - 3); // eight steps per octave
        return static_cast<int>(std::ceil(v / unit - 1e-4f) * unit);
    };
    return {step(pixels.x), step(pixels.y)};
}

glm::vec4 UIImage::FittedBorder(const RectF& rect, glm::vec4 border) {
    glm::vec4 b = glm::max(border, glm::vec4(0.f));
    // Borders of 30 and 30 in a width of 40 scale by two thirds, and the same factor then applies
    // to all four sides.
    float sx = b.x + b.z > rect.Width() && b.x + b.z > 0 ? std::max(rect.Width(), 0.f) / (b.x + b.z) : 1.0f;
    float sy = b.y + b.w > rect.Height() && b.y + b.w > 0 ? std::max(rect.Height(), 0.f) / (b.y + b.w) : 1.0f;
    float s = std::min(sx, sy); // evenly, so round corners stay round
    return b * s;
}

std::vector<glm::vec2> UIImage::RadialFan(const RectF& rect, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    std::vector<glm::vec2> points{rect.Center()};
    if (amount <= 0) return points;
    // Degrees counted from the positive x axis: origin 0 starts towards min.y, 1 towards max.x, 2
    // towards max.y and 3 towards min.x.
    static constexpr float startAngles[4] = {-90, 0, 90, 180};
    float start = startAngles[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = 360.0f * amount;
    std::vector<float> along;
    for (float s = 0; s < sweep; s += 5.0f)
        along.push_back(s);
    along.push_back(sweep);
    glm::vec2 half = rect.Size() * 0.5f;
    for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y),
                             glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y)}) {
        float a = std::atan2(corner.y, corner.x) * 180.0f / Pi;
        // How far along the sweep the corner lies; 720 keeps fmod's input positive. Corners passed
        // by the sweep become points, or the outline would cut straight across them.
        float s = std::fmod((a - start) * dir + 720.0f, 360.0f);
        if (s > 0 && s < sweep) along.push_back(s);
    }
    std::sort(along.begin(), along.end());
    for (float s : along)
        points.push_back(EdgePoint(rect, start + dir * s));
    return points;
}

TextureId UIImage::Texture(DrawContext& ctx, glm::vec2 ownSize) const {
    if (sprite_.empty()) return 0;
    return Textures::Sprite(
        sprite_, RasterSize(glm::abs(glm::vec2(ctx.PixelSize(ownSize))) * std::clamp(rasterScale, 0.f, 1.f)));
}

void UIImage::Draw(DrawContext& ctx) const {
    RectF rect = GetObject().Rect();
    if (rect.Width() <= 0 || rect.Height() <= 0 || color.a <= 0) return;
    switch (type) {
    case Type::Sliced:
        DrawSliced(ctx, rect);
        return;
    case Type::Filled:
        DrawFilled(ctx, rect);
        return;
    case Type::Simple:
        break;
    }
    if (preserveAspect && !sprite_.empty()) rect = AspectFit(rect, Textures::SpriteAspect(sprite_));
    ctx.AddQuad(rect, color, Texture(ctx, rect.Size()));
}

void UIImage::DrawSliced(DrawContext& ctx, const RectF& rect) const {
    glm::vec4 b = FittedBorder(rect, border);
    if (sprite_.empty() || (b.x + b.z <= 0 && b.y + b.w <= 0)) {
        ctx.AddQuad(rect, color, Texture(ctx, rect.Size()));
        return;
    }
    glm::vec4 share = spriteBorder;
    // With no share given for an axis, the shown borders divide the whole sprite: 10 and 30 become
    // 0.25 and 0.75.
    if (share.x + share.z <= 0 && b.x + b.z > 0) share.x = b.x / (b.x + b.z), share.z = b.z / (b.x + b.z);
    if (share.y + share.w <= 0 && b.y + b.w > 0) share.y = b.y / (b.y + b.w), share.w = b.w / (b.y + b.w);
    share = glm::clamp(share, glm::vec4(0.f), glm::vec4(1.f));
    // Rasterise so the sprite's corners come out at the corners' shown pixel size.
    glm::vec2 spriteOwnSize{share.x + share.z > 0 ? (b.x + b.z) / (share.x + share.z) : rect.Width(),
                            share.y + share.w > 0 ? (b.y + b.w) / (share.y + share.w) : rect.Height()};
    // Borders of 20 and 20 that cover half of the sprite's width ask for a sprite 80 wide,
    // whatever the rect's width.
    TextureId texture = Texture(ctx, spriteOwnSize);
    if (!fillCenter) {
        // Frames: the four edges and corners only, as eight quads.
        float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
        float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
        float us[4] = {0, share.x, 1 - share.z, 1};
        // Falls while ys rises, because textures run top to bottom.
        float vs[4] = {1, 1 - share.y, share.w, 0};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (i != 1 || j != 1)
                    ctx.AddQuad({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, color, texture,
                                {{us[i], vs[j + 1]}, {us[i + 1], vs[j]}});
        return;
    }
    ctx.AddNineSlice(rect, color, texture, share, b);
}

void UIImage::DrawFilled(DrawContext& ctx, const RectF& full) const {
    RectF rect = preserveAspect && !sprite_.empty() ? AspectFit(full, Textures::SpriteAspect(sprite_)) : full;
    if (fillAmount_ <= 0) return;
    TextureId texture = Texture(ctx, rect.Size());
    if (fillMethod == FillMethod::Radial360) {
        std::vector<glm::vec2> points = RadialFan(rect, fillAmount_, fillOrigin, fillClockwise);
        std::vector<glm::vec2> uvs;
        uvs.reserve(points.size());
        for (glm::vec2 p : points)
            uvs.push_back(Uv(rect, p));
        std::vector<int> indices;
        // Every triangle joins the centre, point 0, to two neighbouring edge points.
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        ctx.AddTriangles(points, uvs, color, indices, texture);
        return;
    }
    RectF part = rect;
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        float w = rect.Width() * fillAmount_;
        if (fromFar)
            part.min.x = rect.max.x - w;
        else
            part.max.x = rect.min.x + w;
    } else {
        float h = rect.Height() * fillAmount_;
        if (fromFar)
            part.min.y = rect.max.y - h;
        else
            part.max.y = rect.min.y + h;
    }
    // Texture coordinates are taken against the whole rect, so a partial fill uncovers the sprite
    // instead of squeezing it.
    ctx.AddQuad(part, color, texture, UvOf(part, rect));
}

} // namespace Morvane::Platform
