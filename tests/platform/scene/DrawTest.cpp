/*
 * Checks drawing at two levels. The first tests look at the draw list and at Render's answer,
 * without reading pixels; those on RenderTest capture frames from a software renderer of 108 x 192
 * pixels, and SpriteTest adds an assets folder with an SVG. On that screen ten canvas units make
 * one pixel and the canvas centre falls at (54, 96), which is where the expected places in the
 * tests come from. Captured pixels read as 0xRRGGBBAA.
 */
#include "SceneTestSupport.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/Textures.h"

#include <SDL.h>
#include <cstdlib>

namespace Morvane::Platform::Testing {
namespace {

TEST_F(SceneTest, DrawListFollowsDrawOrderLayersAndAlpha) {
    Object& back = Root("back");
    back.SetSize({200, 100});
    back.AddComponent<Box>().color = {1, 0, 0, 1};
    Object& front = Root("front");
    front.anchoredPosition = {100, 0};
    front.SetSize({10, 10});
    front.AddComponent<Box>().color = {0, 0, 1, 1};
    DrawList list;
    engine->BuildDrawList(list);
    // Each box gives four vertices, so index 0 starts the first quad drawn and index 4 the second.
    // The lower-left corner of "back", (-100, -50) in canvas units, lands on pixel (540 - 100, 960
    // + 50).
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, glm::u8vec4(255, 0, 0, 255));
    // Pixels: y down, the canvas centre in the window centre.
    EXPECT_EQ(list.vertices[0].pixelPos, glm::vec2(440, 1010));
    EXPECT_EQ(list.vertices[4].color, glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(list.commands.size(), 1u) << "plain quads share one command";

    // A higher layer draws later, so the quads swap places. The group's alpha turns 255 into
    // 127.5, rounded to 128.
    back.SetSortingLayer(1);
    back.AddComponent<CanvasGroup>().alpha = 0.5f;
    engine->BuildDrawList(list);
    EXPECT_EQ(list.vertices[0].color, glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(list.vertices[4].color, glm::u8vec4(255, 0, 0, 128));

    Object& clipper = Root("clip");
    clipper.SetSize({20, 20});
    clipper.AddComponent<RectMask>();
    front.SetParent(&clipper, true);
    engine->BuildDrawList(list);
    // "front" now lies under the mask and needs a clip of its own, so the quads no longer share a
    // command. The 20 x 20 mask about (540, 960) starts at (530, 950).
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].clip, (PixelRect{530, 950, 20, 20}));
}

TEST_F(SceneTest, UnchangedFramesAreNotRedrawn) {
    Object& tile = Root("tile");
    auto& box = tile.AddComponent<Box>();
    // Render returns whether it drew, so each change below is followed by a call that must draw,
    // and a call with nothing changed in between must not.
    EXPECT_TRUE(engine->Render());
    engine->Frame(0.016f);
    EXPECT_FALSE(engine->Render());
    tile.anchoredPosition.x += 1; // a plain field write is noticed too
    EXPECT_TRUE(engine->Render());
    EXPECT_FALSE(engine->Render());
    box.color.a = 0.5f;
    EXPECT_TRUE(engine->Render());
    // No field changes here: SetDirty alone forces the redraw.
    box.SetDirty();
    EXPECT_TRUE(engine->Render());
    tile.SetActive(false);
    EXPECT_TRUE(engine->Render());
}

// A real software renderer on an off-screen surface.
class RenderTest : public SceneTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(screen.Open({108, 192}, engine)); }
    void TearDown() override { screen.Close(engine); }
    Testing::SoftwareScreen screen;
};

