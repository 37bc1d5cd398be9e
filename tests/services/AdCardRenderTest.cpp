#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/StartUp.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "scenes/AdLooks.h"
#include "scenes/Kit.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Morvane::Zandrel::Testing {

namespace {

class AdCardRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir_ = std::filesystem::temp_directory_path() / ("zandrel-adcards-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        host_.dataDir = dataDir_;
        const auto prepared = Platform::PrepareStartUp(host_, true);
        ASSERT_TRUE(prepared.Ok()) << prepared.error;
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        Platform::HeadlessSettings settings;
        settings.windowPixels = {540, 960};
        runner_ = std::make_unique<Platform::HeadlessRunner>(settings);
        ASSERT_TRUE(runner_->Start(
            [](Platform::Engine& engine, const Platform::HostOptions&) {
                engine.Scenes().Register("Ads", [](Platform::Scene& scene) {
                    auto& ground = scene.CreateRoot("Ground").AddComponent<Platform::UIImage>();
                    Kit::Fill(ground.GetObject());
                    ground.color = Kit::Palette::Teal;
                    BuildAdOverlay(scene);
                });
                return std::string("Ads");
            },
            host_));
        runner_->RunFor(0.2);
        ASSERT_NE(Platform::LocalAdSdk::Presenter(), nullptr);
    }
    void TearDown() override {
        runner_.reset();
        Platform::LocalAdSdk::SetPresenter(nullptr);
        std::filesystem::remove_all(dataDir_);
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ZANDREL_SHOTS")) {
            ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / name).Ok());
        }
    }
    float Brightness(glm::vec2 canvas) {
        const auto image = runner_->GetEngine().CaptureFrame();
        EXPECT_TRUE(image);
        if (!image) return 0.f;
        const glm::vec2 px = runner_->GetEngine().CanvasToPixel(canvas);
        const std::uint32_t p = image->Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
        return static_cast<float>((p >> 24) + ((p >> 16) & 0xff) + ((p >> 8) & 0xff)) / 3.f;
    }
    std::filesystem::path dataDir_;
    Platform::HostOptions host_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

} // namespace

TEST_F(AdCardRenderTest, TheRewardedCardCoversTheGameCountsDownAndClosesWatchedOut) {
    Platform::AdCard card;
    card.format = Platform::AdFormat::Rewarded;
    card.promotedGame = "ostrel";
    card.countdownSeconds = 2;
    std::optional<bool> watchedOut;
    const float before = Brightness({0.f, -900.f});
    ASSERT_TRUE(Platform::LocalAdSdk::Presenter()->ShowCard(
        card, [&](bool w) { watchedOut = w; }, [] {}));
    runner_->RunFor(0.3);
    Shot("ad_rewarded.png");
    EXPECT_LT(Brightness({0.f, -900.f}), before) << "the game below is dimmed";
    EXPECT_GT(Brightness({-300.f, 0.f}), 200.f) << "the cream card";
    runner_->RunFor(2.2);
    Shot("ad_rewarded_done.png");
    Platform::Object* close = runner_->GetEngine().Canvas().FindPath("AdOverlay/AdCard/Panel/Close");
    ASSERT_NE(close, nullptr);
    const auto corners = close->WorldCorners();
    runner_->Tap((corners[0] + corners[2]) / 2.f);
    runner_->RunFor(0.2);
    ASSERT_TRUE(watchedOut);
    EXPECT_TRUE(*watchedOut);

    // Closed while it still counts down, the card has not been watched out.
    watchedOut.reset();
    ASSERT_TRUE(Platform::LocalAdSdk::Presenter()->ShowCard(
        card, [&](bool w) { watchedOut = w; }, [] {}));
    runner_->RunFor(1.0);
    close = runner_->GetEngine().Canvas().FindPath("AdOverlay/AdCard/Panel/Close");
    ASSERT_NE(close, nullptr);
    const auto early = close->WorldCorners();
    runner_->Tap((early[0] + early[2]) / 2.f);
    runner_->RunFor(0.2);
    ASSERT_TRUE(watchedOut);
    EXPECT_FALSE(*watchedOut);
}

