#pragma once

#include "platform/scene/Graphic.h"

#include <string>

namespace Morvane::Platform {

// A sprite by resource path, tinted by `color`. Without a sprite it draws a plain rect in `color`.
// Sprites are rasterised at the pixel size they are shown (in steps, so a scale animation does not
// rasterise every frame), which keeps SVG art crisp at any window size.
class UIImage : public Cloneable<UIImage, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1, Top360 = 2, Left360 = 3 };

    UIImage() = default;
    explicit UIImage(std::string spritePath) : sprite_(std::move(spritePath)) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    Type type = Type::Simple;
    // Simple and filled: the sprite keeps its aspect, centred in the rect.
    bool preserveAspect = false;
    // Sliced: how large the corners show, in own units (left, bottom, right, top). They shrink evenly when
    // the rect is smaller than two of them.
    glm::vec4 border{0.f};
    // Sliced: the corners' share of the sprite (left, bottom, right, top, 0..1). Zero means the sprite is all
    // corners: each side's share is its border over the sum of the two opposite borders.
    glm::vec4 spriteBorder{0.f};
    // Sliced: the centre is left out (frames).
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Below 1 the sprite is rasterised smaller and drawn scaled up: soft art (a glow) looks the same and
    // costs a fraction to draw.
    float rasterScale = 1;

    void Draw(DrawContext& ctx) const override;

    // The rect the sprite covers inside `rect` when the aspect is kept.
    static RectF AspectFit(const RectF& rect, float aspect);
    // Texture pixel sizes are rounded up to one of eight steps per octave.
    static glm::ivec2 RasterSize(glm::vec2 pixels);
    // Corner sizes in own units after shrinking to fit the rect.
    static glm::vec4 FittedBorder(const RectF& rect, glm::vec4 border);
    // Outline of a radial fill (centre first, then points on the rect's edge), in own units, with the uv
    // of each point.
    static std::vector<glm::vec2> RadialFan(const RectF& rect, float amount, int origin, bool clockwise);

private:
    TextureId Texture(DrawContext& ctx, glm::vec2 ownSize) const;
    void DrawSliced(DrawContext& ctx, const RectF& rect) const;
    void DrawFilled(DrawContext& ctx, const RectF& rect) const;

    std::string sprite_;
    float fillAmount_ = 1;
};

} // namespace Morvane::Platform