TEST_F(RenderTest, CapturesWhatWasDrawnAndWritesPng) {
    Object& square = Root("square");
    square.SetSize({540, 960}); // the lower-left quarter of the window, after moving
    square.anchoredPosition = {-270, -480};
    square.AddComponent<Box>().color = {0, 1, 0, 1};
    const auto image = engine->CaptureFrame();
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 108);
    // The square covers columns 0 to 53 and rows 96 to 191, so the first point is inside it and
    // the second on the opaque black ground.
    EXPECT_EQ(image->Pixel(10, 180), 0x00FF00FFu);
    EXPECT_EQ(image->Pixel(100, 10), 0x000000FFu);
    const auto file = DataFolder::Root() / "shot.png";
    ASSERT_TRUE(SavePng(*image, file).Ok());
    const auto bytes = ReadFile(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    EXPECT_FALSE(SavePng(Image{}, file).Ok());
}

TEST_F(RenderTest, TexturesAreDrawnAndMissingSpritesFallBack) {
    // Texels go in as bytes, which puts red in the lowest byte on a little-endian machine, while
    // Pixel gives red in the highest; opaque red reads the same in both.
    const std::uint32_t red[4] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu,
                                  0xFF0000FFu}; // bytes R,G,B,A = FF,00,00,FF
    const TextureId id = Textures::FromPixels(2, 2, red);
    EXPECT_EQ(Textures::Size(id), glm::ivec2(2, 2));
    class Sprite : public Graphic {
    public:
        TextureId texture = 0;
        void Draw(DrawContext& c) const override { c.AddQuad(GetObject().Rect(), color, texture); }
    };
    Object& o = Root("sprite");
    o.SetSize({1080, 1920});
    o.AddComponent<Sprite>().texture = id;
    auto image = engine->CaptureFrame();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixel(54, 96), 0xFF0000FFu);

    const int errors = Log::ErrorCount();
    // A missing sprite still gets a usable texture, shared by both sizes asked for here: the
    // second request finds the same id and logs nothing more.
    const TextureId missing = Textures::Sprite("Sprites/does_not_exist", {64, 64});
    EXPECT_NE(missing, 0u);
    EXPECT_EQ(Textures::Sprite("Sprites/does_not_exist", {32, 32}), missing);
    EXPECT_EQ(Log::ErrorCount(), errors + 1) << "one error line per missing sprite";
    EXPECT_FLOAT_EQ(Textures::SpriteAspect("Sprites/does_not_exist"), 1.f);
    Textures::Release(id);
    EXPECT_EQ(Textures::Size(id), glm::ivec2(0));
}

TEST_F(RenderTest, AQuadOneTexelAPixelIsCopiedColumnForColumn) {
    // Columns of distinct reds: drawn as triangles in software, one came twice and the last was lost.
    constexpr int width = 12;
    // Red sits in the low byte and runs 10, 30 and so on up to 230 from left to right, the same in
    // each of the four rows, so a lost or doubled column shows as a wrong value.
    std::uint32_t ramp[width * 4];
    for (int i = 0; i < width * 4; ++i)
        ramp[i] = 0xFF000000u | static_cast<std::uint32_t>(10 + 20 * (i % width));
    class Pixels : public Graphic {
    public:
        TextureId texture = 0;
        void Draw(DrawContext& c) const override {
            c.AddPixelQuad({0.04f, 0.03f}, {width, 4}, color, texture);
        }
    };
    Object& o = Root("ramp");
    o.AddComponent<Pixels>().texture = Textures::FromPixels(width, 4, ramp);
    for (float mirror : {1.f, -1.f}) {
        o.localScale = {mirror, 1};
        const auto image = engine->CaptureFrame();
        ASSERT_TRUE(image);
        // The window's centre is pixel (54, 96); a mirrored quad runs leftwards from it.
        for (int x = 0; x < width; ++x) {
            // x = 0 is expected at column 54 unmirrored and 53 mirrored, x = 11 at 65 and 42.
            const int column = mirror > 0 ? 54 + x : 53 - x;
            EXPECT_EQ(image->Pixel(column, 97) >> 24, 10u + 20u * static_cast<unsigned>(x))
                << mirror << " " << x;
        }
    }
}

