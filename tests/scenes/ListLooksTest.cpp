// The pack list as a player past the ads threshold sees it: drawn through the real renderer, with the
// banner up.
#include "EveryShot.h"
#include "platform/scene/Image.h"
#include "platform/ui/ScrollView.h"
#include "screens/CategoryListItem.h"
#include "screens/UIScreenCategories.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ranges>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;
using Shots::Stage;

struct Span {
    float low, high;
};
Span Vertical(const Object& o) {
    const auto c = o.WorldCorners();
    return {c[0].y, c[2].y};
}

// The largest difference of one colour channel between two pixels.
int Distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {24, 16, 8})
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return most;
}

class PackListOverTheBanner : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Shots::StageSettings settings;
        settings.pixels = {720, 1280};
        settings.banner = true;
        settings.assets = std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets";
        stage_ = std::make_unique<Stage>(settings);
        ASSERT_TRUE(stage_->Ready());
        const auto catalog = Shots::Catalog();
        const auto shot = std::ranges::find(catalog, std::string("screen_categories"), &Shots::Shot::id);
        ASSERT_NE(shot, catalog.end());
        ASSERT_EQ(stage_->Take(*shot), Stage::Opened::Shown);
        ASSERT_TRUE(Stage::BannerUp());
        Object* strip = stage_->GetEngine().Canvas().FindPath("AdOverlay/Banner");
        ASSERT_NE(strip, nullptr);
        bannerTop_ = Vertical(*strip).high;
        screen_ = stage_->ScreenAs<UIScreenCategories>(UIScreenController::CategoriesScreenId);
        ASSERT_NE(screen_, nullptr);
        for (CategoryListItem* row : screen_->GetObject().GetComponentsInChildren<CategoryListItem>())
            rows_.push_back(&row->GetObject());
        ASSERT_FALSE(rows_.empty());
    }
    std::uint32_t Pixel(const Platform::Image& image, glm::vec2 canvas) const {
        const glm::vec2 px = stage_->GetEngine().CanvasToPixel(canvas);
        return image.Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }

    std::unique_ptr<Stage> stage_;
    UIScreenCategories* screen_ = nullptr;
    float bannerTop_ = 0.f;
    std::vector<Object*> rows_;
};

TEST_F(PackListOverTheBanner, TheListEndsAboveTheBannerAndScrollsToItsLastRow) {
    // A row the list's view cuts at the banner: right above the strip only the ground shows, as at the
    // screen's side beside the rows.
    const float y = bannerTop_ + 8.f;
    const auto cut = std::ranges::find_if(rows_, [&](const Object* row) {
        const Span s = Vertical(*row);
        return s.low < y && s.high > y + 40.f;
    });
    ASSERT_NE(cut, rows_.end()) << "no row reaches the banner: the list shows nothing to cut";
    auto image = stage_->GetEngine().CaptureFrame();
    ASSERT_TRUE(image);
    const auto corners = (*cut)->WorldCorners();
    const std::uint32_t ground = Pixel(*image, {corners[0].x - 30.f, y});
    for (float x = corners[0].x + 20.f; x < corners[2].x - 20.f; x += 10.f)
        ASSERT_LE(Distance(Pixel(*image, {x, y}), ground), 12) << "the cut row shows at x " << x;

    // Scrolled to its end, the last row stands whole above the banner, its foot as unfaded as the foot of
    // the locked row above it.
    auto* scroll = screen_->GetObject().GetComponentInChildren<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.f);
    stage_->Settle(1.0);
    std::ranges::sort(rows_, {}, [](const Object* row) { return Vertical(*row).low; });
    ASSERT_GE(rows_.size(), 3u);
    EXPECT_GT(Vertical(*rows_[0]).low, bannerTop_) << "the last row runs under the banner";
    image = stage_->GetEngine().CaptureFrame();
    ASSERT_TRUE(image);
    const auto foot = [&](const Object& row) {
        return Pixel(*image, {row.WorldCorners()[0].x + 195.f, Vertical(row).low + 8.f});
    };
    EXPECT_LE(Distance(foot(*rows_[0]), foot(*rows_[1])), 12) << "the last row's foot is faded";
}

} // namespace
} // namespace Morvane::Zandrel
