/*
 * Draws a label by laying out its text, rasterising each run to a texture and placing one quad per
 * run. One cache per text holds the layout, the run textures and the preferred size, each with the
 * key of inputs it was made from, so work repeats only when an input changes. Draw picks the
 * raster scale and stores it in the cache first; Layout then reads it from there, and the textures
 * are rebuilt when their key differs from the layout's. Measuring outside a draw uses that same
 * stored scale. Tint is not part of any key, so a colour fade does not rasterise again.
 */
#include "platform/ui/UIText.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Textures.h"

#include <algorithm>
#include <cmath>

namespace Morvane::Platform {

namespace Detail {

struct TextCache {
    // Everything that can change line breaks or glyph pixels. A new text setting that affects
    // either must be added here and to the comparison, or stale results stay on screen.
    struct Key {
        std::string text;
        Font font;
        TextLayoutSettings settings;
        bool richText = true;
        glm::vec2 rect{0};
        float scale = 0;
        bool operator==(const Key& o) const {
            const TextLayoutSettings& a = settings;
            const TextLayoutSettings& b = o.settings;
            return text == o.text && font == o.font && richText == o.richText && rect == o.rect &&
                   scale == o.scale && a.fontSize == b.fontSize && a.bold == b.bold &&
                   a.alignment == b.alignment && a.wrap == b.wrap &&
                   a.truncateVertical == b.truncateVertical && a.lineSpacing == b.lineSpacing &&
                   a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize;
        }
    };
    struct RunTexture {
        TextureId id = 0;
        glm::ivec2 size{0};
    };

    // An empty key means the value beside it has not been computed yet.
    std::optional<Key> layoutKey;
    TextLayoutResult layout;
    std::optional<Key> textureKey;
    std::vector<RunTexture> textures;
    std::optional<Key> preferredKey;
    glm::vec2 preferred{0};
    float lastScale = 1;             // pixels per own unit at the last draw, for measuring outside a draw
    std::optional<float> shownScale; // the placement's own pixels per unit at the last draw

    // Gives ids back only while the engine exists, since a text may be destroyed after it.
    // Clearing the key as well makes the next draw rasterise again.
    void ReleaseTextures() {
        if (Engine::Exists())
            for (const RunTexture& t : textures)
                if (t.id) Textures::Release(t.id);
        textures.clear();
        textureKey.reset();
    }
    ~TextCache() { ReleaseTextures(); }
};

TextCacheHolder::TextCacheHolder() : cache_(std::make_unique<TextCache>()) {}
// A fresh cache instead of shared ids: two owners would each release the same textures.
TextCacheHolder::TextCacheHolder(const TextCacheHolder&) : TextCacheHolder() {}
// Replacing the cache destroys the old one, which releases its textures.
TextCacheHolder& TextCacheHolder::operator=(const TextCacheHolder&) {
    cache_ = std::make_unique<TextCache>();
    return *this;
}
// Defined here because unique_ptr needs the complete TextCache to delete it.
TextCacheHolder::~TextCacheHolder() = default;

} // namespace Detail

namespace {

// The largest texture side the renderer takes; a run beyond it (far wider than any window) is cut.
constexpr int MaxTextureSide = 4096;

// Keeps the top left part. A bitmap 5000 wide and 60 high becomes 4096 by 60; rows are copied one
// by one because source rows start 5000 pixels apart and the cut ones 4096.
GlyphBitmap Cropped(GlyphBitmap bitmap) {
    if (bitmap.width <= MaxTextureSide && bitmap.height <= MaxTextureSide) return bitmap;
    GlyphBitmap cut;
    cut.width = std::min(bitmap.width, MaxTextureSide);
    cut.height = std::min(bitmap.height, MaxTextureSide);
    cut.pixels.resize(static_cast<std::size_t>(cut.width) * static_cast<std::size_t>(cut.height));
    for (int y = 0; y < cut.height; ++y)
        std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, cut.width,
                    cut.pixels.begin() + static_cast<std::ptrdiff_t>(y) * cut.width);
    return cut;
}

// Eight steps per octave: a text that is scaled by an animation re-rasterises now and then, not every frame.
// It is drawn resampled, so a still text is rasterised at its exact scale instead.
float QuantisedScale(float scale) {
    // Written as a negation so that NaN ends here too; the logarithm below needs a positive
    // number.
    if (!(scale > 0)) return 0;
    float unit = std::exp2(std::floor(std::log2(scale)) - 3);
    // Rounds up to an eighth of the octave's lower bound: 1.3 has unit 0.125, 10.4 units become
    // 11, giving 1.375. The small subtraction keeps float noise on an exact step from jumping to
    // the next.
    return std::ceil(scale / unit - 1e-4f) * unit;
}

} // namespace

// Font size 40 at scale 1.5 gives 60 pixels; tiny sizes stay at one pixel.
int FontMeasurer::PixelSize(int fontSize) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale_)));
}

// Measured in whole font pixels, then divided back into own units, so the scale must not be zero.
float FontMeasurer::Width(std::string_view utf8, bool bold, int fontSize) const {
    return Fonts::Width(font_, bold, PixelSize(fontSize), utf8) / scale_;
}

// Uses the regular face even for bold text, so bold tags do not change the line spacing.
float FontMeasurer::LineHeight(int fontSize) const {
    return static_cast<float>(Fonts::LineSkip(font_, false, PixelSize(fontSize))) / scale_;
}

void UIText::SetText(std::string_view text) {
    text_ = SanitizeUtf8(text);
}

TextLayoutSettings UIText::Settings() const {
    TextLayoutSettings s;
    s.fontSize = std::max(1, fontSize);
    s.bold = bold;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncateVertical = truncateVertical;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    return s;
}

