/*
 * Checks the geometry that images and texts produce, without rendering a picture. A graphic is
 * drawn into a bare list, and the tests compare the vertices' positions, texture coordinates and
 * colours with numbers worked out by hand. Sizing helpers such as border fitting, raster steps and
 * radial fans are called directly. The text tests also cover wrapping, damaged input and very long
 * runs.
 */
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/scene/DrawList.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <algorithm>
#include <set>

using namespace Morvane::Platform;
using Morvane::Platform::Testing::UiFixture;

namespace {

// The identity matrix keeps positions in canvas units, so a 600 wide panel at the centre gives x
// from -300 to 300. Nothing is kept between calls, so a test can change the graphic and draw it
// again.
DrawList DrawOne(const Graphic& g) {
    DrawList list;
    DrawContext ctx(list, glm::mat3(1.f));
    ctx.SetObject(g.GetObject(), g.GetObject().WorldMatrix(), 1, std::nullopt);
    g.Draw(ctx);
    return list;
}

// Returns the different coordinates on one axis, sorted by the set. Rounding to hundredths merges
// values that differ only by float error.
std::vector<float> Distinct(const DrawList& list, int axis) {
    std::set<float> values;
    for (const DrawVertex& v : list.vertices)
        values.insert(std::round(v.pixelPos[axis] * 100) / 100);
    return {values.begin(), values.end()};
}

RectF Bounds(const DrawList& list) {
    // Starts inside out so that the first vertex sets both ends. An empty list would come back
    // that way, so callers check for vertices first.
    RectF b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const DrawVertex& v : list.vertices) {
        b.min = glm::min(b.min, v.pixelPos);
        b.max = glm::max(b.max, v.pixelPos);
    }
    return b;
}

} // namespace

TEST_F(UiFixture, NineSliceKeepsCornersAtTheirBorderSize) {
    Object& panel = Make("panel", {600, 300}, {0, 0});
    auto& image = panel.AddComponent<UIImage>("Sprites/panel");
    image.type = UIImage::Type::Sliced;
    image.border = {40, 50, 40, 30};
    DrawList list = DrawOne(image);
    // Four columns by four rows, with the nine patches sharing their vertices.
    ASSERT_EQ(list.vertices.size(), 16u);
    EXPECT_EQ(Distinct(list, 0), (std::vector<float>{-300, -260, 260, 300}));
    // Borders go left, bottom, right, top: -150 + 50 = -100 and 150 - 30 = 120.
    EXPECT_EQ(Distinct(list, 1), (std::vector<float>{-150, -100, 120, 150}));
    // The corners' share of the sprite: the sprite is all corners unless told otherwise.
    std::set<float> us;
    for (const DrawVertex& v : list.vertices)
        us.insert(v.uv.x);
    // Both inner columns sit at 0.5, which is why four columns give only three values.
    EXPECT_EQ(std::vector<float>(us.begin(), us.end()), (std::vector<float>{0, 0.5f, 1}));
    // Smaller than two borders: they shrink evenly.
    panel.sizeDelta = {60, 300};
    EXPECT_EQ(Distinct(DrawOne(image), 0), (std::vector<float>{-30, 0, 30}));
    // Two borders of 40 need 80 but have 60, so all four are scaled by 0.75. The 10s become 7.5
    // although they would have fitted, which keeps the corners in proportion.
    EXPECT_EQ(UIImage::FittedBorder({{0, 0}, {60, 40}}, {40, 10, 40, 10}), glm::vec4(30, 7.5f, 30, 7.5f));
}

TEST_F(UiFixture, FillsCoverTheirShare) {
    Object& bar = Make("bar", {400, 40}, {0, 0});
    auto& image = bar.AddComponent<UIImage>();
    image.type = UIImage::Type::Filled;
    image.SetFillAmount(0.25f);
    EXPECT_EQ(Distinct(DrawOne(image), 0), (std::vector<float>{-200, -100}));
    // Origin 1 fills from the right: the same 100 units now end at 200.
    image.fillOrigin = 1;
    EXPECT_EQ(Distinct(DrawOne(image), 0), (std::vector<float>{100, 200}));
    image.SetFillAmount(7);
    EXPECT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(0);
    EXPECT_TRUE(DrawOne(image).vertices.empty());

    // A quarter of a ring from the top, clockwise: the top-right quadrant only.
    RectF r{{-100, -100}, {100, 100}};
    auto fan = UIImage::RadialFan(r, 0.25f, 2, true);
    ASSERT_GE(fan.size(), 3u);
    for (glm::vec2 p : fan) {
        EXPECT_GE(p.x, -0.01f);
        EXPECT_GE(p.y, -0.01f);
    }
    // The point after the first is where the sweep begins, straight up from the centre; the last
    // is where a quarter turn ends, on the right edge.
    EXPECT_NEAR(fan[1].x, 0, 0.01f);
    EXPECT_NEAR(fan.back().x, 100, 0.01f);
    EXPECT_NEAR(fan.back().y, 0, 0.01f);
    auto whole = UIImage::RadialFan(r, 1, 0, false);
    // A full fan has to pass through all four corners, or the filled rectangle would lose them.
    for (glm::vec2 corner : {r.min, r.max, glm::vec2(-100, 100), glm::vec2(100, -100)})
        EXPECT_TRUE(std::any_of(whole.begin(), whole.end(),
                                [&](glm::vec2 p) { return glm::distance(p, corner) < 0.01f; }));
}

