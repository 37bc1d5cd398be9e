/*
 * Checks how Player is created, loaded, changed and saved, using a real record file, pla.dat, in
 * the fixture's folder. A test makes a new player or stores hand-written JSON and loads it, then
 * compares getters, recorded callbacks or the bytes on disk. Time comes from the member now_,
 * which the context reads through a callback, so assigning now_ between two steps plays the
 * passing of hours or days. Calling Load after New or after a setter shows what really reached the
 * file.
 */
#include "game/records/Player.h"

#include "RecordsFixture.h"
#include "platform/core/Random.h"

#include <limits>

namespace Morvane::Zandrel {
namespace {

using namespace std::chrono;
using Platform::UtcTime;

// Hour and minute default to zero, so At(2026, 12, 30) is midnight at the start of that day, the
// value the day-change cases rely on.
constexpr UtcTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    return UtcTime{sys_days{year{y} / month{m} / day{d}}} + hours{h} + minutes{min};
}

// A new player made at 2026-12-29 10:00 UTC with the default settings.
const std::string kNewPlayer =
    R"({"playerID":"p1","installSource":"","installDateString":"20261229100000","hardCurrencyBalance":500,)"
    R"("caratsBalance":0,"hiddenCoinsPotAmount":0,"hiddenCoinsPotCapacity":0,"hiddenCoinsPotCapacityIDs":"",)"
    R"("lastPackRewardGiven":0,"lastCaratsRewardGiven":0,"wordPotMultiplier":1,"currentHints":2,)"
    R"("currentHintsBoard":2,"currentHintsWord":2,"lastConnectionDateString":"20261229100000","numOfSession":1,)"
    R"("numOfBoardsPlayed":0,"numOfBoardsPlayedToday":0,"numOfPacksUnlocked":0,"numOfPowerUpsUsed":0,)"
    R"("numOfPowerUpsUsedLastLevelsList":[],"numOfPowerUpsUsedLastLevels":0,"sessionSincePaid":-1,)"
    R"("lastPurchaseDateString":"00010101000000","numOfPurchases":0,"mainTutorialCompleted":false,)"
    R"("size9TutorialCompleted":false,"size16TutorialCompleted":false,"size25TutorialCompleted":false,)"
    R"("size36TutorialCompleted":false,"size49TutorialCompleted":false,"size64TutorialCompleted":false,)"
    R"("size81TutorialCompleted":false,"size100TutorialCompleted":false,"powerUpHintTypeTutorialCompleted":false,)"
    R"("powerUpHintBoardTypeTutorialCompleted":false,"powerUpHintWordTypeTutorialCompleted":false,)"
    R"("hourlyPuzzleTutorialCompleted":false,"askForHelpTutorialCompleted":false,"wordPotTutorialCompleted":false,)"
    R"("hiddenCoinsTutorialCompleted":false,"sideModalTutorialCompleted":false,"autoSolveTutorialCompleted":false,)"
    R"("tournamentTutorialCompleted":false,"bannerAds":true,"bannerAdsWatched":0,"bannerAdsClicked":0,)"
    R"("staticAds":true,"staticAdsWatched":0,"numOfStaticAdsWatchedToday":0,"staticAdsClicked":0,"videoAds":true,)"
    R"("videoAdsWatched":0,"videoAdsClicked":0,"videoAdsHardCurrencyShownToday":0,"videoAdsPowerUpShownToday":0,)"
    R"("nextDailyRewardAtString":"00010101000000","dailyRewardGivenRewardsString":"",)"
    R"("nextHourlyDailyRewardAtString":"00010101000000","activeHourlyPuzzleIndex":0,)"
    R"("nextHourlyPuzzleAtString":"00010101000000","rateUsPopUpCompleted":false,)"
    R"("nextTimeForRateUsPopUpString":"00010101000000","freeCoinsPopUpCompleted":false})";

class PlayerTest : public Testing::RecordsFixture {
protected:
    // The callbacks capture this and read now_ when called, not when the context is built. A
    // player therefore sees later changes of now_, and must not be used after the fixture is gone.
    PlayerContext Context() {
        return {folder_, [this] { return now_; },
                [this](const std::string& name, const std::string& value, bool number) {
                    // Text values get a "(text)" mark, so a test can tell a property sent as a
                    // number from one sent as text: "numOfPurchases=1" against
                    // "lastPurchaseDate=20270102030400(text)".
                    properties_.push_back(name + "=" + value + (number ? "" : "(text)"));
                },
                [this](const std::string& event) { milestones_.push_back(event); }};
    }
    // The balance of 500 and the three twos reappear in kNewPlayer. Load passes the same values,
    // and they are what a player gets when the stored file cannot be used.
    NewPlayerValues Values() const { return {"p1", 500, 2, 2, 2}; }
    Player New() { return Player::loadNewPlayer(Context(), Values()); }
    Player Load() { return Player::loadPlayerFromMemory(Context(), Values()); }
    // A stored record made by hand.
    void Store(const std::string& members) { Put(folder_ / "pla.dat", "{" + members + "}"); }

