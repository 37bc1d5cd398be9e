// The daily track played through its popup: taps on the real scene, a virtual clock, rewarded videos from
// the local ad source.
#include "game/Localization.h"
#include "game/records/Settings.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/DailyRewardPopUp.h"
#include "popups/rewards/DailyRewardPopUpItem.h"
#include "popups/rewards/HourlyRewardPopUp.h"
#include "popups/rewards/RewardDraw.h"
#include "popups/rewards/RewardsFixture.h"

#include <set>

namespace Morvane::Zandrel::Testing {
namespace {

// Plays the daily track through its popup on a virtual clock and compares what the player's record
// gains with what the card showed. A claim needs a fixed order: open the popup, open the gift,
// note the item's type and amount and the player's holding, then tap Collect or watch the video,
// wait for the close and compare. Jump moves the clock between showings, while the given rewards
// and the next due time carry over in the player's record. The last test leaves the popup out and
// checks the draw and the amount parsing directly.
class DailyRewardTest : public RewardsFixture {
protected:
    DailyRewardPopUp& Daily() { return *Card("dailyReward").GetComponent<DailyRewardPopUp>(); }
    Platform::Object& CardPart(std::string_view path) {
        return Named(Card("dailyReward"), "Body/" + std::string(path));
    }
    // What the player holds of a reward type.
    static int Holding(const std::string& type) {
        // Any type other than the three hint names counts as coins, so a new reward type needs its
        // own line here or its grant is looked for in the coin balance.
        const Player& p = PlayerRecord();
        if (type == "hint") return p.CurrentHints();
        if (type == "hintBoard") return p.CurrentHintsBoard();
        if (type == "hintWord") return p.CurrentHintsWord();
        return p.HardCurrencyBalance();
    }
    // Without this the draw passes over power-up entries, and a run over the track would not meet
    // hints.
    static void AllPowerUpTutorialsDone() {
        for (int type = 0; type < 3; ++type)
            PlayerRecord().setTutorialPowerUpCompleted(type);
    }
    // Opens today's gift and, unless in a hurry, waits for the reveal.
    void OpenGift(bool wait = true) {
        Tap(CardPart("OpenButton"));
        Seconds(wait ? 2.f : 0.1f);
    }
    void WaitClosed() {
        // A fatal assertion in a helper leaves only the helper: after a timeout the test goes on
        // and its later checks fail too.
        ASSERT_TRUE(Until([&] { return Closed("dailyReward"); }, 60 * 5));
    }
};

// "Cada día", "chaque heure": the day and the hour read mid-sentence in every language, not as titles.
TEST_F(DailyRewardTest, TheRewardLinesNameTheDayAndTheHourAsASentenceDoes) {
    for (const std::string code : {"de", "es", "fr", "it", "nl", "pl", "pt", "se", "en"}) {
        SCOPED_TRACE(code);
        if (Gm().GameSettings().language != code) {
            ASSERT_TRUE(Gm().ChangeLanguage(code));
        }
        const Localization& texts = Gm().GameLocalization();
        struct Line {
            const char* popup;
            std::string text;
            const char* word;
            const char* title;
        };
        Open("dailyReward");
        // The text is copied out before the popup is hidden, as it is compared only after both
        // popups have been shown.
        const std::string daily = Daily().txtPopUpBody->Text();
        Controller().HidePopup("dailyReward", true);
        Open("hourlyDailyReward");
        const std::string hourly =
            Card("hourlyDailyReward").GetComponent<HourlyRewardPopUp>()->txtPanelGemsInfo->Text();
        Controller().HidePopup("hourlyDailyReward", true);
        Frames(2);
        for (const Line& line : {Line{"dailyReward", daily, "txt_day_lower", "txt_day_title"},
                                 Line{"hourlyDailyReward", hourly, "txt_hour_title", "txt_hour_title"}}) {
            const std::string word = texts.getLocalizationEntry(line.word);
            const std::string title = texts.getLocalizationEntry(line.title);
            EXPECT_NE(line.text.find(word), std::string::npos) << line.popup << ": " << line.text;
            // Where the two spellings are the same, the word just found would also count as the
            // title, so the second check is skipped. The hourly line passes one key twice and gets
            // the first check alone.
            if (word != title) {
                EXPECT_EQ(line.text.find(title), std::string::npos) << line.popup << ": " << line.text;
            }
        }
    }
}

TEST_F(DailyRewardTest, SeventeenDaysFillTheTrackOnceAndStartItAgainWithOneDoubledDay) {
    AllPowerUpTutorialsDone();
    std::vector<std::string> expected;
    for (int day = 1; day <= 17; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // Holds on each round because the due time lies at most 24 hours ahead after a claim and
        // the round ends with a jump of 24 hours.
        ASSERT_LT(PlayerRecord().NextDailyRewardAt(), Now());
        Open("dailyReward");
        const auto cards = Daily().Cards();
        ASSERT_EQ(cards.size(), 16u);
        // Sixteen cards, counted from 1: day 16 gives 15 % 16 + 1 = 16, and day 17 gives 16 % 16 +
        // 1 = 1.
        const int today = (day - 1) % 16 + 1;
        DailyRewardPopUpItem* item = Daily().currentItem.Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Day(), today);
        // Past days show what they gave; the days to come a closed gift, special every fourth day.
        for (int d = 1; d <= 16; ++d) {
            const auto* card = cards[static_cast<std::size_t>(d - 1)];
            if (d < today) {
                EXPECT_EQ(card->rewardToGive + "_" + std::to_string(card->amountToGive),
                          expected[static_cast<std::size_t>(d - 1)]);
            } else if (d > today) {
                EXPECT_TRUE(card->rewardToGive.empty());
                EXPECT_EQ(card->hiddenRewardIcon->Sprite(),
                          d % 4 == 0 ? "Sprites/img_gift_special" : "Sprites/img_gift_normal");
            }
        }
        // On day 17 the track starts over, so the sixteen old entries go and the final comparison
        // expects that day's reward alone. On day 1 the list is still empty.
        if (today == 1) expected.clear();
        if (day == 6) Shot("daily_track");

        // The other days claim 0.1 seconds after the gift is tapped, so claiming in a hurry is
        // covered as well.
        const bool watch = day == 1 || day == 6;
        OpenGift(watch);
        if (watch) {
            EXPECT_TRUE(item->rewardIcon->GetObject().ActiveSelf());
        }
        const std::string type = item->rewardToGive;
        // Kept before the video, which changes the item's own amount: 10 shown becomes 20 there,
        // and the checks need both.
        const int shown = item->amountToGive;
        ASSERT_GT(shown, 0);
        const int before = Holding(type);
        if (day == 6) {
            Shot("daily_opened");
            // The next day offers the double again, beside Collect.
            EXPECT_LT(Centre(CardPart("Buttons/ClaimButton")).x, Centre(Card("dailyReward")).x - 100.f);
            EXPECT_TRUE(CardPart("Buttons/Video_dailyReward/Button").ActiveInHierarchy());
        }
        if (day == 5) {
            // No tap on Collect follows: the video doubles the amount and claims it, and the popup
            // closes by itself.
            WatchVideo(CardPart("Buttons/Video_dailyReward"));
            EXPECT_EQ(item->amountToGive, 2 * shown);
            // The double spent, Collect stands alone in the card's middle.
            EXPECT_NEAR(Centre(CardPart("Buttons/ClaimButton")).x, Centre(Card("dailyReward")).x, 1.f);
        } else {
            Tap(CardPart("Buttons/ClaimButton"));
            // The second tap must add nothing; a double grant would show in the difference of
            // holdings below.
            Tap(CardPart("Buttons/ClaimButton"));
        }
        WaitClosed();
        const int granted = day == 5 ? 2 * shown : shown;
        EXPECT_EQ(Holding(type) - before, granted) << type;
        expected.push_back(type + "_" + std::to_string(granted));
        EXPECT_GT(PlayerRecord().NextDailyRewardAt(), Now());
        EXPECT_LE(PlayerRecord().NextDailyRewardAt() - Now(), std::chrono::seconds(24h));
        Jump(std::chrono::duration_cast<std::chrono::seconds>(24h));
    }
    EXPECT_EQ(PlayerRecord().DailyRewardGetGivenRewards(), expected);
}

TEST_F(DailyRewardTest, ADoubleAfterTheClaimAndAPopupClosedUnclaimedGrantNothing) {
    Open("dailyReward");
    OpenGift();
    // Coins can be compared directly here, since the power-up tutorials are not done and the draw
    // then gives no hints.
    const int before = PlayerRecord().HardCurrencyBalance();
    Tap(CardPart("Buttons/ClaimButton"));
    // The video's event after the claim finds the popup done.
    VideoAdsButton::OnDoubleDailyReward();
    WaitClosed();
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, Daily().currentItem->amountToGive);
    EXPECT_EQ(PlayerRecord().DailyRewardGetGivenRewards().size(), 1u);

