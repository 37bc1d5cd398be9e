// The pack, level and store lists as a player sees them, drawn through the real renderer: the pack list of a
// player past the ads threshold with the banner up, the levels of a pack under way, the store on a phone and
// a tall phone, the special offer on both and a tablet, the hidden-coins pot part full and on the board, the
// daily reward's tile of today, the retry popup's pair of buttons, the free hint's air, the piggy bank's buy
// rows, the one width of the centred popups' cards and the home screen's pair of small pills.
#include "EveryShot.h"
#include "ThemeChecks.h"
#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardHiddenCoinPotPopUpInAppButton.h"
#include "economy/store/ui/IAPStoreButtonUI.h"
#include "economy/store/ui/IAPStorePopUp.h"
#include "economy/store/ui/IAPStoreSpecialOfferPopup.h"
#include "platform/scene/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "popups/RetryPopUp.h"
#include "popups/rewards/DailyRewardPopUpItem.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "screens/CategoryListItem.h"
#include "screens/LevelListItem.h"
#include "screens/TournamentListItem.h"
#include "screens/UIScreenCategories.h"
#include "screens/UIScreenCategoryLevels.h"
#include "screens/UIScreenController.h"
#include "screens/UIScreenMain.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;
using Shots::Stage;
using ThemeChecks::Contrast;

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

// The pixel's colour, 0 to 1.
glm::vec3 Colour(std::uint32_t p) {
    return glm::vec3(static_cast<float>(p >> 24), static_cast<float>((p >> 16) & 0xff),
                     static_cast<float>((p >> 8) & 0xff)) /
           255.f;
}
glm::vec3 Rgb(const Kit::ThemeColor& colour) {
    return glm::vec3(static_cast<glm::vec4>(colour));
}
// How far, in 0..255 of one channel, a colour lies from the nearest shade of one of `bases`: the colour
// itself, lightened towards cream or darkened towards navy, as the look's glass, lips and glares make them.
int OffTheShades(glm::vec3 c, std::initializer_list<glm::vec3> bases) {
    const glm::vec3 cream = Rgb(Kit::Palette::Cream), navy = Rgb(Kit::Palette::Navy);
    float nearest = 1.f;
    for (const glm::vec3& base : bases)
        for (const glm::vec3& towards : {cream, navy})
            for (float t = 0.f; t <= 1.f; t += 0.01f) {
                const glm::vec3 d = glm::abs(glm::mix(base, towards, t) - c);
                nearest = std::min(nearest, std::max({d.r, d.g, d.b}));
            }
    return static_cast<int>(nearest * 255.f);
}
// Off every shade of the palette's colours and of the ground right beside (the ground's glows included).
int OffThePalette(glm::vec3 c, glm::vec3 ground) {
    using namespace Kit::Palette;
    return OffTheShades(
        c, {ground, Rgb(Navy), Rgb(Teal), Rgb(Cream), Rgb(Orange), Rgb(Gold), Rgb(Green), Rgb(Violet)});
}

// A fresh game's picture of a list screen, as the picture tool stages it, drawn through the real renderer.
class ListLooks : public ::testing::Test {
protected:
    void Open(const std::string& id, bool banner, glm::ivec2 pixels = {720, 1280},
              const std::string& language = "en") {
        stage_.reset(); // one game at a time
        stage_ = std::make_unique<Stage>(Testing::TestStage(language, pixels, banner));
        ASSERT_TRUE(stage_->Ready());
        ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(*stage_, id));
    }
    std::uint32_t Pixel(const Platform::Image& image, glm::vec2 canvas) const {
        const glm::vec2 px = stage_->GetEngine().CanvasToPixel(canvas);
        return image.Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }
    Platform::Image Frame() {
        auto image = stage_->GetEngine().CaptureFrame();
        EXPECT_TRUE(image);
        return image ? std::move(*image) : Platform::Image{};
    }
    // The ends of what is drawn across the card in the band of its part at `path`, as far from its two sides.
    void ExpectDrawnOnTheCardsMiddle(const std::string& path) {
        const auto* offer = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>();
        ASSERT_NE(offer, nullptr);
        const Object* card = offer->GetObject().Find("Card");
        const Object* part = card ? card->FindPath(path) : nullptr;
        ASSERT_TRUE(card && part);
        const Platform::Image image = Frame();
        const auto side = card->WorldCorners();
        const Span band = Vertical(*part);
        const std::uint32_t ground = Pixel(image, {side[0].x + 30.f, (band.low + band.high) / 2.f});
        std::optional<float> left;
        float right = 0.f;
        for (float x = side[0].x + 30.f; x < side[2].x - 30.f; x += 2.f)
            for (float y = band.low; y < band.high; y += 4.f)
                if (Distance(Pixel(image, {x, y}), ground) > 60) {
                    if (!left) left = x;
                    right = x;
                }
        ASSERT_TRUE(left) << "nothing drawn";
        EXPECT_NEAR(*left - side[0].x, side[2].x - right, 12.f) << "the row stands off the card's middle";
    }

    // The rows of the frame, top to bottom, where the object's box shows anything but `ground`.
    Span InkRows(const Platform::Image& image, const Object& object, std::uint32_t ground) const {
        const auto corners = object.WorldCorners();
        const glm::vec2 a = stage_->GetEngine().CanvasToPixel(corners[0]);
        const glm::vec2 b = stage_->GetEngine().CanvasToPixel(corners[2]);
        Span rows{1e9f, -1e9f};
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x));
                 x += 2)
                if (Distance(image.Pixel(x, y), ground) > 40) {
                    rows = {std::min(rows.low, static_cast<float>(y)),
                            std::max(rows.high, static_cast<float>(y))};
                    break;
                }
        return rows;
    }
    // The air between a popup's parts, named under its card from the top, in pixels: between each part's
    // drawn rows and the next's, and from the last part to where the card's face ends.
    std::vector<float> Air(const std::string& id, std::initializer_list<const char*> parts) {
        EXPECT_NO_FATAL_FAILURE(Open(id, false));
        const Popup* popup = Stage::Controller().CurrentPopUp();
        const Object* card = popup ? popup->GetObject().Find("Card") : nullptr;
        EXPECT_NE(card, nullptr);
        if (!card) return {};
        const Platform::Image image = Frame();
        const auto side = card->WorldCorners();
        const glm::vec2 margin =
            stage_->GetEngine().CanvasToPixel({side[0].x + 30.f, (side[0].y + side[2].y) / 2.f});
        const int x = static_cast<int>(margin.x);
        const std::uint32_t ground = image.Pixel(x, static_cast<int>(margin.y));
        std::vector<float> air;
        float above = 0.f;
        for (const char* name : parts) {
            const Object* part = card->FindPath(name);
            EXPECT_NE(part, nullptr) << name;
            if (!part) return {};
            const Span rows = InkRows(image, *part, ground);
            if (above > 0.f) air.push_back(rows.low - above);
            above = rows.high;
        }
        int face = static_cast<int>(above) + 1;
        while (face < image.height && Distance(image.Pixel(x, face), ground) <= 40)
            ++face;
        air.push_back(static_cast<float>(face) - above);
        return air;
    }

    std::unique_ptr<Stage> stage_;
};