TEST_F(UiFixture, SpritesRasteriseInSteps) {
    struct Case {
        glm::vec2 px;
        glm::ivec2 size;
    };
    // Sizes round up to steps of 8, 65 to 72 and 100.3 to 104, so small changes of size can share
    // a raster. Results stay between 4 and 4096.
    for (Case c : {Case{{64, 64}, {64, 64}}, Case{{65, 100.3f}, {72, 104}}, Case{{0.2f, 5000}, {4, 4096}}})
        EXPECT_EQ(UIImage::RasterSize(c.px), c.size);
    RectF fitted = UIImage::AspectFit({{-100, -50}, {100, 50}}, 1);
    EXPECT_EQ(fitted, (RectF{{-50, -50}, {50, 50}}));
}

TEST_F(UiFixture, WrappedAndBestFitTextStaysInsideItsRect) {
    Object& box = Make("label", {420, 260}, {0, 0});
    auto& text = box.AddComponent<UIText>(
        "Zażółć gęślą jaźń! Größe, Åsa och <color=#f2762e>orange</color> <b>bold</b> "
        "words wrap here.");
    text.fontSize = 44;
    text.alignment = TextAnchor::MiddleCenter;
    text.bestFit = true;
    text.minSize = 12;
    text.maxSize = 90;
    // The same text must refit as its box becomes narrower and then flatter. Two units of slack
    // allow for glyph edges, and a shown size above 12 means the fit didn't end at its minimum.
    for (glm::vec2 size : {glm::vec2(420, 260), glm::vec2(200, 400), glm::vec2(900, 120)}) {
        box.sizeDelta = size;
        DrawList list = DrawOne(text);
        ASSERT_FALSE(list.vertices.empty());
        RectF b = Bounds(list);
        EXPECT_GE(b.min.x, -size.x / 2 - 2) << size.x;
        EXPECT_LE(b.max.x, size.x / 2 + 2) << size.x;
        EXPECT_GE(b.min.y, -size.y / 2 - 2) << size.x;
        EXPECT_LE(b.max.y, size.y / 2 + 2) << size.x;
        EXPECT_TRUE(text.Layout().fits);
        EXPECT_GT(text.ShownFontSize(), 12);
    }
    // The tagged run takes the tag's colour.
    DrawList list = DrawOne(text);
    bool orange = std::any_of(list.vertices.begin(), list.vertices.end(), [](const DrawVertex& v) {
        return v.color == glm::u8vec4(0xf2, 0x76, 0x2e, 255);
    });
    EXPECT_TRUE(orange);
}

TEST_F(UiFixture, DamagedTextStillShows) {
    // The length is given explicitly as 5 bytes. \xC3 opens a two-byte character but "(" can't
    // complete it, and \xff is never valid UTF-8, so each becomes U+FFFD while the "(" is kept.
    UIText& t = Make("t", {100, 100}).AddComponent<UIText>(std::string("ok\xC3(\xff", 5));
    EXPECT_EQ(t.Text(), "ok\xEF\xBF\xBD(\xEF\xBF\xBD");
}

TEST_F(UiFixture, ARunWiderThanAnyTextureIsCutNotRefused) {
    UIText& t = Make("long", {100, 100}).AddComponent<UIText>(std::string(400, 'W'));
    t.wrap = false;
    t.fontSize = 60;
    // The error count belongs to the whole process, so only its change across the draw is
    // compared.
    int errors = Log::ErrorCount();
    DrawList list = DrawOne(t);
    EXPECT_FALSE(list.vertices.empty());
    EXPECT_EQ(Log::ErrorCount(), errors);
}
