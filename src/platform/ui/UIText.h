#pragma once

#include "platform/scene/Graphic.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <string>

namespace Morvane::Platform {

namespace Detail {
struct TextCache;
// Owns the rasterised runs of one text; a copy starts empty (a copied text draws its own).
class TextCacheHolder {
public:
    TextCacheHolder();
    TextCacheHolder(const TextCacheHolder&);
    TextCacheHolder& operator=(const TextCacheHolder&);
    ~TextCacheHolder();
    TextCache& Get() const { return *cache_; }

private:
    std::unique_ptr<TextCache> cache_;
};
} // namespace Detail

// Measures with the real type face at pixelScale pixels per unit, in own units.
class FontMeasurer : public TextMeasurer {
public:
    FontMeasurer(Font font, float pixelScale) : font_(std::move(font)), scale_(pixelScale) {}
    float Width(std::string_view utf8, bool bold, int fontSize) const override;
    float LineHeight(int fontSize) const override;
    int PixelSize(int fontSize) const;
    float Scale() const { return scale_; }

private:
    Font font_;
    float scale_;
};

// A label: UTF-8 text with optional colour and bold tags, wrapped and aligned in the object's rect,
// rasterised at the pixel size it is shown.
class UIText : public Cloneable<UIText, Graphic> {
public:
    UIText() = default;
    explicit UIText(std::string_view text) { SetText(text); }

    const std::string& Text() const { return text_; }
    // Bytes that are not UTF-8 are replaced by U+FFFD, so a damaged string still shows.
    void SetText(std::string_view text);

    Font font;
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncateVertical = false;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    void Draw(DrawContext& ctx) const override;

    // Unwrapped size of the text at fontSize (for layouts), in own units.
    glm::vec2 PreferredSize() const;
    // Height the text takes when wrapped to this width.
    float PreferredHeight(float width) const;
    // The layout as it is drawn in the current rect (at the last drawn pixel scale).
    const TextLayoutResult& Layout() const;
    // The size best fit chose at the last layout (fontSize without best fit).
    int ShownFontSize() const { return Layout().fontSize; }

    TextLayoutSettings Settings() const;
    // Measures as the last draw did.
    FontMeasurer Measurer() const;

private:
    std::string text_;
    Detail::TextCacheHolder cache_;
};

} // namespace Morvane::Platform