class PackListOverTheBanner : public ListLooks {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Open("screen_categories", true));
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
    Platform::Image image = Frame();
    const auto corners = (*cut)->WorldCorners();
    const std::uint32_t ground = Pixel(image, {corners[0].x - 30.f, y});
    for (float x = corners[0].x + 20.f; x < corners[2].x - 20.f; x += 10.f)
        ASSERT_LE(Distance(Pixel(image, {x, y}), ground), 12) << "the cut row shows at x " << x;

    // Scrolled to its end, the last row stands whole above the banner, its foot as unfaded as the foot of
    // the locked row above it.
    auto* scroll = screen_->GetObject().GetComponentInChildren<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.f);
    stage_->Settle(1.0);
    std::ranges::sort(rows_, {}, [](const Object* row) { return Vertical(*row).low; });
    ASSERT_GE(rows_.size(), 3u);
    EXPECT_GT(Vertical(*rows_[0]).low, bannerTop_) << "the last row runs under the banner";
    image = Frame();
    const auto foot = [&](const Object& row) {
        return Pixel(image, {row.WorldCorners()[0].x + 195.f, Vertical(row).low + 8.f});
    };
    EXPECT_LE(Distance(foot(*rows_[0]), foot(*rows_[1])), 12) << "the last row's foot is faded";
}

TEST_F(ListLooks, TheStandingsFadeIntoTheGroundWhereTheScreenCutsThem) {
    ASSERT_NO_FATAL_FAILURE(Open("screen_tournament", false));
    Object& screen = Stage::Controller().CurrentScreen()->GetObject();
    auto* scroll = screen.GetComponentInChildren<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->viewport.Get(), nullptr);
    const float y = Vertical(*scroll->viewport.Get()).low + 8.f;
    const auto rows = screen.GetComponentsInChildren<TournamentListItem>();
    const auto cut = std::ranges::find_if(rows, [&](const TournamentListItem* row) {
        const Span s = Vertical(row->GetObject());
        return s.low < y && s.high > y;
    });
    ASSERT_NE(cut, rows.end()) << "no row reaches the screen's foot: the list shows nothing to cut";
    // Right above the foot only the ground shows, as beside the rows.
    const Platform::Image image = Frame();
    const auto corners = (*cut)->GetObject().WorldCorners();
    const std::uint32_t ground = Pixel(image, {corners[0].x - 30.f, y});
    for (float x = corners[0].x + 20.f; x < corners[2].x - 20.f; x += 10.f)
        ASSERT_LE(Distance(Pixel(image, {x, y}), ground), 12) << "the cut row shows at x " << x;
}

TEST_F(ListLooks, FinishedLevelsReadClearlyOnAPaletteFaceAndTheirMiniaturesKeepAMargin) {
    ASSERT_NO_FATAL_FAILURE(Open("screen_category_levels", false));
    auto* screen = stage_->ScreenAs<UIScreenCategoryLevels>(UIScreenController::CategoryLevelsScreenId);
    ASSERT_NE(screen, nullptr);
    const Platform::Image image = Frame();
    using T = LevelListItem::Type;
    int done = 0;
    for (const LevelListItem* row : screen->GetObject().GetComponentsInChildren<LevelListItem>()) {
        if (row->type == T::Locked) continue;
        const auto corners = row->GetObject().WorldCorners();
        const float middle = (corners[0].y + corners[2].y) / 2.f;
        const std::string name = row->levelText->Text();
        // The face between the state's disc and the level's name, and in the middle, past the name.
        const glm::vec3 besideName = Colour(Pixel(image, {corners[0].x + 180.f, middle}));
        const glm::vec3 face = Colour(Pixel(image, {corners[0].x + 640.f, middle}));
        const glm::vec3 ground = Colour(Pixel(image, {corners[0].x - 20.f, middle}));
        const glm::vec3 ink(row->levelText->color);
        if (row->type == T::Completed) {
            ++done;
            EXPECT_GE(Contrast(ink, besideName), 4.5f) << name << " is faint on its row";
            EXPECT_LE(OffThePalette(face, ground), 10) << name << "'s row is a colour off the palette";
        }
        // The board's miniature keeps a margin inside its row.
        if (const Object* grid = row->levelGridPanel.Get()) {
            const Span cells = Vertical(*grid);
            EXPECT_GE(corners[2].y - cells.high, 30.f) << name << "'s miniature reaches the row's top";
            EXPECT_GE(cells.low - corners[0].y, 30.f) << name << "'s miniature reaches the row's foot";
        }
    }
    EXPECT_GE(done, 2);
}