    // Must stay equal to the install date in kNewPlayer, 20261229100000, or the byte comparison
    // fails.
    UtcTime now_ = At(2026, 12, 29, 10);
    std::vector<std::string> properties_;
    std::vector<std::string> milestones_;
};

TEST_F(PlayerTest, NewPlayerFileMatchesTheFormatByteForByte) {
    Player player = New();
    // No setter runs before this read, so creating the player must already have written the file.
    // Key order and the absence of spaces count too.
    EXPECT_EQ(Get(folder_ / "pla.dat"), kNewPlayer);
    EXPECT_EQ(player.InstallDate(), now_);
    EXPECT_EQ(player.ActiveHourlyPuzzleIndex(), 0);
    // The two spaces in a row surround an empty text value; the separators are written even when
    // there is nothing between them.
    EXPECT_EQ(
        player.PropiertiesToString("de"),
        "500 - 2 - 2 - 2 -  - 20261229100000 - 0 - 0 - 0 - 0 - 00010101000000 - 0 - 0 - 0 - 0 - 0 - 0 - de");
}

TEST_F(PlayerTest, HandWrittenFileLoadsAndRollsOver) {
    // Most keys are missing, one is unknown and the last connection lies in year 1, so this one
    // load covers defaults, skipped keys and the start of a new session.
    Store(
        R"("playerID":"x\"y","hardCurrencyBalance":42,"numOfSession":1,"sessionSincePaid":-1,)"
        R"("installDateString":"00010101000000","lastConnectionDateString":"00010101000000",)"
        R"("numOfPowerUpsUsedLastLevelsList":[1005,2001],"dailyRewardGivenRewardsString":"coins_10;hint_1",)"
        R"("size25TutorialCompleted":true,"bannerAds":false,"unknownKey":[1,2,3])");
    Player player = Load();
    EXPECT_EQ(player.PlayerID(), "x\"y");
    EXPECT_EQ(player.HardCurrencyBalance(), 42);
    // Loading counts as a new session: the stored 1 becomes 2, and sessionSincePaid goes from -1
    // to 0.
    EXPECT_EQ(player.NumOfSession(), 2);
    EXPECT_EQ(player.SessionSincePaid(), 0);
    EXPECT_EQ(player.InstallDate(), UtcTime{sys_days{year{1} / January / 1}});
    EXPECT_EQ(player.LastConnectionDate(), now_);
    EXPECT_TRUE(player.isTutorialBoardCompleted(25));
    EXPECT_FALSE(player.isTutorialBoardCompleted(36));
    // The record has no flag for size 12, and a size without a tutorial counts as completed. Size
    // 36 has a flag that is absent from the stored text, so it reads as false.
    EXPECT_TRUE(player.isTutorialBoardCompleted(12));
    EXPECT_FALSE(player.BannerAds());
    EXPECT_EQ(player.DailyRewardGetGivenRewards(), (std::vector<std::string>{"coins_10", "hint_1"}));
    EXPECT_EQ(player.Data().numOfPowerUpsUsedLastLevelsList, (std::vector<int>{1005, 2001}));
    EXPECT_EQ(player.WordPotMultiplier(), 1);       // absent: the record default
    EXPECT_EQ(player.ActiveHourlyPuzzleIndex(), 0); // no hourly puzzle running
    // Saved again at once, quote escaped, in the standard form.
    const std::string saved = Get(folder_ / "pla.dat");
    // installSource was not in the stored text; finding it right after playerID shows that the
    // whole record was rewritten in its fixed key order.
    EXPECT_EQ(saved.substr(0, 45), R"({"playerID":"x\"y","installSource":"","instal)");
    EXPECT_NE(saved.find(R"("numOfSession":2,)"), std::string::npos);
}

