// The hourly reward played through its popup: a video opens the gems, one gem reveals the reward.
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/HourlyRewardPopUp.h"
#include "popups/rewards/RewardsFixture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Morvane::Zandrel::Testing {
namespace {

class HourlyRewardTest : public RewardsFixture {
protected:
    HourlyRewardPopUp& Hourly() { return *Card("hourlyDailyReward").GetComponent<HourlyRewardPopUp>(); }
    Platform::Object& Part(std::string_view path) { return Named(Card("hourlyDailyReward"), path); }
    Platform::Object& Gem(int i) { return Part("Gems/Row/Gem" + std::to_string(i)); }
    void WaitClosed() {
        ASSERT_TRUE(Until([&] { return Closed("hourlyDailyReward"); }, 60 * 5));
    }
    // Opens the popup, watches the offer's video and taps gem `gem`; returns at the revealed reward.
    void PickGem(int gem) {
        Open("hourlyDailyReward");
        EXPECT_TRUE(Part("Offer").ActiveSelf());
        EXPECT_FALSE(Part("Gems").ActiveSelf());
        Shot("hourly_offer");
        WatchVideo(Part("Offer/Video_hourlyDailyReward"));
        ASSERT_TRUE(Part("Gems").ActiveSelf());
        Shot("hourly_gems");
        Tap(Gem(gem));
        Seconds(2.2f);
        Shot("hourly_reward");
        ASSERT_TRUE(Part("Reward").ActiveSelf());
    }
};

TEST_F(HourlyRewardTest, OneGemRevealsTheRewardAndTheClaimStartsTheNextHour) {
    PickGem(2);
    // The other gems faded away; further taps on gems draw nothing new.
    EXPECT_FALSE(Gem(1).ActiveSelf());
    EXPECT_FALSE(Gem(3).ActiveSelf());
    const auto drawn = Hourly().rewardType;
    Hourly().OnRewardClicked(1);
    EXPECT_EQ(Hourly().rewardType, drawn);
    ASSERT_EQ(drawn[0], "coins"); // a new player has done no power-up tutorial
    const int amount = Hourly().rewardToGive;
    EXPECT_EQ(Named(Part("Reward/AmountRow/Amount"), "Text").GetComponent<Platform::UIText>()->Text(),
              "x" + std::to_string(amount));

    const int before = PlayerRecord().HardCurrencyBalance();
    Tap(Part("Reward/ClaimButton"));
    Tap(Part("Reward/ClaimButton"));
    WaitClosed();
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, amount);
    EXPECT_NEAR(static_cast<double>((PlayerRecord().NextHourlyDailyRewardAt() - Now()).count()), 3600.0,
                10.0);
    // The daily list is the daily reward's alone.
    EXPECT_TRUE(PlayerRecord().DailyRewardGetGivenRewards().empty());

    // The next showing starts at the offer with all three gems back in their row.
    Jump(std::chrono::seconds(3700));
    Open("hourlyDailyReward");
    EXPECT_TRUE(Part("Offer").ActiveSelf());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Gem(i).ActiveSelf());
        EXPECT_FLOAT_EQ(Gem(i).GetComponent<Platform::UIImage>()->color.a, 1.f);
        EXPECT_FLOAT_EQ(Gem(i).localScale.x, 1.f);
    }
}

TEST_F(HourlyRewardTest, TheSecondVideoDoublesAndClaimsAtOnce) {
    PickGem(3);
    const int amount = Hourly().rewardToGive;
    const int before = PlayerRecord().HardCurrencyBalance();
    WatchVideo(Part("Reward/Video_doubleHourlyDailyReward"));
    WaitClosed();
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, 2 * amount);
    VideoAdsButton::OnDoubleHourlyDailyReward();
    Frames(3);
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, 2 * amount);
}

// The widest band of the card's height that none of the step's shown parts covers, between its topmost
// and its lowest part, as a share of the card's height.
float BareShare(Platform::Object& card, Platform::Object& step) {
    const auto box = card.WorldCorners();
    const float height = box[2].y - box[0].y;
    std::vector<std::pair<float, float>> spans;
    for (Platform::Graphic* part : step.GetComponentsInChildren<Platform::Graphic>()) {
        const auto c = part->GetObject().WorldCorners();
        if (part->color.a > 0.f && c[2].y - c[0].y < 0.9f * height) spans.emplace_back(c[0].y, c[2].y);
    }
    std::ranges::sort(spans);
    float widest = 0.f;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        widest = std::max(widest, spans[i].first - spans[i - 1].second);
        spans[i].second = std::max(spans[i].second, spans[i - 1].second);
    }
    return widest / height;
}

TEST_F(HourlyRewardTest, EveryStepFillsItsCardWithNoBareBand) {
    Open("hourlyDailyReward");
    Platform::Object& card = Card("hourlyDailyReward");
    EXPECT_LT(BareShare(card, Part("Offer")), 0.16f);
    WatchVideo(Part("Offer/Video_hourlyDailyReward"));
    EXPECT_LT(BareShare(card, Part("Gems")), 0.16f);
    Tap(Gem(1));
    Seconds(2.2f);
    EXPECT_LT(BareShare(card, Part("Reward")), 0.16f);
}

TEST_F(HourlyRewardTest, ClosingBeforeTheGemsGrantsNothingAndAnEntryWithoutAmountGivesCoins) {
    Open("hourlyDailyReward");
    Tap(Named(Card("hourlyDailyReward"), "CloseButton"));
    WaitClosed();
    VideoAdsButton::OnHourlyDailyReward();
    Frames(3);
    EXPECT_LT(PlayerRecord().NextHourlyDailyRewardAt(), Now());

    SettingsRecord().hourlyDailyRewardConfig = "coins";
    PickGem(1);
    EXPECT_EQ(Hourly().rewardType, (std::vector<std::string>{"coins", "25"}));
    EXPECT_TRUE(Logged("HourlyRewardPopUpRewardClicked"));
}

} // namespace
} // namespace Morvane::Zandrel::Testing