// A taller screen lists more packs; wherever the list's foot cuts a row, the row shows its top and its tag
// clear of the fade over that foot, so no tag hangs over a row faded out. A list the card holds whole is
// cut nowhere.
TEST_F(ListLooks, TheStoreListsMoreOnATallScreenAndCutsARowOnlyWellBelowItsTop) {
    constexpr float ClearOfTheFade = 130.f;
    std::vector<int> whole;
    for (const glm::ivec2 pixels : {glm::ivec2{720, 1280}, glm::ivec2{720, 1600}}) {
        ASSERT_NO_FATAL_FAILURE(Open("popup_store", false, pixels));
        const auto* store = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStorePopUp>();
        ASSERT_NE(store, nullptr);
        const Object* content = store->iapButtonUIParent.Get();
        ASSERT_NE(content, nullptr);
        const Span view = Vertical(*content->Parent());
        int shown = 0, cut = 0, rows = 0;
        for (const auto& row : content->Children()) {
            if (!row->ActiveSelf()) continue;
            ++rows;
            const Span s = Vertical(*row);
            if (s.low >= view.low)
                ++shown;
            else if (s.high > view.low) {
                ++cut;
                EXPECT_GE(s.high - view.low, ClearOfTheFade) << pixels.y << ": a row cut just below its top";
            }
        }
        // A list too long for the card ends in a cut row, so the rows plainly go on.
        EXPECT_EQ(cut, shown == rows ? 0 : 1) << pixels.y << ": the list's foot should cut one row";
        whole.push_back(shown);
    }
    EXPECT_GT(whole[1], whole[0]) << "the tall screen lists no more packs";
}

// On a phone and a tablet, with the banner and without, the store shows its packs whole, clear of the fade
// at the list's foot, down to the first with a tag ("Most popular"), on a card as wide as the screen lets
// it, under the coin pill and over the banner.
TEST_F(ListLooks, TheStoreShowsItsPacksWholeDownToTheMostPopular) {
    struct Case {
        glm::ivec2 pixels;
        bool banner;
    };
    for (const Case c : {Case{{720, 1280}, false}, Case{{720, 1280}, true}, Case{{960, 1280}, false},
                         Case{{960, 1280}, true}}) {
        SCOPED_TRACE(testing::Message() << c.pixels.x << "x" << c.pixels.y << (c.banner ? " banner" : ""));
        ASSERT_NO_FATAL_FAILURE(Open("popup_store", c.banner, c.pixels));
        const auto* store = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStorePopUp>();
        ASSERT_NE(store, nullptr);
        const Object* card = store->GetObject().Find("Card");
        const Object* fade = card ? card->Find("Fade") : nullptr;
        ASSERT_TRUE(card && fade && store->iapButtonUIParent.Get());
        const float clear = Vertical(*fade).high;
        int whole = 0;
        const IAPStoreButtonUI* tagged = nullptr;
        for (const auto& child : store->iapButtonUIParent->Children()) {
            const auto* row = child->GetComponent<IAPStoreButtonUI>();
            if (!row || !child->ActiveSelf()) continue;
            EXPECT_GE(Vertical(*child).low, clear) << row->ProductId() << " is cut or under the fade";
            ++whole;
            if (row->badgeIconBackground->GetObject().ActiveInHierarchy()) {
                tagged = row;
                break;
            }
        }
        ASSERT_NE(tagged, nullptr) << "no tagged pack in the list";
        EXPECT_EQ(tagged->badgeText->Text(), "Most popular");
        EXPECT_GE(whole, 5);

        const Span box = Vertical(*card), screen = Vertical(stage_->GetEngine().Canvas());
        const Object* pill = UIScreenController::Instance()->HardCurrencyBalanceText()->GetObject().Parent();
        ASSERT_NE(pill, nullptr);
        EXPECT_LT(box.high, Vertical(*pill).low) << "the card reaches the coin pill";
        const Object* strip = stage_->GetEngine().Canvas().FindPath("AdOverlay/Banner");
        ASSERT_EQ(strip != nullptr && strip->ActiveInHierarchy(), c.banner);
        EXPECT_GT(box.low, strip ? Vertical(*strip).high : screen.low) << "the card runs under the banner";
        const auto corners = card->WorldCorners();
        const float width = stage_->GetEngine().Canvas().Size().x;
        EXPECT_GE(corners[2].x - corners[0].x, 0.75f * width) << "the card leaves the screen's sides bare";
    }
}

// The store's rows read as one set in every language, on a phone and a tablet: the no-ads row's title,
// standing alone, at the size of the other rows' titles ("Geen advertenties" as "Munten"); each row's coins,
// its main figure, larger than its price; the "Most popular" tag's text no smaller than the row's smallest
// text (its bonus), the tag clear of the row above it and, with air between, of the price under it.
TEST_F(ListLooks, TheStoreRowsTitlesStandAtOneSizeAndItsTagReadsClearOfItsNeighbours) {
    for (const auto& [language, pixels] :
         {std::pair{"nl", glm::ivec2{720, 1280}}, std::pair{"de", glm::ivec2{720, 1280}},
          std::pair{"pl", glm::ivec2{720, 1280}}, std::pair{"pl", glm::ivec2{960, 1280}}}) {
        SCOPED_TRACE(testing::Message() << language << " " << pixels.x << "x" << pixels.y);
        ASSERT_NO_FATAL_FAILURE(Open("popup_store", false, pixels, language));
        const auto* store = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStorePopUp>();
        ASSERT_TRUE(store && store->iapButtonUIParent.Get());
        std::vector<const IAPStoreButtonUI*> rows;
        for (const auto& child : store->iapButtonUIParent->Children())
            if (const auto* row = child->GetComponent<IAPStoreButtonUI>(); row && child->ActiveSelf())
                rows.push_back(row);
        ASSERT_GE(rows.size(), 6u);
        const auto noAds = std::ranges::find_if(rows, [](const IAPStoreButtonUI* row) {
            return !row->coinsAmountText->GetObject().ActiveInHierarchy();
        });
        ASSERT_NE(noAds, rows.end()) << "no row without coins (no ads)";
        for (const IAPStoreButtonUI* row : rows) {
            EXPECT_EQ(row->packTitleText->ShownFontSize(), rows[1]->packTitleText->ShownFontSize())
                << row->packTitleText->Text() << " beside " << rows[1]->packTitleText->Text();
            if (row->coinsAmountText->GetObject().ActiveInHierarchy()) {
                EXPECT_GE(row->coinsAmountText->ShownFontSize(), 1.2f * row->priceText->ShownFontSize())
                    << row->coinsAmountText->Text() << " reads smaller than its price "
                    << row->priceText->Text();
            }
        }

        const auto tagged = std::ranges::find_if(rows, [](const IAPStoreButtonUI* row) {
            return row->badgeIconBackground->GetObject().ActiveInHierarchy();
        });
        ASSERT_TRUE(tagged != rows.end() && tagged != rows.begin()) << "no tagged row under another";
        const IAPStoreButtonUI& row = **tagged;
        ASSERT_TRUE(row.coinsExtraAmountText->GetObject().ActiveInHierarchy());
        EXPECT_GE(row.badgeText->ShownFontSize(), row.coinsExtraAmountText->ShownFontSize())
            << "\"" << row.badgeText->Text() << "\" is set smaller than \""
            << row.coinsExtraAmountText->Text() << "\"";
        const Span tag = Vertical(row.badgeIconBackground->GetObject());
        // Units of the row's own.
        const Span whole = Vertical(row.GetObject());
        const float unit = (whole.high - whole.low) / row.GetObject().Rect().Size().y;
        EXPECT_LE(tag.high, Vertical((*std::prev(tagged))->GetObject()).low - 3.f * unit)
            << "the tag reaches the row above";
        EXPECT_GE(tag.low, Vertical(row.button->GetObject()).high + 6.f * unit)
            << "the tag's foot touches the price";
    }
}

