/*
 * Drives a whole game without a window: FreshGame sets it up, and its Runner starts a scene and
 * then moves a virtual clock forward, taps, presses keys or takes screenshots. Time passes by
 * running frames, not by waiting. The last test shows that preferences, files, clock, error count
 * and random draws begin anew with each FreshGame, although they are reached through state shared
 * by the process.
 */
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/host/FreshGame.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace Morvane::Platform;
using namespace std::chrono_literals;

namespace {

// A full-screen target that counts what reaches it.
class Probe : public Cloneable<Probe, Graphic>, public IPointerClickHandler {
public:
    int clicks = 0;
    int backs = 0;
    std::string typed;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    void Update() override {
        if (Input::BackPressed()) ++backs;
    }
    void Draw(DrawContext& ctx) const override { ctx.AddQuad(GetObject().Rect(), color); }
};

// Set when the scene is built and owned by that scene, so it is valid just while the game of the
// current test lives. Each start sets it again.
Probe* probe = nullptr;

std::string StartProbeScene(Engine& engine, const HostOptions&) {
    engine.Scenes().Register("Probe", [](Scene& scene) {
        Object& root = scene.CreateRoot("Probe");
        probe = &root.AddComponent<Probe>();
        // Whole steps of 1/255, so that the screenshot test can compare the pixel exactly.
        probe->color = {0x12 / 255.f, 0xa5 / 255.f, 0xb0 / 255.f, 1.f};
    });
    return "Probe";
}

} // namespace

TEST(Headless, FramesRunFarFasterThanTheVirtualTimeTheyCover) {
    FreshGame game;
    ASSERT_TRUE(game.Runner().Start(StartProbeScene));
    const auto utcBefore = Clock::Instance().UtcNow();
    const double gameBefore = Clock::Instance().Time();
    const auto realStart = std::chrono::steady_clock::now();
    game.Runner().RunFor(120.0);
    const auto real = std::chrono::steady_clock::now() - realStart;
    // The tolerance leaves room for the clock advancing in frame steps, whereas the UTC difference
    // below has to be exact.
    EXPECT_NEAR(Clock::Instance().Time() - gameBefore, 120.0, 0.05);
    EXPECT_EQ(Clock::Instance().UtcNow() - utcBefore, 120s);
    // Two minutes of game in well under one minute of machine time, even in a sanitized build.
    EXPECT_LT(real, 60s);
}

TEST(Headless, DelayedCallsFollowTheVirtualClock) {
    FreshGame game;
    ASSERT_TRUE(game.Runner().Start(StartProbeScene));
    bool fired = false;
    probe->Invoke("later", 30.f, [&] { fired = true; });
    // Stops half a second short of the 30 seconds. The next run reaches 30.5, so the result does
    // not hang on the frame in which the call falls due.
    game.Runner().RunFor(29.5);
    EXPECT_FALSE(fired);
    game.Runner().RunFor(1.0);
    EXPECT_TRUE(fired);
}

TEST(Headless, InjectedInputReachesTheScene) {
    FreshGame game;
    ASSERT_TRUE(game.Runner().Start(StartProbeScene));
    game.Runner().Tap({0.f, 0.f});
    game.Runner().Tap({300.f, -500.f});
    // Probe covers the whole screen, so both taps must reach it, each counted once.
    EXPECT_EQ(probe->clicks, 2);
    game.Runner().PressKey(Key::Back);
    EXPECT_EQ(probe->backs, 1);
}

TEST(Headless, ScreenshotShowsTheFrame) {
    FreshGame game;
    ASSERT_TRUE(game.Runner().Start(StartProbeScene));
    const auto image = game.GetEngine().CaptureFrame();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    // The middle of the 540 by 960 image. The pixel is packed as red, green, blue and alpha from
    // the highest byte down, so the opaque colour ends in ff.
    EXPECT_EQ(image->Pixel(270, 480), 0x12a5b0ffu);

    const auto file = game.DataDir() / "shot.png";
    ASSERT_TRUE(game.Runner().Screenshot(file).Ok());
    const auto png = ReadFile(file);
    ASSERT_TRUE(png);
    // A PNG file begins with the byte 0x89, and the three letters follow it.
    EXPECT_EQ(png->substr(1, 3), "PNG");
}

TEST(Headless, UnknownFirstSceneIsRefused) {
    FreshGame game;
    const int errors = Log::ErrorCount();
    EXPECT_FALSE(game.Runner().Start([](Engine&, const HostOptions&) { return std::string("Nowhere"); }));
    // A refused start logs exactly one error, besides returning a false result.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST(FreshGameTest, EachGameStartsAsAFirstStart) {
    std::filesystem::path firstFolder;
    int firstDraw = 0;
    {
        // This game leaves its mark on everything the second one must find untouched: preferences,
        // a file, the error count, the clock and the random source. The inner braces end it before
        // the second is made.
        FreshGame first;
        firstFolder = first.DataDir();
        EXPECT_EQ(DataFolder::Root(), firstFolder);
        firstDraw = Random::General().Range(0, 1 << 30);
        Prefs::Instance().SetString("language", "pl");
        ASSERT_TRUE(Prefs::Instance().Save());
        ASSERT_TRUE(WriteFileAtomic(firstFolder / "pla.dat", "{}"));
        Log::Error("something broke");
        first.Runner().RunFor(5.0);
    }
    EXPECT_FALSE(std::filesystem::exists(firstFolder)) << "the folder goes with the game";

    FreshGame second;
    EXPECT_NE(second.DataDir(), firstFolder);
    EXPECT_FALSE(Prefs::Instance().HasKey("language"));
    EXPECT_FALSE(ReadFile(second.DataDir() / "pla.dat"));
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_EQ(Clock::Instance().Time(), 0.0);
    EXPECT_EQ(Clock::Instance().UtcNow(), FreshGameSettings{}.headless.startUtc);
    // Both draws are the first ones after their FreshGame was made, so they match if the general
    // source was seeded alike again.
    EXPECT_EQ(Random::General().Range(0, 1 << 30), firstDraw) << "same seed, same draws";
}