// Saves a player at one time, loads it at another and checks which daily values survive.
TEST_F(PlayerTest, StartRollOver) {
    struct Case {
        UtcTime last, now, nextDaily, nextHourlyPuzzle;
        int givenRewards;
        bool powerUpVideosKept, calendarKept, hourlyKept;
    };
    // The first case stays within one day and keeps everything, even though the 22:00 puzzle time
    // has passed by 23:00. The second crosses midnight by five minutes past and loses the video
    // count, all 16 rewards and the puzzle index. The third also changes day, but 15 rewards are
    // kept where 16 were cleared, and a puzzle time still ahead keeps the index.
    const Case cases[] = {
        {At(2026, 12, 29, 1), At(2026, 12, 29, 23), At(2026, 12, 30), At(2026, 12, 29, 22), 16, true, true,
         true},
        {At(2026, 12, 28, 23), At(2026, 12, 29, 0, 5), At(2026, 12, 29, 9), At(2026, 12, 28, 20), 16, false,
         false, false},
        {At(2026, 12, 28), At(2026, 12, 29), At(2026, 12, 29), At(2026, 12, 30), 15, false, true, true},
    };
    for (const Case& c : cases) {
        // The clock is moved back before New, because creation stamps the last connection date
        // from it.
        now_ = c.last;
        Player player = New();
        player.SetVideoAdsPowerUpShownToday(1);
        player.SetStaticAdsWatched(3);
        player.SetVideoAdsHourlySkipShownToday(2);
        // Has to come before the index is set: this setter moves the index itself, so the opposite
        // order would not leave it at 4.
        player.SetNextHourlyPuzzleAt(c.nextHourlyPuzzle);
        player.SetActiveHourlyPuzzleIndex(4);
        player.SetNextDailyRewardAt(c.nextDaily);
        for (int i = 0; i < c.givenRewards; ++i)
            player.DailyRewardAddGivenRewards("coins", 10);
        now_ = c.now;
        Player loaded = Load();
        EXPECT_EQ(loaded.VideoAdsPowerUpShownToday(), c.powerUpVideosKept ? 1 : 0);
        // This count and the hourly skip count restart at zero even in the same-day case, unlike
        // the power-up video count above.
        EXPECT_EQ(loaded.NumOfStaticAdsWatchedToday(), 0);
        EXPECT_EQ(loaded.VideoAdsHourlySkipShownToday(), 0);
        // The 0u turns the whole conditional unsigned, so it compares with size() without mixing
        // signed and unsigned values.
        EXPECT_EQ(loaded.Data().dailyRewardGivenRewards.size(), c.calendarKept ? c.givenRewards : 0u);
        EXPECT_EQ(loaded.ActiveHourlyPuzzleIndex(), c.hourlyKept ? 4 : 0);
        EXPECT_EQ(loaded.LastConnectionDate(), c.now);
    }
}