// Part full, the pot's picture is its gauge: the stack's foot gold, its top still pale, and no second bar.
// The gauge cuts no coin across: the standing coin before the stack is one colour from its foot to its top.
TEST_F(ListLooks, APartFullHiddenCoinsPotShowsAStackGoldFromItsFootUp) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_hidden_coins", false));
    const auto* pot = stage_->GetEngine().Canvas().GetComponentInChildren<BoardHiddenCoinPotButton>();
    ASSERT_NE(pot, nullptr);
    const Object* picture = pot->hiddenCoinPopupPotPanelEmpty.Get();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->ActiveInHierarchy()) << "the staged pot should be part full";
    const Platform::Image image = Frame();
    // The lying coins' middle, a little above their foot and a little below their top.
    const auto corners = picture->WorldCorners();
    const glm::vec2 size = corners[2] - corners[0];
    const auto at = [&](float up, float across = 0.42f) {
        return Colour(Pixel(image, {corners[0].x + size.x * across, corners[0].y + size.y * up}));
    };
    const glm::vec3 gold = Rgb(Kit::Palette::Gold);
    EXPECT_LE(OffTheShades(at(0.2f), {gold}), 40) << "the stack's foot is not gold";
    EXPECT_GT(OffTheShades(at(0.62f), {gold}), 40) << "the stack's top is gold though the pot is not full";
    // The standing coin's face, above and below its mark.
    const glm::vec3 apart = glm::abs(at(0.46f, 0.73f) - at(0.19f, 0.73f));
    EXPECT_LE(std::max({apart.r, apart.g, apart.b}) * 255.f, 12.f)
        << "the gauge cuts the standing coin across";
    EXPECT_TRUE(pot->hiddenCoinPopupPotIconSlider->GetObject().IsChildOf(*picture))
        << "the fill bar stands apart from the picture: two gauges for one count";
}

// Today's tile is the loud one, and its wrapped gift (an orange box in a gold ribbon) and the coins it opens
// to show on it: the tile's colour is neither gold nor orange.
TEST_F(ListLooks, TodaysGiftReadsOnTodaysTile) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_daily_reward", false));
    const DailyRewardPopUpItem* today = nullptr;
    for (const auto* day : stage_->GetEngine().Canvas().GetComponentsInChildren<DailyRewardPopUpItem>())
        if (day->Day() == 1 && day->GetObject().ActiveInHierarchy()) today = day;
    ASSERT_NE(today, nullptr) << "a fresh game's track should show day 1";
    const Platform::Image image = Frame();
    // Beside the gift, above the tile's lip.
    const auto corners = today->GetObject().WorldCorners();
    const glm::vec3 tile =
        Colour(Pixel(image, corners[0] + (corners[2] - corners[0]) * glm::vec2(0.1f, 0.35f)));
    using namespace Kit::Palette;
    EXPECT_GT(OffTheShades(tile, {Rgb(Gold), Rgb(Orange)}), 40)
        << "today's gift and coins fade into its tile";
}

// On a tall phone the special offer's card reads as the phone's one, only roomier: its gift stays near the
// phone's size instead of taking the extra height, and the card comes down clear of the trophy under the
// coin pill, which would otherwise peek out past its corner, with room left under it.
TEST_F(ListLooks, OnATallScreenTheSpecialOfferKeepsItsGiftAndClearsTheTrophy) {
    std::vector<float> gifts;
    for (const glm::ivec2 pixels : {glm::ivec2{720, 1280}, glm::ivec2{720, 1600}}) {
        ASSERT_NO_FATAL_FAILURE(Open("popup_special_offer", false, pixels));
        const auto* offer = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>();
        ASSERT_TRUE(offer && offer->imgBigImage.Get());
        const auto corners = offer->imgBigImage->GetObject().WorldCorners();
        gifts.push_back(std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y));
    }
    EXPECT_LE(gifts[1], 1.15f * gifts[0]) << "the gift takes the tall screen's height";
    const auto* main = stage_->GetEngine().Canvas().GetComponentInChildren<UIScreenMain>();
    const auto* offer = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>();
    ASSERT_TRUE(main && main->tournamentButton.Get() && main->tournamentTimerText.Get());
    ASSERT_TRUE(main->tournamentButton->ActiveInHierarchy()) << "no trophy to clear";
    const Object* card = offer->GetObject().Find("Card");
    ASSERT_NE(card, nullptr);
    const float trophyFoot = std::min(Vertical(*main->tournamentButton).low,
                                      Vertical(*main->tournamentTimerText->GetObject().Parent()).low);
    EXPECT_LT(Vertical(*card).high, trophyFoot) << "the trophy peeks out past the card";
    const Span screen = Vertical(stage_->GetEngine().Canvas());
    EXPECT_GT(Vertical(*card).low - screen.low, 0.1f * (screen.high - screen.low))
        << "no room under the card";
}