FontMeasurer UIText::Measurer() const {
    return FontMeasurer(font, cache_.Get().lastScale);
}

// The reference points into the cache: a later call with changed inputs overwrites it.
const TextLayoutResult& UIText::Layout() const {
    Detail::TextCache& cache = cache_.Get();
    Detail::TextCache::Key key{text_, font, Settings(), richText, GetObject().Rect().Size(), cache.lastScale};
    if (!cache.layoutKey || !(*cache.layoutKey == key)) {
        FontMeasurer measurer(font, cache.lastScale);
        cache.layout = LayoutText(ParseRichText(text_, richText), key.settings, key.rect, measurer);
        cache.layoutKey = std::move(key);
    }
    return cache.layout;
}

glm::vec2 UIText::PreferredSize() const {
    Detail::TextCache& cache = cache_.Get();
    // The rect stays zero in this key, so resizing the object does not trigger a new measurement.
    Detail::TextCache::Key key{text_, font, Settings(), richText, {0, 0}, cache.lastScale};
    if (!cache.preferredKey || !(*cache.preferredKey == key)) {
        FontMeasurer measurer(font, cache.lastScale);
        cache.preferred = PreferredTextSize(ParseRichText(text_, richText), key.settings, measurer);
        // A pixel to spare, so a rect made exactly this wide never wraps the text it was made for.
        if (cache.preferred.x > 0) cache.preferred.x += 1.0f / cache.lastScale;
        cache.preferredKey = std::move(key);
    }
    return cache.preferred;
}

// Not cached: every call parses and lays out again. Best fit and truncation are off and the height
// is practically unlimited, so the answer is for the full text at fontSize.
float UIText::PreferredHeight(float width) const {
    TextLayoutSettings s = Settings();
    s.bestFit = false;
    s.truncateVertical = false;
    FontMeasurer measurer(font, cache_.Get().lastScale);
    return LayoutText(ParseRichText(text_, richText), s, {width, 1e9f}, measurer).extent.y;
}

void UIText::Draw(DrawContext& ctx) const {
    Detail::TextCache& cache = cache_.Get();
    // A mirrored placement has a negative scale; only its magnitude matters for rasterising.
    glm::vec2 pixelScale = glm::abs(ctx.PixelScale());
    const float shown = std::max(pixelScale.x, pixelScale.y);
    // Shown at the scale it had the frame before, but for the last bits a turning placement wobbles:
    // not being scaled by an animation.
    const auto same = [](float a, float b) { return std::abs(a - b) <= 1e-5f * std::max(a, b); };
    const bool still = !cache.shownScale || same(*cache.shownScale, shown);
    cache.shownScale = shown;
    // A still, upright text lands on whole pixels, one texel a pixel.
    const bool pixelExact = still && ctx.Upright();
    float scale = still ? shown : QuantisedScale(shown);
    // Reusing the stored value keeps the keys equal, as they compare scales exactly and the last
    // bits may wobble.
    if (still && same(scale, cache.lastScale)) scale = cache.lastScale;
    // Under two pixels of font size nothing is drawn, for example size 40 below scale 0.05.
    // Returning before the store keeps the last usable scale for measuring.
    if (scale * static_cast<float>(fontSize) < 2.0f || text_.empty() || color.a <= 0) return;
    // Must precede Layout, which takes its scale from the cache.
    cache.lastScale = scale;
    const TextLayoutResult& layout = Layout();

    if (!cache.textureKey || !(*cache.textureKey == *cache.layoutKey)) {
        cache.ReleaseTextures();
        FontMeasurer measurer(font, scale);
        int px = measurer.PixelSize(layout.fontSize);
        for (const TextRun& run : layout.runs) {
            GlyphBitmap bitmap = Cropped(Fonts::Render(font, run.bold, px, run.text));
            Detail::TextCache::RunTexture t;
            if (bitmap.width > 0 && bitmap.height > 0) {
                t.id = Textures::FromPixels(bitmap.width, bitmap.height, bitmap.pixels.data());
                t.size = {bitmap.width, bitmap.height};
            }
            // Pushed even when the bitmap is empty, so textures and runs keep matching indices.
            cache.textures.push_back(t);
        }
        cache.textureKey = cache.layoutKey;
    }

    RectF rect = GetObject().Rect();
    FontMeasurer measurer(font, scale);
    float glyphHeight =
        static_cast<float>(Fonts::Height(font, false, measurer.PixelSize(layout.fontSize))) / scale;
    // Centres the glyph box in its line: line height 48 and glyph height 40 move the text down by
    // 4.
    float inset = (layout.lineHeight - glyphHeight) * 0.5f;
    for (std::size_t i = 0; i < layout.runs.size() && i < cache.textures.size(); ++i) {
        const TextRun& run = layout.runs[i];
        const auto& t = cache.textures[i];
        if (!t.id) continue;
        glm::vec2 size = glm::vec2(t.size) / scale;
        float left = rect.min.x + run.position.x;
        // Run positions grow downwards from the rect's top edge, while y in the rect grows
        // upwards.
        float top = rect.max.y - run.position.y - inset;
        glm::vec4 tint = color;
        // A colour tag replaces the label's rgb, but the alphas multiply, so fading the label
        // fades tagged runs too.
        if (run.color) tint = glm::vec4(glm::vec3(*run.color), run.color->a * color.a);
        if (pixelExact)
            ctx.AddPixelQuad({left, top}, t.size, tint, t.id);
        else
            ctx.AddQuad({{left, top - size.y}, {left + size.x, top}}, tint, t.id);
    }
}

} // namespace Morvane::Platform