TEST_F(PlayerTest, ReportsPropertiesAndMilestones) {
    Player player = New();
    // Reaching 25 and 1500 raises a milestone, while 26 and 150 do not. The last value is lower
    // than the one before it, and the setter still accepts it.
    for (int n : {25, 26, 1500, 150})
        player.SetNumOfBoardsPlayed(n);
    EXPECT_EQ(milestones_, (std::vector<std::string>{"LevelsPlayedNew25", "LevelsPlayedNew1500"}));
    // Today's count grows by one per call, not by the difference between totals: four calls give 4
    // although the total jumped to 1500.
    EXPECT_EQ(player.NumOfBoardsPlayedToday(), 4);
    player.SetNumOfPowerUpsUsed(10, true);
    player.SetNumOfPowerUpsUsed(11, false);
    // Both calls raise the total by one, but just one of them, told apart by the flag, is counted
    // for the last levels.
    EXPECT_EQ(player.Data().numOfPowerUpsUsedLastLevels, 1);
    // Drops what the earlier setters reported, so the next comparison sees the purchase alone.
    properties_.clear();
    now_ = At(2027, 1, 2, 3, 4);
    player.SetNumOfPurchases(1);
    // The vector comparison also fixes the order: the count is reported before the date, which is
    // the current clock written as year, month, day, hour, minute and second.
    EXPECT_EQ(properties_,
              (std::vector<std::string>{"numOfPurchases=1", "lastPurchaseDate=20270102030400(text)"}));
    // A purchase moves the value from the new player's -1 to 0.
    EXPECT_EQ(player.SessionSincePaid(), 0);
    player.SetHiddenCoinsPotCapacityIDs("pot_a");
    // Despite its name the setter appends, joining the ids with a semicolon, so pot_a is still
    // there afterwards.
    player.SetHiddenCoinsPotCapacityIDs("pot_b");
    EXPECT_EQ(player.HiddenCoinsPotCapacityIDs(), "pot_a;pot_b");
    player.setTutorialPowerUpCompleted(1);
    EXPECT_TRUE(player.isTutorialPowerUpCompleted(1));
    EXPECT_FALSE(player.isTutorialPowerUpCompleted(0));
    // Passing no power-up type counts as a completed tutorial.
    EXPECT_TRUE(player.isTutorialPowerUpCompleted(std::nullopt));
    // Reads the file again, which shows that the setters saved without a separate save call.
    EXPECT_EQ(Load().NumOfBoardsPlayed(), 150);
}

TEST_F(PlayerTest, NextHourlyPuzzleMovesTheIndex) {
    struct Case {
        UtcTime now, next;
        int index;
    };
    // Starting from index 3, a next puzzle on a later date resets the index to 0, even when it is
    // just an hour away across midnight (23:30 to 00:30). A next puzzle on the same date moves it
    // on to 4.
    const Case cases[] = {
        {At(2026, 12, 29, 10), At(2026, 12, 30), 0},
        {At(2026, 12, 29, 23, 30), At(2026, 12, 30, 0, 30), 0},
        {At(2026, 12, 29, 21), At(2026, 12, 29, 22), 4},
    };
    for (const Case& c : cases) {
        now_ = c.now;
        Player player = New();
        player.SetActiveHourlyPuzzleIndex(3);
        player.SetNextHourlyPuzzleAt(c.next);
        EXPECT_EQ(player.ActiveHourlyPuzzleIndex(), c.index);
    }
    Player player = New();
    player.SetNextDailyRewardAt(At(2026, 12, 30));
    // now_ still holds 21:00 from the last case, so setting the daily reward puts the first hourly
    // reward at 22:00.
    EXPECT_EQ(player.NextHourlyDailyRewardAt(), now_ + hours{1});
    player.ResetNextHourlyPuzzleAfterDeleting();
    // The reset goes back to the start of the current day, not to the current time.
    EXPECT_EQ(player.NextHourlyPuzzleAt(), At(2026, 12, 29));
}