// On a phone, a tall phone and a tablet, the special offer's parts stand one under the other with even air
// between them, the gift's too (no bare band under it), and its items' icons are large enough to read.
TEST_F(ListLooks, TheSpecialOffersPartsStandEvenlyApartAndItsItemsReadAtAGlance) {
    for (const glm::ivec2 pixels : {glm::ivec2{720, 1280}, glm::ivec2{720, 1600}, glm::ivec2{960, 1280}}) {
        SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
        ASSERT_NO_FATAL_FAILURE(Open("popup_special_offer", false, pixels));
        const auto* offer = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>();
        ASSERT_NE(offer, nullptr);
        const Object* card = offer->GetObject().Find("Card");
        ASSERT_TRUE(card && offer->imgBigImage.Get() && offer->button.Get());
        const float cardWidth = card->WorldCorners()[2].x - card->WorldCorners()[0].x;
        for (const auto& item : offer->extraItems) {
            const Object& icon = item->itemIcon->GetObject();
            ASSERT_TRUE(icon.ActiveInHierarchy());
            EXPECT_GE(Vertical(icon).high - Vertical(icon).low, cardWidth / 10.f)
                << "an item's icon is small";
        }
        // The gift as drawn: a square picture in the middle of its rect.
        const Span picture = Vertical(offer->imgBigImage->GetObject());
        const auto corners = offer->imgBigImage->GetObject().WorldCorners();
        const float side = std::min(corners[2].x - corners[0].x, picture.high - picture.low);
        std::vector<Span> parts{{(picture.low + picture.high - side) / 2.f, 0.f}};
        for (const Object* part :
             {offer->packTimerTitle->GetObject().Parent(), offer->coinsIcon->GetObject().Parent()->Parent(),
              offer->extraItemsPanel.Get(), offer->badgeIconBackground->GetObject().Parent(),
              offer->priceOldText->GetObject().Parent()})
            parts.push_back(Vertical(*part));
        std::vector<float> gaps;
        for (std::size_t k = 1; k < parts.size(); ++k)
            gaps.push_back(parts[k - 1].low - parts[k].high);
        const auto [least, most] = std::ranges::minmax(gaps);
        EXPECT_GT(least, 0.f) << "two parts touch";
        EXPECT_LE(most, 2.5f * least) << "a bare band between two parts: " << testing::PrintToString(gaps);
    }
}

// Retry and Solve stand as far in from the card's sides as the other popups' pairs, are halves of one width
// as every pair is, and both captions stand at one size, as large as both fit: a short one ("Lös") does not
// shrink with a long one ("Försök igen") where the two fit whole. Alone, Retry stands in the card's middle.
TEST_F(ListLooks, TheRetryPairKeepsThePopupsMarginsAndItsCaptionsLargeAndAlike) {
    struct Case {
        const char* language;
        float least; // the captions' share of their design size
    };
    for (const Case c :
         {Case{"se", 1.f}, Case{"de", 1.f}, Case{"nl", 1.f}, Case{"pl", 0.9f}, Case{"fr", 0.9f}}) {
        SCOPED_TRACE(c.language);
        ASSERT_NO_FATAL_FAILURE(Open("popup_retry", false, {720, 1280}, c.language));
        const auto* popup = stage_->GetEngine().Canvas().GetComponentInChildren<RetryPopUp>();
        ASSERT_TRUE(popup && popup->popUpPanel.Get());
        const Object* card = popup->popUpPanel.Get();
        Object* retry = card->FindPath("Buttons/RetryButton");
        Object* solve = card->FindPath("Buttons/SolveButton");
        ASSERT_TRUE(retry && solve && solve->ActiveInHierarchy()) << "the staged popup offers no Solve";
        const auto box = [](const Object& o) { return o.WorldCorners(); };
        const float scale = (box(*card)[2].x - box(*card)[0].x) / card->Rect().Size().x;
        EXPECT_NEAR(box(*retry)[0].x - box(*card)[0].x, PopupPieces::PairMargin * scale, 2.f);
        EXPECT_NEAR(box(*card)[2].x - box(*solve)[2].x, PopupPieces::PairMargin * scale, 2.f);
        EXPECT_NEAR(box(*retry)[2].x - box(*retry)[0].x, box(*solve)[2].x - box(*solve)[0].x, 1.f)
            << "the pair's buttons differ in width";
        const auto caption = [](const Object& button) {
            return button.GetComponent<ButtonThemeContoller>()->buttonText.Get();
        };
        const Platform::UIText* again = caption(*retry);
        const Platform::UIText* video = caption(*solve);
        EXPECT_EQ(again->ShownFontSize(), video->ShownFontSize())
            << again->Text() << " beside " << video->Text();
        EXPECT_GE(static_cast<float>(std::min(again->ShownFontSize(), video->ShownFontSize())),
                  c.least * static_cast<float>(again->fontSize) - 0.5f)
            << again->Text() << " and " << video->Text() << " shrink";

        solve->SetActive(false);
        stage_->Settle(0.2);
        EXPECT_NEAR((box(*retry)[0].x + box(*retry)[2].x) / 2.f, (box(*card)[0].x + box(*card)[2].x) / 2.f,
                    2.f)
            << "Retry alone stands aside";
    }
}

// The piggy bank's card stands clear of the board's pot under the top bar, on a phone and a tablet: the
// count of the pile just tapped ("6/10") stays whole over the card's top.
TEST_F(ListLooks, ThePiggyBanksCardLeavesThePotsCountWhole) {
    for (const glm::ivec2 pixels : {glm::ivec2{720, 1280}, glm::ivec2{960, 1280}}) {
        SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
        ASSERT_NO_FATAL_FAILURE(Open("popup_hidden_coins", true, pixels));
        const auto* pot = stage_->GetEngine().Canvas().GetComponentInChildren<BoardHiddenCoinPotButton>();
        ASSERT_TRUE(pot && pot->hiddenCoinPotBalanceText.Get() && pot->hiddenCoinPopupPotSlider.Get());
        const Object* card = pot->hiddenCoinPopupPotSlider->GetObject().Parent();
        ASSERT_TRUE(card && card->Name() == "Card");
        EXPECT_LT(Vertical(*card).high, Vertical(pot->hiddenCoinPotBalanceText->GetObject()).low)
            << "the card's top cuts the pot's count";
    }
}