// The back key is the card's while it covers the game: ignored while the reward counts down (it would give
// the reward up), the card's close once it is earned.
TEST_F(AdCardRenderTest, TheBackKeyClosesTheRewardedCardOnlyOnceItsRewardIsEarned) {
    Platform::AdCard card;
    card.format = Platform::AdFormat::Rewarded;
    card.countdownSeconds = 2;
    std::optional<bool> watchedOut;
    ASSERT_TRUE(Platform::LocalAdSdk::Presenter()->ShowCard(
        card, [&](bool w) { watchedOut = w; }, [] {}));
    const auto cardShown = [&] {
        return runner_->GetEngine().Canvas().FindPath("AdOverlay/AdCard") != nullptr;
    };
    runner_->RunFor(1.0);
    runner_->PressKey(Platform::Key::Back);
    runner_->RunFor(0.2);
    EXPECT_FALSE(watchedOut);
    EXPECT_TRUE(cardShown());
    runner_->RunFor(1.2);
    runner_->PressKey(Platform::Key::Back);
    runner_->RunFor(0.2);
    ASSERT_TRUE(watchedOut);
    EXPECT_TRUE(*watchedOut);
    EXPECT_FALSE(cardShown());
}

TEST_F(AdCardRenderTest, TheBannerStripShowsAndHides) {
    Platform::AdCard card;
    card.promotedGame = "brinnow";
    Platform::LocalAdSdk::Presenter()->SetBanner(&card, [] {});
    runner_->RunFor(0.2);
    Shot("ad_banner.png");
    EXPECT_GT(Brightness({0.f, -900.f}), 200.f);
    Platform::LocalAdSdk::Presenter()->SetBanner(nullptr, {});
    runner_->RunFor(0.2);
    EXPECT_LT(Brightness({0.f, -900.f}), 200.f);
}

// A full-screen ad covers the whole screen, the banner with it: never two ads at once. A banner set while
// the card shows waits under it too, and the banner is back once the card closes.
TEST_F(AdCardRenderTest, AFullScreenCardCoversTheBannerUntilItCloses) {
    Platform::AdCard banner;
    banner.promotedGame = "brinnow";
    Platform::LocalAdSdk::Presenter()->SetBanner(&banner, [] {});
    runner_->RunFor(0.2);
    const auto strip = [this] {
        const Platform::Object* shown = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner");
        return shown && shown->ActiveInHierarchy();
    };
    ASSERT_TRUE(strip());
    Platform::AdCard card;
    card.format = Platform::AdFormat::Interstitial;
    card.promotedGame = "fennick";
    ASSERT_TRUE(Platform::LocalAdSdk::Presenter()->ShowCard(
        card, [](bool) {}, [] {}));
    runner_->RunFor(0.2);
    EXPECT_FALSE(strip());
    banner.promotedGame = "ostrel";
    Platform::LocalAdSdk::Presenter()->SetBanner(&banner, [] {});
    runner_->RunFor(0.2);
    EXPECT_FALSE(strip()) << "a banner set under the card";
    Platform::Object* close = runner_->GetEngine().Canvas().FindPath("AdOverlay/AdCard/Panel/Close");
    ASSERT_NE(close, nullptr);
    const auto corners = close->WorldCorners();
    runner_->Tap((corners[0] + corners[2]) / 2.f);
    runner_->RunFor(0.2);
    EXPECT_TRUE(strip());
}