TEST_F(PlayerTest, RewardTiers) {
    // The fixed seed makes the draws repeat from run to run, so the check that a high value turns
    // up does not depend on luck.
    Platform::Random random(7);
    const RewardSettings settings;
    Player player = New();
    player.SetHardCurrencyBalance(50);
    bool redrawn = false;
    for (int i = 0; i < 300; ++i) {
        const int v = player.CheckRewardToGive("pack", 100, settings, random);
        EXPECT_TRUE(v >= 100 && v <= 300 && v % 5 == 0) << v;
        // 165 is also the upper bound in the last check of this test, where the amount is 0; a
        // larger value here shows that some draws go beyond that range.
        redrawn = redrawn || v > 165;
    }
    EXPECT_TRUE(redrawn);
    player.SetHardCurrencyBalance(100);
    for (int i = 0; i < 100; ++i) {
        const int v = player.CheckRewardToGive("daily", 10, settings, random);
        EXPECT_TRUE(v >= 55 && v <= 75 && v % 5 == 0) << v;
    }
    player.SetHardCurrencyBalance(150);
    // With a balance of 150 the player gets exactly the amount passed in, with no draw.
    EXPECT_EQ(player.CheckRewardToGive("pack", 100, settings, random), 100);
    EXPECT_EQ(player.CheckRewardToGive("other", 7, settings, random), 7);

    RewardSettings last = settings;
    last.rewardMultiplierLastRewardEnabled = true;
    Store(R"("hardCurrencyBalance":10,"lastPackRewardGiven":170)");
    Player stored = Load();
    // With the last-reward setting on, a stored reward of 170 is given again as it is, although
    // the amount passed is 0.
    EXPECT_EQ(stored.CheckRewardToGive("pack", 0, last, random), 170);
    EXPECT_EQ(stored.LastPackRewardGiven(), 170);
    Store(R"("hardCurrencyBalance":10,"lastPackRewardGiven":20)");
    stored = Load();
    // A stored reward of 20 is not repeated: a new value is drawn between 95 and 165 and saved as
    // the last one, as the reload below confirms.
    const int v = stored.CheckRewardToGive("pack", 0, last, random);
    EXPECT_TRUE(v >= 95 && v <= 165) << v;
    EXPECT_EQ(Load().LastPackRewardGiven(), v);
}

TEST_F(PlayerTest, ExtremeNumbersStayDefined) {
    const int max = std::numeric_limits<int>::max();
    // Each counter already holds the largest 32-bit value, so loading, which would add a session,
    // must leave it there instead of overflowing.
    Store(R"("numOfSession":2147483647,"sessionSincePaid":2147483647,"activeHourlyPuzzleIndex":2147483647,)"
          R"("nextHourlyPuzzleAtString":"99991231235959","hardCurrencyBalance":-2147483648)");
    // The last evening of year 9999 is close to the end of what the four-digit year in the date
    // text can express.
    now_ = At(9999, 12, 31, 20);
    Player player = Load();
    EXPECT_EQ(player.NumOfSession(), max);
    EXPECT_EQ(player.SessionSincePaid(), max);
    // Same day, so the index would normally go up by one; at the maximum it stays where it is.
    player.SetNextHourlyPuzzleAt(At(9999, 12, 31, 21));
    EXPECT_EQ(player.ActiveHourlyPuzzleIndex(), max);
    player.SetNextDailyRewardAt(At(9999, 12, 31, 22));

    Platform::Random random(1);
    // Infinitely wide or undefined multipliers test the conversion back to int, since converting
    // an out-of-range float or a NaN to int is undefined behaviour in C++. The calls below have no
    // expected value; they just have to complete.
    RewardSettings wild;
    wild.hintPrice = max;
    wild.rewardMultiplierHighTierMin = -1e30f;
    wild.rewardMultiplierHighTierMax = 1e30f;
    wild.rewardMultiplierMidTierMin = std::numeric_limits<float>::quiet_NaN();
    for (const char* type : {"pack", "metaReward", "daily", "hourlyDaily"})
        for (int amount : {max, -max, 0})
            player.CheckRewardToGive(type, amount, wild, random);

    // Numbers a 32-bit field cannot hold make the file unusable, not wrapped.
    Store(R"("hardCurrencyBalance":4294967296)");
    // 4294967296 is 2 to the power of 32 and would wrap to 0. The result of 500 comes from
    // Values(), so the load fell back to a new player.
    EXPECT_EQ(Load().HardCurrencyBalance(), 500);
}

} // namespace
} // namespace Morvane::Zandrel