// With no collect on offer (no video to watch) the piggy bank's card closes up over the button's place: the
// buy rows stand as far under the bar as the button stands when it shows.
TEST_F(ListLooks, ThePiggyBankClosesUpOverAnAbsentCollectButton) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_hidden_coins", false));
    const auto* pot = stage_->GetEngine().Canvas().GetComponentInChildren<BoardHiddenCoinPotButton>();
    ASSERT_NE(pot, nullptr);
    Object* collect = pot->hiddenCoinPopupAdsButton.Get();
    const Object* rows = pot->hiddenCoinPopupInAppPanel.Get();
    const auto* bar = pot->hiddenCoinPopupPotSlider.Get();
    ASSERT_TRUE(collect && rows && bar);
    const auto* video = collect->GetComponent<VideoAdsButton>();
    ASSERT_NE(video, nullptr);
    Object* face = video->button.Get();
    ASSERT_TRUE(face && face->ActiveSelf()) << "the staged pot should offer its collect";
    const float under = Vertical(bar->GetObject()).low - Vertical(*collect).high;
    face->SetActive(false);
    stage_->Settle(0.2);
    EXPECT_NEAR(Vertical(bar->GetObject()).low - Vertical(*rows).high, under, 4.f)
        << "a bare band where the button stood";
}

// The offer's coins and their amount stand on the card's middle, as the gift, timer and price do, and so
// does the lone item of a pack of one (no ads): the drawn row's ends lie as far from the card's two sides.
TEST_F(ListLooks, TheSpecialOffersCoinsAndALoneItemStandOnTheCardsMiddle) {
    for (const auto& [shot, part] : {std::pair{"popup_special_offer", "Body/Coins"},
                                     std::pair{"popup_special_offer_no_ads", "Body/Items"}}) {
        SCOPED_TRACE(shot);
        ASSERT_NO_FATAL_FAILURE(Open(shot, false));
        ASSERT_NO_FATAL_FAILURE(ExpectDrawnOnTheCardsMiddle(part));
    }
}

// The offer's value reads in coins: the coin stands after the figure in the pill, the two together on the
// pill's middle. A bundle's items stand unnamed, two by two.
TEST_F(ListLooks, TheSpecialOffersValueEndsInACoinAndABundlesItemsGoUnnamed) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_special_offer", false));
    const auto* offer = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>();
    ASSERT_NE(offer, nullptr);
    const Object* card = offer->GetObject().Find("Card");
    const Object* pill = card ? card->FindPath("Body/Badge") : nullptr;
    const Object* coin = pill ? pill->FindPath("Value/Coin") : nullptr;
    ASSERT_TRUE(coin && coin->ActiveInHierarchy()) << "the value shows no coin";
    const auto box = [](const Object& o) { return o.WorldCorners(); };
    const auto text = box(offer->badgeText->GetObject());
    EXPECT_LE(text[2].x, box(*coin)[0].x + 1.f) << "the coin overlaps the figure";
    EXPECT_GE(box(*coin)[0].x, box(*pill)[0].x);
    EXPECT_LE(box(*coin)[2].x, box(*pill)[2].x);
    EXPECT_NEAR(text[0].x + box(*coin)[2].x, box(*pill)[0].x + box(*pill)[2].x, 4.f)
        << "the value and its coin stand off the pill's middle";
    const Object* name = card->FindPath("Body/ItemName");
    EXPECT_TRUE(name && !name->ActiveInHierarchy());
}

// On a phone, a tall phone and a tablet, the one-time offer of a pack without coins, stated value or a
// second item (no ads) shows no bare band where those would stand: its parts stand evenly apart, its one
// item takes one line, and the card stands on the middle of the room the full offer's card takes. Each shape
// runs on its own, as staging the offer takes a player through eleven sessions.
class OneItemOffer : public ListLooks, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(OneItemOffer, StacksOnlyWhatItHolds) {
    const glm::ivec2 pixels = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open("popup_special_offer", false, pixels));
    const Object* full =
        stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>()->GetObject().Find(
            "Card");
    ASSERT_NE(full, nullptr);
    const Span fullCard = Vertical(*full);
    const Span bundleItem = Vertical(stage_->GetEngine()
                                         .Canvas()
                                         .GetComponentInChildren<IAPStoreSpecialOfferPopup>()
                                         ->extraItems[0]
                                         ->itemIcon->GetObject());
    const float bundleIcon = bundleItem.high - bundleItem.low;
    ASSERT_NO_FATAL_FAILURE(Open("popup_special_offer_no_ads", false, pixels));
    const auto* offer = stage_->GetEngine().Canvas().GetComponentInChildren<IAPStoreSpecialOfferPopup>();
    const Object* card = offer->GetObject().Find("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(Vertical(*card).high + Vertical(*card).low, fullCard.high + fullCard.low, 4.f)
        << "the card stands off the middle of the full card's room";
    const Object* items = offer->extraItemsPanel.Get();
    const Object& icon = offer->extraItems[0]->itemIcon->GetObject();
    ASSERT_TRUE(items && icon.ActiveInHierarchy());
    EXPECT_GE(Vertical(icon).high - Vertical(icon).low, 1.4f * bundleIcon) << "the lone item's icon is small";
    EXPECT_GT(Vertical(icon).low, Vertical(*items).low - 1.f) << "the lone item's icon runs out of its room";
    EXPECT_LT(Vertical(icon).high, Vertical(*items).high + 1.f)
        << "the lone item's icon runs out of its room";
    EXPECT_LE(Vertical(*items).high - Vertical(*items).low, 1.2f * (Vertical(icon).high - Vertical(icon).low))
        << "one item takes two lines";
    // The item is named under its icon, which does not say by itself what the price buys.
    const Object* name = card->FindPath("Body/ItemName");
    ASSERT_TRUE(name && name->ActiveInHierarchy()) << "the lone item goes unnamed";
    EXPECT_EQ(name->GetComponentInChildren<Platform::UIText>()->Text(), "No ads");
    std::vector<Span> parts{Vertical(*offer->packTimerTitle->GetObject().Parent()), Vertical(*items),
                            Vertical(*name), Vertical(*offer->priceOldText->GetObject().Parent()),
                            Vertical(offer->button->GetObject())};
    std::vector<float> gaps;
    for (std::size_t k = 1; k < parts.size(); ++k)
        gaps.push_back(parts[k - 1].low - parts[k].high);
    const auto [least, most] = std::ranges::minmax(gaps);
    EXPECT_GT(least, 0.f) << "two parts touch";
    EXPECT_LE(most, 3.f * least) << "a bare band between two parts: " << testing::PrintToString(gaps);
    EXPECT_LE(Vertical(offer->button->GetObject()).low - Vertical(*card).low,
              0.2f * (Vertical(*card).high - Vertical(*card).low))
        << "a bare band under the price";
}