// The banner stands above every screen, so a popup's or a menu's dim over the screen leaves it lit unless
// it takes the dim too: it darkens as the screen under the dim does (twice under two dims, as the language
// sheet over the settings menu), takes no taps while dimmed (they reach the dim, which closes a menu) and
// lights up again when the dims go.
TEST_F(AdCardRenderTest, TheBannerIsDimmedWithTheScreenAndLitAgain) {
    int bannerTaps = 0;
    Platform::AdCard card;
    card.promotedGame = "ostrel";
    Platform::LocalAdSdk::Presenter()->SetBanner(&card, [&bannerTaps] { ++bannerTaps; });
    runner_->RunFor(0.2);
    const glm::vec2 cream{-400.f, -950.f}; // the strip's ground, clear of its parts
    const float lit = Brightness(cream);
    ASSERT_GT(lit, 200.f);
    Platform::Object* play = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner/Row/Play");
    ASSERT_NE(play, nullptr);
    const auto corners = play->WorldCorners();
    const glm::vec2 onPlay = (corners[0] + corners[2]) / 2.f;
    runner_->Tap(onPlay);
    runner_->RunFor(0.1);
    EXPECT_EQ(bannerTaps, 1);

    int dimTaps = 0;
    std::vector<Platform::UIImage*> washes;
    for (const float alpha : {0.6f, 0.5f}) {
        Platform::Object& wash = Kit::Fill(runner_->GetEngine().Canvas().CreateChild("Wash"));
        auto& image = wash.AddComponent<Platform::UIImage>();
        image.color = Kit::Palette::Navy.Faded(alpha);
        wash.AddComponent<Platform::Button>().onClick.AddListener([&dimTaps] { ++dimTaps; });
        Kit::DimsScreen(image);
        washes.push_back(&image);
    }
    const float navy = (0x00 + 0x2a + 0x37) / 3.f;
    const auto under = [&](float through) { return lit * through + navy * (1.f - through); };
    washes[1]->GetObject().SetActive(false);
    runner_->RunFor(0.1);
    Shot("ad_banner_dimmed.png");
    EXPECT_NEAR(Brightness(cream), under(0.4f), 6.f);
    washes[1]->GetObject().SetActive(true);
    runner_->RunFor(0.1);
    EXPECT_NEAR(Brightness(cream), under(0.4f * 0.5f), 6.f);
    runner_->Tap(onPlay);
    runner_->RunFor(0.1);
    EXPECT_EQ(bannerTaps, 1);
    EXPECT_EQ(dimTaps, 1);

    for (Platform::UIImage* wash : washes)
        wash->GetObject().SetActive(false);
    runner_->RunFor(0.1);
    EXPECT_NEAR(Brightness(cream), lit, 1.f);
    runner_->Tap(onPlay);
    runner_->RunFor(0.1);
    EXPECT_EQ(bannerTaps, 2);
}

// The screens make room for the banner's strip; nothing of the banner (its "Ad" mark above all) may stand
// past the strip over what they put above it, nor cover the banner's own icon or text.
TEST_F(AdCardRenderTest, TheBannerDrawsWithinItsStrip) {
    Platform::AdCard card;
    card.promotedGame = "fennick";
    Platform::LocalAdSdk::Presenter()->SetBanner(&card, [] {});
    runner_->RunFor(0.2);
    Platform::Object* strip = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner");
    ASSERT_NE(strip, nullptr);
    const auto box = [](const Platform::Object& o) {
        const auto c = o.WorldCorners();
        return std::pair{c[0], c[2]};
    };
    const auto [low, high] = box(*strip);
    for (const Platform::Graphic* graphic : strip->GetComponentsInChildren<Platform::Graphic>()) {
        const auto [from, to] = box(graphic->GetObject());
        EXPECT_GE(from.x, low.x - 0.5f) << graphic->GetObject().Path();
        EXPECT_GE(from.y, low.y - 0.5f) << graphic->GetObject().Path();
        EXPECT_LE(to.x, high.x + 0.5f) << graphic->GetObject().Path();
        EXPECT_LE(to.y, high.y + 0.5f) << graphic->GetObject().Path();
    }
    // The parts stand in a phone-wide row in the middle of the strip.
    Platform::Object* row = strip->Find("Row");
    ASSERT_NE(row, nullptr);
    Platform::Object* mark = row->Find("AdMark");
    ASSERT_NE(mark, nullptr);
    const auto [markFrom, markTo] = box(*mark);
    for (const char* part : {"Icon", "Text"}) {
        Platform::Object* other = row->Find(part);
        ASSERT_NE(other, nullptr) << part;
        const auto [from, to] = box(*other);
        const bool apart =
            markTo.x <= from.x || to.x <= markFrom.x || markTo.y <= from.y || to.y <= markFrom.y;
        EXPECT_TRUE(apart) << part;
    }
}

} // namespace Morvane::Zandrel::Testing