    Jump(std::chrono::duration_cast<std::chrono::seconds>(24h));
    Open("dailyReward");
    Tap(Named(Card("dailyReward"), "CloseButton"));
    WaitClosed();
    // The popup was closed with its gift unopened, so the event must neither add to the list nor
    // move the due time, which stays in the past.
    VideoAdsButton::OnDoubleDailyReward();
    Frames(5);
    EXPECT_EQ(PlayerRecord().DailyRewardGetGivenRewards().size(), 1u);
    EXPECT_LT(PlayerRecord().NextDailyRewardAt(), Now());
}

TEST_F(DailyRewardTest, AClockSetFarAheadOrBackKeepsTheTrackAndGrantsOncePerShowing) {
    // The jumps add up: 400 days ahead, back to 370, on to 401. After the second, the stored due
    // time lies about a month ahead, yet the reward must still be on offer.
    const std::chrono::seconds jumps[] = {std::chrono::duration_cast<std::chrono::seconds>(24h * 400),
                                          -std::chrono::duration_cast<std::chrono::seconds>(24h * 30),
                                          std::chrono::duration_cast<std::chrono::seconds>(24h * 31)};
    std::size_t given = 0;
    for (const auto jump : jumps) {
        Jump(jump);
        Open("dailyReward");
        // The day follows the number of rewards given, not the calendar: the 400 days skipped
        // still lead to day 1, and the next showings to days 2 and 3.
        EXPECT_EQ(Daily().currentItem->Day(), static_cast<int>(given) + 1);
        OpenGift();
        const int before = PlayerRecord().HardCurrencyBalance();
        Tap(CardPart("Buttons/ClaimButton"));
        WaitClosed();
        EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, Daily().currentItem->amountToGive);
        EXPECT_EQ(PlayerRecord().DailyRewardGetGivenRewards().size(), ++given);
        // The next one is due at the next midnight after the clock's time, wherever the clock stands.
        EXPECT_GT(PlayerRecord().NextDailyRewardAt(), Now());
        EXPECT_LE(PlayerRecord().NextDailyRewardAt() - Now(), std::chrono::seconds(24h));
    }
    EXPECT_FALSE(Logged("Exception"));
}