INSTANTIATE_TEST_SUITE_P(Shapes, OneItemOffer,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{720, 1600},
                                           glm::ivec2{960, 1280}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// The home screen's two small pills are the level button's two halves in every language, the longest
// caption ("Vrienden uitnodigen") too: the column keeps one edge. Their captions stand at one readable size,
// each whole inside its pill.
TEST_F(ListLooks, TheHomeScreensSmallPillsAreTheLevelButtonsTwoHalves) {
    for (const char* language : {"en", "de", "nl", "pl"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(Open("screen_main", false, {720, 1280}, language));
        const auto* main = stage_->GetEngine().Canvas().GetComponentInChildren<UIScreenMain>();
        ASSERT_NE(main, nullptr);
        const Object& screen = main->GetObject();
        const Object* level = screen.Find("LevelButton");
        const Object* more = screen.FindPath("Pills/MoreGamesButton");
        const Object* invite = screen.FindPath("Pills/InviteFriendsButton");
        ASSERT_TRUE(level && more && invite && more->ActiveInHierarchy() && invite->ActiveInHierarchy());
        const auto width = [](const Object& o) { return o.WorldCorners()[2].x - o.WorldCorners()[0].x; };
        EXPECT_NEAR(width(*more), width(*invite), 1.f) << "the halves differ";
        EXPECT_NEAR(more->WorldCorners()[0].x, level->WorldCorners()[0].x, 1.f)
            << "the pair's left end stands off the level button's";
        EXPECT_NEAR(invite->WorldCorners()[2].x, level->WorldCorners()[2].x, 1.f)
            << "the pair's right end stands off the level button's";
        std::vector<int> sizes;
        for (const Object* pill : {more, invite}) {
            const auto* caption = pill->GetComponentInChildren<Platform::UIText>();
            ASSERT_NE(caption, nullptr);
            sizes.push_back(caption->ShownFontSize());
            const float scale = width(*pill) / pill->Rect().Size().x;
            EXPECT_LE(caption->Layout().extent.x * scale, width(*pill) - pill->Rect().Size().y * scale / 2.f)
                << caption->Text() << " reaches into its pill's round ends";
        }
        EXPECT_EQ(sizes[0], sizes[1]);
        EXPECT_GE(sizes[0], 30) << "the captions shrink past reading";
    }
}

// The hourly pill's clock stands the same gap before its title in every language: a long title ("Desafio da
// hora 3/10") shrinks before it closes on the clock.
TEST_F(ListLooks, TheHourlyPillsClockKeepsItsGapToTheTitle) {
    std::vector<float> gaps;
    for (const char* language : {"en", "pt", "nl"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(Open("screen_main", false, {720, 1280}, language));
        const auto* main = stage_->GetEngine().Canvas().GetComponentInChildren<UIScreenMain>();
        ASSERT_TRUE(main && main->hourlyButton.Get());
        const Object* clock = main->hourlyButton->Find("Clock");
        const Object* caption = main->hourlyButton->Find("Caption");
        ASSERT_TRUE(clock && caption);
        const auto* title = caption->GetComponent<Platform::UIText>();
        ASSERT_FALSE(title->Text().empty());
        const auto box = caption->WorldCorners();
        const float scale = (box[2].x - box[0].x) / caption->Rect().Size().x;
        const float letters = (box[0].x + box[2].x) / 2.f - title->Layout().extent.x * scale / 2.f;
        gaps.push_back(letters - clock->WorldCorners()[2].x);
        EXPECT_GT(gaps.back(), 0.f) << "the clock runs into " << title->Text();
    }
    const auto [least, most] = std::ranges::minmax(gaps);
    EXPECT_LE(most - least, 2.f) << "the clock's gap differs: " << testing::PrintToString(gaps);
}

// Every Double plays a video to pay twice and says so with one mark, the play triangle, on the level's and
// the hourly puzzle's completions as on the word pot's and the rewards' popups; other video buttons keep the
// camera.
TEST_F(ListLooks, EveryDoubleCarriesThePlayMark) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_pot", false));
    std::vector<std::string> doubles;
    for (const auto* video : stage_->GetEngine().Canvas().GetComponentsInChildren<VideoAdsButton>(true)) {
        const std::string id = video->id;
        const bool twice = id == VideoAdsButton::Pot || id == VideoAdsButton::PotLevelComplete ||
                           id == VideoAdsButton::LevelCompleteReward || id == VideoAdsButton::Hourly ||
                           id == VideoAdsButton::DailyReward || id == VideoAdsButton::DoubleHourlyDailyReward;
        if (!twice || !video->button.Get()) continue;
        SCOPED_TRACE(id);
        doubles.push_back(id);
        std::vector<std::string> marks;
        for (const auto* image : video->button->GetComponentsInChildren<Platform::UIImage>(true))
            if (image->Sprite() == "Sprites/icon_play" || image->Sprite() == "Sprites/icon_video")
                marks.push_back(image->Sprite());
        EXPECT_EQ(marks, std::vector<std::string>{"Sprites/icon_play"});
    }
    EXPECT_GE(doubles.size(), 6u) << testing::PrintToString(doubles);
}

// The board's hidden-coins pot reads as one button: its count stands right under the coins' foot.
TEST_F(ListLooks, TheBoardsHiddenCoinsCountStandsUnderItsStack) {
    ASSERT_NO_FATAL_FAILURE(Open("screen_game_5x5", false));
    const auto* pot = stage_->GetEngine().Canvas().GetComponentInChildren<BoardHiddenCoinPotButton>();
    ASSERT_NE(pot, nullptr);
    const Object* stack = pot->GetObject().Find("Stack");
    const Object* count = pot->GetObject().Find("Amount");
    ASSERT_TRUE(stack && count);
    const Span coins = Vertical(*stack), figures = Vertical(*count);
    // The coins' foot stands a little above the picture's.
    const float foot = coins.low + 0.07f * (coins.high - coins.low);
    EXPECT_LE(foot - figures.high, 10.f) << "a gap between the stack and its count";
    EXPECT_LT((figures.low + figures.high) / 2.f, foot) << "the count stands over the coins";
}

// The free hint's parts keep the free coins' air: its icon, offer, Watch video and No thanks stand at least
// as far apart as the free coins' picture and amount, and No thanks at least as far over the card's foot as
// Collect.
TEST_F(ListLooks, TheFreeHintBreathesAsTheFreeCoinsDo) {
    const std::vector<float> coins = Air("popup_free_coins", {"CoinsIcon", "Amount", "CollectButton"});
    const std::vector<float> hint = Air("popup_free_hint", {"Icon", "Body", "WatchButton", "NoButton"});
    ASSERT_EQ(coins.size(), 3u);
    ASSERT_EQ(hint.size(), 4u);
    const float apart = std::min(coins[0], coins[1]);
    for (std::size_t k = 0; k + 1 < hint.size(); ++k)
        EXPECT_GE(hint[k], 0.9f * apart) << "part " << k << " of the free hint is crowded";
    EXPECT_GE(hint.back(), coins.back()) << "No thanks crowds the card's foot";
}

// Every centred popup's card stands at one width, so the popups read as one set.
TEST_F(ListLooks, TheCentredPopupsCardsAreOneWidth) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_retry", false));
    std::optional<float> width;
    for (const char* id : {"retry", "freeHint", "freeCoins", "hourlyDailyReward", "dailyReward", "rate",
                           "support", "crossPromotion", "store", "specialoffer", "pot", "hiddencoins"}) {
        Object* popup = Stage::Controller().GetPopUp(id);
        const Object* card = popup ? popup->Find("Card") : nullptr;
        ASSERT_NE(card, nullptr) << id;
        const auto corners = card->WorldCorners();
        if (!width) width = corners[2].x - corners[0].x;
        EXPECT_NEAR(corners[2].x - corners[0].x, *width, 0.5f) << id;
    }
}

// The rate popup's answers share a size within each step only: a short pair keeps its full size in every
// language, not the size the feedback step's long "No thanks" needs.
TEST_F(ListLooks, TheRatePopupsShortAnswersKeepTheirSizeBesideALongAnswerInAnotherStep) {
    for (const char* language : {"nl", "pt"}) {
        ASSERT_NO_FATAL_FAILURE(Open("popup_rate", false, {720, 1280}, language));
        Object* popup = Stage::Controller().GetPopUp("rate");
        ASSERT_NE(popup, nullptr);
        const auto sizes = [&](const char* step) {
            std::vector<int> found;
            const Object* card = popup->Find("Card");
            const Object* panel = card ? card->Find(step) : nullptr;
            if (!panel) return found;
            for (const auto& part : panel->Children())
                if (part->GetComponent<Platform::Button>())
                    for (const Platform::UIText* text : part->GetComponentsInChildren<Platform::UIText>(true))
                        if (text->bestFit) {
                            found.push_back(std::min(text->maxSize, text->fontSize));
                            break;
                        }
            return found;
        };
        const std::vector<int> question = sizes("Question"), feedback = sizes("Feedback");
        ASSERT_EQ(question.size(), 2u) << language;
        ASSERT_EQ(feedback.size(), 2u) << language;
        EXPECT_EQ(question[0], question[1]) << language;
        EXPECT_EQ(feedback[0], feedback[1]) << language;
        EXPECT_GT(question[0], feedback[0]) << language << ": the long answer shrank the short pair";
    }
}

// The piggy bank's buy rows sell room in the pot: each names its pack in the player's language over the room
// it adds, beside the pot's stack, never a pile of coins.
TEST_F(ListLooks, ThePiggyBanksBuyRowsNameTheRoomTheySell) {
    ASSERT_NO_FATAL_FAILURE(Open("popup_hidden_coins", false, {720, 1280}, "de"));
    const auto* pot = stage_->GetEngine().Canvas().GetComponentInChildren<BoardHiddenCoinPotButton>();
    ASSERT_NE(pot, nullptr);
    const std::pair<const char*, const char*> rows[] = {{"Größeres Sparschwein", "+500"},
                                                        {"Riesiges Sparschwein", "+1500"}};
    ASSERT_EQ(pot->hiddenCoinPopupInAppButton.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const auto* buy = pot->hiddenCoinPopupInAppButton[k].Get();
        ASSERT_TRUE(buy && buy->GetObject().ActiveInHierarchy());
        const Object& row = buy->GetObject();
        EXPECT_EQ(row.FindPath("Texts/Name/Name")->GetComponent<Platform::UIText>()->Text(), rows[k].first);
        EXPECT_EQ(buy->hiddenCoinPopupInAppButtonCapacityText->Text(), rows[k].second);
        const auto* icon = row.FindPath("Icon/Image")->GetComponent<Platform::UIImage>();
        EXPECT_EQ(icon->Sprite().find("img_coins"), std::string::npos) << icon->Sprite();
    }
}

} // namespace
} // namespace Morvane::Zandrel