// Turned sprites on the software renderer: its triangle blit samples nearest, so their edges came out
// stair-stepped and every pixel either ground or sprite.
TEST_F(RenderTest, TurnedSpritesAreSmoothSeamlessAndWithoutFringes) {
    class Turned : public Graphic {
    public:
        TextureId texture = 0;
        bool sliced = false;
        void Draw(DrawContext& c) const override {
            if (sliced)
                c.AddNineSlice(GetObject().Rect(), color, texture, glm::vec4(0.25f), glm::vec4(90.f));
            else
                c.AddQuad(GetObject().Rect(), color, texture);
        }
    };
    // Opaque to its edges: only the drawing can smooth them.
    const std::vector<std::uint32_t> white(16 * 16, 0xFFFFFFFFu);
    Object& ground = Root("ground");
    ground.SetSize({1080, 1920});
    auto& groundBox = ground.AddComponent<Box>();
    Object& o = Root("sprite");
    o.SetSize({600, 400}); // 60 x 40 pixels about the window's centre
    o.localRotation = 12;
    auto& sprite = o.AddComponent<Turned>();
    sprite.texture = Textures::FromPixels(16, 16, white.data());
    const float turn = glm::radians(12.f);
    // Own place of a pixel's centre (pixels, y up), about the sprite's centre.
    const auto own = [&](int x, int y) {
        // Turns the offset back by 12 degrees, so that the sprite's edges lie at x = ±30 and y =
        // ±20. Pixel (54, 96) has the offset (0.5, -0.5) and comes out at about (0.39, -0.59).
        const glm::vec2 d{static_cast<float>(x) + 0.5f - 54.f, 96.f - static_cast<float>(y) - 0.5f};
        return glm::vec2{std::cos(turn) * d.x + std::sin(turn) * d.y,
                         -std::sin(turn) * d.x + std::cos(turn) * d.y};
    };
    for (bool sliced : {false, true}) {
        sprite.sliced = sliced;
        SCOPED_TRACE(sliced ? "sliced" : "simple");
        groundBox.color = {0, 0, 0, 1};
        auto image = engine->CaptureFrame();
        ASSERT_TRUE(image);
        int edge = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x) {
                const unsigned red = image->Pixel(x, y) >> 24;
                const glm::vec2 p = glm::abs(own(x, y));
                // A band of 1.5 pixels on either side of the edge is left open, as 30 - 1.5 = 28.5
                // and 30 + 1.5 = 31.5; within it the sprite must be solid, beyond it there must be
                // only ground.
                if (p.x < 28.5f && p.y < 18.5f) {
                    EXPECT_EQ(red, 255u) << "a seam at " << x << ", " << y;
                } else if (p.x > 31.5f || p.y > 21.5f) {
                    EXPECT_EQ(red, 0u) << "a stray pixel at " << x << ", " << y;
                }
                // The outline is about 2 * (60 + 40) = 200 pixels long; hard edges would add
                // nothing here, since they give just 0 or 255.
                edge += red > 20 && red < 235 ? 1 : 0;
            }
        EXPECT_GT(edge, 100) << "the edge pixels are partly covered, all round";
        // On a white ground a white sprite stays white: an edge blended with black texels shows dark.
        groundBox.color = {1, 1, 1, 1};
        image = engine->CaptureFrame();
        ASSERT_TRUE(image);
        int dark = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x)
                dark += image->Pixel(x, y) >> 8 == 0xFFFFFFu ? 0 : 1;
        EXPECT_EQ(dark, 0);
    }
}