TEST_F(DailyRewardTest, PastEntriesThatDoNotReadShowTwentyFiveCoins) {
    // Two entries put today on card 3, whether or not they read. An amount of 0 does not count as
    // one, so the second card falls back to 25 coins.
    PlayerRecord().DailyRewardAddGivenRewards("hint", 2);
    PlayerRecord().DailyRewardAddGivenRewards("coins", 0);
    Open("dailyReward");
    const auto cards = Daily().Cards();
    EXPECT_EQ(cards[0]->rewardToGive + "_" + std::to_string(cards[0]->amountToGive), "hint_2");
    EXPECT_EQ(cards[1]->rewardToGive + "_" + std::to_string(cards[1]->amountToGive), "coins_25");
    EXPECT_EQ(Daily().currentItem->Day(), 3);
}

// The draw on its own: a power-up entry is drawn again while its tutorial is not done.
TEST(RewardDrawTest, PowerUpsWaitForTheirTutorialAndAnEmptyChoiceGivesCoins) {
    struct Row {
        const char* list;
        bool powerUpsDone;
        std::vector<std::string> allowed;
    };
    const Row rows[] = {
        {"hint_1;coins_10;hintWord_2", false, {"coins_10"}},
        {"hint_1;hintBoard_1", false, {"coins_25"}},
        {"hint_1;hintBoard_3", true, {"hint_1", "hintBoard_3"}},
        {"default", true, {"default"}},
        {"coins", true, {"coins"}},
    };
    // A fixed seed keeps the draws the same on every run.
    Platform::Random random(3);
    for (const Row& row : rows) {
        std::set<std::string> seen;
        // The sets must be equal, so each allowed entry has to turn up at least once and no other
        // may. Sixty draws leave ample room for both entries of the two-entry row.
        for (int i = 0; i < 60; ++i) {
            const auto drawn = RewardDraw::Draw(
                row.list, [&](std::string_view) { return row.powerUpsDone; }, random);
            // The parts are joined again as the list writes them: "hint" and "1" become "hint_1",
            // while "default" has one part and stays as it is.
            std::string text = drawn[0];
            for (std::size_t p = 1; p < drawn.size(); ++p)
                text += "_" + drawn[p];
            seen.insert(text);
        }
        EXPECT_EQ(seen, std::set<std::string>(row.allowed.begin(), row.allowed.end())) << row.list;
    }
    EXPECT_EQ(RewardDraw::Amount("12"), 12);
    // An amount must be a whole positive number that fits an int: trailing letters, zero, a minus
    // sign and eleven digits are each refused.
    for (const char* bad : {"", "x", "-3", "0", "4x", "99999999999"})
        EXPECT_FALSE(RewardDraw::Amount(bad).has_value()) << bad;
}

} // namespace
} // namespace Morvane::Zandrel::Testing
