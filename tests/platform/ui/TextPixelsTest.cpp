// Small texts on a phone-sized window, where a canvas unit is two thirds of a pixel: a still text reaches
// the screen one texel a pixel, so every letter shape keeps one stem width across a word.
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/Textures.h"
#include "platform/ui/UIText.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using namespace Morvane::Platform;

namespace {

class TextPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(screen.Open({720, 1280}, engine));
        Object& o = engine->Canvas().CreateChild("label");
        o.sizeDelta = {520, 90};
        o.anchoredPosition = {10.4f, -3.7f}; // off the pixel grid
        label = &o.AddComponent<UIText>("Starter bundle <b>1500</b>");
        label->fontSize = 34;
        label->alignment = TextAnchor::MiddleCenter;
    }
    void TearDown() override { screen.Close(engine); }

    struct Quad {
        TextureId texture = 0;
        glm::vec2 min{1e9f}, max{-1e9f};
    };
    // The text's quads as the frame draws them, in window pixels.
    std::vector<Quad> Quads() {
        engine->Frame(1.f / 60);
        DrawList list;
        engine->BuildDrawList(list);
        std::vector<Quad> quads;
        for (const DrawCommand& command : list.commands) {
            Quad q{command.texture};
            for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
                q.min = glm::min(q.min, list.vertices[command.firstVertex + i].pixelPos);
                q.max = glm::max(q.max, list.vertices[command.firstVertex + i].pixelPos);
            }
            if (q.texture) quads.push_back(q);
        }
        return quads;
    }
    static void ExpectOneTexelAPixel(const std::vector<Quad>& quads) {
        ASSERT_EQ(quads.size(), 2u) << "one quad per run";
        for (const Quad& q : quads) {
            EXPECT_EQ(q.min, glm::round(q.min)) << "on whole pixels";
            EXPECT_EQ(glm::ivec2(q.max - q.min), Textures::Size(q.texture)) << "as large as its texture";
        }
    }

    Testing::SoftwareScreen screen;
    std::unique_ptr<Engine> engine;
    UIText* label = nullptr;
};

TEST_F(TextPixels, AStillTextReachesTheScreenAsItsGlyphsWereRendered) {
    const std::vector<Quad> quads = Quads();
    ExpectOneTexelAPixel(quads);
    // Rasterised at its exact size: 34 units at two thirds of a pixel each.
    EXPECT_EQ(label->Measurer().PixelSize(label->ShownFontSize()), 23);
    const auto image = engine->CaptureFrame();
    ASSERT_TRUE(image);
    const TextRun& run = label->Layout().runs[0];
    const GlyphBitmap glyphs = Fonts::Render(label->font, run.bold, 23, run.text);
    ASSERT_EQ(glm::ivec2(glyphs.width, glyphs.height), Textures::Size(quads[0].texture));
    // White on the black ground: each pixel's red is its glyph pixel's coverage.
    int worst = 0;
    for (int y = 0; y < glyphs.height; ++y)
        for (int x = 0; x < glyphs.width; ++x) {
            const int coverage = static_cast<int>(glyphs.pixels[y * glyphs.width + x] >> 24);
            const auto shown =
                image->Pixel(static_cast<int>(quads[0].min.x) + x, static_cast<int>(quads[0].min.y) + y);
            worst = std::max(worst, std::abs(static_cast<int>(shown >> 24) - coverage));
        }
    EXPECT_LE(worst, 1);
}

TEST_F(TextPixels, AScaledTextRasterisesInStepsAndSettlesOnWholePixels) {
    Object& o = label->GetObject();
    std::set<TextureId> rasters;
    for (int frame = 0; frame <= 20; ++frame) {
        o.localScale = glm::vec2(1 + 0.01f * static_cast<float>(frame));
        for (const Quad& q : Quads())
            rasters.insert(q.texture);
    }
    EXPECT_LE(rasters.size(), 2u * 5) << "two runs, re-rasterised a few times in 21 frames";
    ExpectOneTexelAPixel(Quads());
}

TEST_F(TextPixels, AWobblingTextIsNotRasterisedAgainEachFrame) {
    Object& o = label->GetObject();
    std::set<TextureId> rasters;
    for (int frame = 0; frame < 30; ++frame) {
        o.localRotation = 3 * std::cos(0.3f * static_cast<float>(frame)); // a selected tile's wobble
        for (const Quad& q : Quads())
            rasters.insert(q.texture);
    }
    EXPECT_EQ(rasters.size(), 2u) << "its two runs, rasterised once";
}

} // namespace