// The turned picture keeps the quad's tint and alpha, and its clip, and is smooth there too.
TEST_F(RenderTest, TurnedSpritesKeepTintAndClip) {
    class Turned : public Graphic {
    public:
        TextureId texture = 0;
        void Draw(DrawContext& c) const override { c.AddQuad(GetObject().Rect(), color, texture); }
    };
    const std::vector<std::uint32_t> white(16 * 16, 0xFFFFFFFFu);
    Object& ground = Root("ground");
    ground.SetSize({1080, 1920});
    ground.AddComponent<Box>().color = {1, 1, 1, 1};
    Object& clip = Root("clip");
    clip.SetSize({300, 1920}); // pixels 39 to 69
    clip.AddComponent<RectMask>();
    Object& o = clip.CreateChild("sprite");
    o.SetSize({600, 400});
    o.localRotation = -20;
    auto& sprite = o.AddComponent<Turned>();
    sprite.texture = Textures::FromPixels(16, 16, white.data());
    sprite.color = {1, 0, 0, 0.5f};
    const auto image = engine->CaptureFrame();
    ASSERT_TRUE(image);
    // This is blue, from bits 8 to 15: half of the white ground's 255 shows through, 127.5, while
    // red stays full in ground and sprite alike.
    EXPECT_NEAR(static_cast<int>(image->Pixel(54, 96) >> 8 & 0xFF), 128, 2) << "half red over white";
    EXPECT_EQ(image->Pixel(54, 96) >> 24, 255u);
    // These columns lie inside the turned sprite but outside the clip, so they would be tinted if
    // the clip were lost in turning.
    for (int x : {34, 36, 72, 74})
        EXPECT_EQ(image->Pixel(x, 96), 0xFFFFFFFFu) << "clipped away at " << x;
    int partial = 0;
    for (int y = 0; y < 192; ++y) {
        const unsigned green = image->Pixel(54, y) >> 16 & 0xFF;
        // The sprite's green is about 128 and the ground's 255; values well between them come from
        // a blended edge, and one at the top and one at the bottom make two.
        partial += green > 135 && green < 248 ? 1 : 0;
    }
    EXPECT_GE(partial, 2) << "its top and bottom edges blend into the ground";
}

} // namespace
} // namespace Morvane::Platform::Testing

namespace Morvane::Platform::Testing {
namespace {

// The resource root is shared state, so it is saved before the swap and put back in TearDown, also
// when writing the SVG fails and SetRoot is not reached.
class SpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        previousRoot = Resources::Root();
        const auto root = DataFolder::Root() / "assets";
        std::filesystem::create_directories(root / "Sprites");
        ASSERT_TRUE(WriteFileAtomic(root / "Sprites/wide.svg",
                                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                    R"(<rect width="40" height="20" fill="#ff0000"/></svg>)")
                        .Ok());
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        RenderTest::TearDown();
    }
    std::filesystem::path previousRoot;
};

TEST_F(SpriteTest, SvgIsRasterisedAtTheShownSize) {
    const TextureId big = Textures::Sprite("Sprites/wide", {200, 100});
    EXPECT_EQ(Textures::Size(big), glm::ivec2(200, 100));
    EXPECT_EQ(Textures::Sprite("Sprites/wide", {200, 100}), big) << "cached by path and size";
    EXPECT_NE(Textures::Sprite("Sprites/wide", {20, 10}), big);
    EXPECT_FLOAT_EQ(Textures::SpriteAspect("Sprites/wide"), 2.f);
}

TEST_F(SpriteTest, SpritesUnusedForAWhileLeaveWhenOverBudget) {
    TextureStore& store = engine->Textures();
    // Room for three 100 x 50 textures at four bytes a pixel, 60,000 bytes. The ten sizes below
    // add up to 77,000, so some must be dropped; the Frame after each lets the earlier ones go
    // unused.
    store.SetSpriteBudgetBytes(100 * 50 * 4 * 3);
    // A sprite growing frame by frame, as in an appear animation.
    for (int side = 10; side <= 100; side += 10) {
        Textures::Sprite("Sprites/wide", {side, side / 2});
        engine->Frame(0.016f);
    }
    EXPECT_LE(store.SpriteBytes(), std::size_t{100 * 50 * 4 * 3});
    const TextureId kept = Textures::Sprite("Sprites/wide", {100, 50});
    EXPECT_EQ(Textures::Size(kept), glm::ivec2(100, 50)) << "the one in use stays";
}

} // namespace
} // namespace Morvane::Platform::Testing
