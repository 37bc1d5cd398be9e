// The game manager on the shipped content, without the scenes: loading, next levels and the pots.
#include "game/GameManager.h"

#include "game/GameFixture.h"
#include "game/Localization.h"
#include "game/PowerUps.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Device.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/Pack.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {
namespace {

// Every test here starts from the shipped assets in the source tree. A test that needs other
// content sets the asset root again before it starts a manager, because the start already reads
// from it.
class GameManagerTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        // The fatal error is kept on the class, not on a manager, so one left by an earlier test
        // in the same process would still be there.
        GameManager::ClearFatalErrorForTesting();
    }
    // A game manager whose start has run (settings and player).
    GameManager& StartManager() {
        // Adding the component runs nothing yet; the single frame brings its start. Init is left
        // to the caller, and tests that play levels call it themselves. The engine's object owns
        // the manager, so the reference must not be used after DestroyManager.
        auto& gm = engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        engine_->Frame(1.f / 60.f);
        return gm;
    }
    void DestroyManager(GameManager& gm) {
        // Destroy leaves the object pending and the second call carries that out at once, so the
        // old manager is gone before a test starts the next one on the same save folder.
        gm.GetObject().Destroy();
        engine_->DestroyPendingNow();
    }
};

TEST_F(GameManagerTest, APlayerFileFoundOnlyAsItsBackupIsAReturningPlayer) {
    GameManager& first = StartManager();
    ASSERT_TRUE(first.IsNewPlayer());
    // An unusual balance shows that the second manager read the backup and not a fresh record. It
    // must already be on disk when the files are copied two lines below.
    first.PlayerInfo().SetHardCurrencyBalance(1234);
    const std::string id = first.PlayerInfo().PlayerID();
    ASSERT_TRUE(PersistenceHelper::BackupAllFiles(GameManager::SaveDataPath()).Ok());
    DestroyManager(first);
    // The file is removed only after the first manager is gone, so nothing that manager writes
    // while it ends can bring the file back.
    std::filesystem::remove(SaveFile(std::string(Player::FileName)));

    GameManager& second = StartManager();
    EXPECT_FALSE(second.IsNewPlayer());
    EXPECT_EQ(second.PlayerInfo().PlayerID(), id);
    EXPECT_EQ(second.PlayerInfo().HardCurrencyBalance(), 1234);
}

TEST_F(GameManagerTest, TheFreeCoinsGiftIsSavedTakenWithItsCoins) {
    GameManager& first = StartManager();
    first.Init();
    const int coins = first.PlayerInfo().HardCurrencyBalance();
    // The award has to store both the taken flag and the coins by itself. With only the flag on
    // disk the gift would be lost, and with only the coins on disk it could be taken twice.
    first.OnAwardFreeCoinsReward(nullptr, 500, 1.f, false);
    DestroyManager(first); // the game quits before anything else is saved

    GameManager& second = StartManager();
    EXPECT_TRUE(second.PlayerInfo().FreeCoinsPopUpCompleted());
    EXPECT_EQ(second.PlayerInfo().HardCurrencyBalance(), coins + 500);
}

// Prizes and gifts name their kind as text: each power-up's name raises its own balance only, a prize
// also tells its button, and a name of no kind pays nothing.
TEST_F(GameManagerTest, EachPowerUpRewardRaisesItsOwnBalanceOnly) {
    GameManager& gm = StartManager();
    gm.Init();
    Player& player = gm.PlayerInfo();
    // The order of these three balances must match PowerUp::Index(), which picks the entry to
    // raise in the expected array below.
    const auto balances = [&] {
        return std::array{player.CurrentHints(), player.CurrentHintsBoard(), player.CurrentHintsWord()};
    };
    for (const PowerUp& powerUp : PowerUps()) {
        SCOPED_TRACE(std::string(powerUp.reward));
        int told = 0;
        // The member pointer in the table row selects the manager's event for this power-up. The
        // connection ends with the loop pass, so the count covers this power-up's prize alone.
        const Platform::ScopedConnection listening = (gm.*powerUp.added).Connect([&] { ++told; });
        auto expected = balances();
        gm.OnAwardTournament(nullptr, std::string(powerUp.reward), 3, 0.f, {});
        expected[static_cast<std::size_t>(powerUp.Index())] += 3;
        EXPECT_EQ(balances(), expected);
        // The event comes once for the prize, not once for each of its 3 hints. This is checked
        // before the daily gift, so the test says nothing about whether a gift raises it too.
        EXPECT_EQ(told, 1);
        gm.OnAwardDailyReward(nullptr, std::string(powerUp.reward), 2, 0.f, true);
        expected[static_cast<std::size_t>(powerUp.Index())] += 2;
        EXPECT_EQ(balances(), expected);
        // Addresses are compared, so the lookup must return the table's own row and not a copy of
        // it.
        EXPECT_EQ(PowerUpNamed(powerUp.reward), &powerUp);
    }
    const auto before = balances();
    const int coins = player.HardCurrencyBalance();
    gm.OnAwardTournament(nullptr, "hintPack", 3, 0.f, {});
    EXPECT_EQ(balances(), before);
    EXPECT_EQ(player.HardCurrencyBalance(), coins);
}

TEST_F(GameManagerTest, ABackupThatFailsAtPauseIsReported) {
    GameManager& gm = StartManager();
    // A file where the backup folder should be: no copy can be made.
    std::filesystem::remove_all(GameManager::SaveDataBackupPath());
    ASSERT_TRUE(Platform::WriteFileAtomic(GameManager::SaveDataBackupPath(), "not a folder").Ok());
    // Take empties the record, so the lines read after the pause are the pause's own.
    record_->Take();
    gm.OnApplicationPause(true);
    const auto lines = record_->Take();
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const std::string& l) { return l.starts_with("design Exception:OnApplicationPause:"); }));
}

// The shipped content with the German table damaged: every other asset is the shipped one.
TEST_F(GameManagerTest, ALanguageWhoseTextsDoNotLoadIsNotTaken) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(ZANDREL_SOURCE_DIR) / "assets";
    const fs::path root = assets_ / "damaged";
    fs::create_directories(root / "Locale");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Locale")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    // Locale is made as a real folder with one link for each file, so that a single table can be
    // replaced. A link to the whole folder would lead the change below into the shipped assets.
    for (const auto& entry : fs::directory_iterator(shipped / "Locale"))
        fs::create_symlink(entry.path(), root / "Locale" / entry.path().filename());
    // The link goes first, so that the write creates a new file in the test's folder and cannot
    // reach the shipped table. The new text breaks off inside its array and is not valid JSON.
    fs::remove(root / "Locale/Localization_de.json");
    ASSERT_TRUE(Platform::WriteFileAtomic(root / "Locale/Localization_de.json", "{\"Info\":[").Ok());
    Platform::Resources::SetRoot(root);

    GameManager& gm = StartManager();
    gm.Init();
    gm.GameSettings().SetLanguage("en");
    // The board stored by this start is the witness that a refused language change leaves the
    // progression alone.
    gm.StartLevel(GameManager::INITIAL_LEVEL + 1, false, -1);
    ASSERT_TRUE(gm.GameProgression().GetBoardStateOfLevel(GameManager::INITIAL_LEVEL + 1));
    record_->Take();

    EXPECT_FALSE(gm.ChangeLanguage("de"));
    EXPECT_EQ(gm.GameSettings().language, "en");
    EXPECT_TRUE(gm.GameProgression().GetBoardStateOfLevel(GameManager::INITIAL_LEVEL + 1));
    const auto lines = record_->Take();
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const std::string& l) { return l.starts_with("design Exception:UpdateLocalization:"); }));
    DestroyManager(gm);
    // The next start keeps the language that works.
    GameManager& again = StartManager();
    // The asset root still holds the damaged German table, so a start that found "de" in the save
    // would have to load it.
    again.Init();
    ASSERT_TRUE(again.Initialized());
    EXPECT_EQ(again.GameSettings().language, "en");

    // A language that loads is taken, and its preference is on disk at once.
    EXPECT_TRUE(again.ChangeLanguage("fr"));
    EXPECT_EQ(again.GameSettings().language, "fr");
    // The text for an absent key begins with "MISSING", which find reports as position 0. Real
    // text gives npos or a later position.
    EXPECT_NE(again.GameLocalization().getLocalizationEntry("txt_ui_play").find("MISSING"), 0u);
    // The file is read directly, because the preferences object could answer from memory without
    // having written anything.
    const auto prefs = Platform::ReadFile(Platform::DataFolder::Root() / "platform/prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(nlohmann::json::parse(*prefs).value("language", ""), "fr") << *prefs;
}

TEST_F(GameManagerTest, AMissingSettingsAssetQuitsWithItsName) {
    Platform::Resources::SetRoot(assets_); // holds no content
    StartManager();
    // The start alone reaches the error, without Init. The assertion also guards the next line,
    // which reads through the result.
    ASSERT_TRUE(GameManager::FatalError());
    EXPECT_NE(GameManager::FatalError()->find("ConfigFiles/Settings"), std::string::npos);
    EXPECT_TRUE(Platform::Device::QuitRequested());
    GameManager::ClearFatalErrorForTesting();
}

TEST_F(GameManagerTest, TheNextLevelNeverComesFromAReservedPackAndTheLastLevelLeadsToMain) {
    GameManager& gm = StartManager();
    gm.Init();
    ASSERT_TRUE(gm.Initialized());
    const auto packs = gm.ProgressionPacks();
    for (const Pack* pack : packs)
        EXPECT_LT(pack->PackID(), GameManager::MONEY_PACK_ID);

    // The last level of the last normal pack: no hourly puzzle follows, the current level becomes none.
    const Level& last = packs.back()->GetLevels().back();
    // Making the level current is enough; it isn't played or marked as completed. That matters for
    // the second half, where the first level must still be uncompleted.
    gm.GameProgression().SetCurrentLevelID(last.LevelID());
    gm.OnCompleteScreenShown();
    EXPECT_EQ(gm.GameProgression().CurrentLevelID(), -1);

    // A screenshot level resumes the normal progression at its first uncompleted level.
    Pack screenshots;
    screenshots.SetPackID(GameManager::DEBUG_PACK_ID);
    screenshots.SetPackPosition(999);
    Level level = *gm.GetLevelInfo(1001);
    // The level is a copy of a shipped one, so it has real content, and only the id moves it into
    // the debug pack.
    level.SetLevelID(GameManager::DEBUG_PACK_ID * 1000);
    screenshots.AddLevel(level);
    gm.PackAndLevels()[GameManager::DEBUG_PACK_ID] = screenshots;
    gm.GameProgression().SetCurrentLevelID(GameManager::DEBUG_PACK_ID * 1000);
    gm.OnCompleteScreenShown();
    // No level has been completed in this test, so the first uncompleted one is the initial level.
    // Its board is started as well, not just its id set.
    EXPECT_EQ(gm.GameProgression().CurrentLevelID(), GameManager::INITIAL_LEVEL);
    EXPECT_TRUE(gm.ActiveBoardState());
}

TEST_F(GameManagerTest, AFullHiddenCoinPotLosesEveryCoinButCountsTheFind) {
    GameManager& gm = StartManager();
    gm.Init();
    gm.StartLevel(GameManager::INITIAL_LEVEL, false, -1);
    ASSERT_TRUE(gm.ActiveBoardState());
    const int capacity = gm.GetHiddenCoinsPotCapacity();
    std::vector<std::pair<int, int>> raised;
    auto connection =
        gm.OnHiddenCoinAddedToPot.Connect([&](Platform::Object*, std::pair<int, int> addedLost, float,
                                              GameManager::Callback) { raised.push_back(addedLost); });
    // One place is left in the pot. Of the first 3 coins, 1 is added and 2 are lost; of the next
    // 2, none is added and 2 are lost.
    gm.PlayerInfo().SetHiddenCoinsPotAmount(capacity - 1);
    gm.OnHiddenCoinFound(nullptr, 3, 1.f, {});
    gm.OnHiddenCoinFound(nullptr, 2, 1.f, {});
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}}));
    EXPECT_EQ(gm.PlayerInfo().HiddenCoinsPotAmount(), capacity);
    EXPECT_EQ(gm.ActiveBoardState()->hiddenCoinsFound, 2);

    // The claim pays the whole pot; an empty pot pays nothing and counts nothing.
    gm.OnAwardHiddenCoinPot(nullptr, 1.f, {});
    EXPECT_EQ(gm.PlayerInfo().HiddenCoinsPotAmount(), 0);
    // The claim itself counts as one more find, which takes the count from 2 to 3.
    EXPECT_EQ(gm.ActiveBoardState()->hiddenCoinsFound, 3);
    gm.OnAwardHiddenCoinPot(nullptr, 1.f, {});
    EXPECT_EQ(gm.ActiveBoardState()->hiddenCoinsFound, 3);
}

TEST_F(GameManagerTest, AStartedLevelIsStoredAndStartsAgainOnTheSameBoard) {
    GameManager& gm = StartManager();
    gm.Init();
    gm.StartLevel(GameManager::INITIAL_LEVEL, false, -1);
    ASSERT_TRUE(gm.ActiveBoardState());
    // This is a copy, since the restart below replaces the active state.
    const BoardState first = *gm.ActiveBoardState();
    // Read after the first start, so only the second one, with its reset argument true, could
    // still change the number.
    const int played = gm.PlayerInfo().NumOfBoardsPlayed();
    gm.StartLevel(GameManager::INITIAL_LEVEL, true, -1);
    ASSERT_TRUE(gm.ActiveBoardState());
    EXPECT_EQ(gm.ActiveBoardState()->tileLetters, first.tileLetters);
    EXPECT_EQ(gm.PlayerInfo().NumOfBoardsPlayed(), played); // a reset counts no board

    // An unknown level still becomes current, without a board.
    gm.StartLevel(-1, false, -1);
    EXPECT_EQ(gm.GameProgression().CurrentLevelID(), -1);
    // The board of the level played before must not stay active under an id that has no level.
    EXPECT_FALSE(gm.ActiveBoardState());
}

TEST_F(GameManagerTest, ASaveWhileLettersFlyKeepsTheFlyingWordUnfoundAndARestartEndsTheFlight) {
    GameManager& gm = StartManager();
    gm.Init();
    // A grid that never lands the letters: the word stays in flight.
    engine_->Canvas().CreateChild("Grid").AddComponent<WordGrid>();
    gm.StartLevel(GameManager::INITIAL_LEVEL, false, -1);
    ASSERT_TRUE(gm.ActiveBoardState());
    const std::u16string word = gm.ActiveBoardState()->words.at(0);
    const auto hintsBefore = gm.ActiveBoardState()->hintLettersShown;

    gm.OnWordFound(word, {}, false);
    EXPECT_EQ(gm.WordsInFlight(), 1);
    EXPECT_TRUE(gm.AnimatingWord());
    // The active board marks the word as found at once, while its letters are still flying. The
    // stored board checked below differs from it on purpose.
    EXPECT_TRUE(gm.ActiveBoardState()->foundWords.at(0));
    // The bonus word gets the board stored while the first word is still in flight, as its
    // presence in the stored copy shows.
    gm.OnWordPotFound(u"BONUS", {});

    const auto saved = gm.GameProgression().GetBoardStateOfLevel(GameManager::INITIAL_LEVEL);
    ASSERT_TRUE(saved);
    // A game that stopped at this moment would resume with the word still to be found, and with
    // the hint letters as they were before it.
    EXPECT_FALSE(saved->foundWords.at(0));
    EXPECT_EQ(saved->hintLettersShown, hintsBefore);
    EXPECT_EQ(saved->potWords, (std::vector<std::u16string>{u"BONUS"}));

    gm.RestartBoard(false);
    EXPECT_EQ(gm.WordsInFlight(), 0);
    EXPECT_FALSE(gm.AnimatingWord());
}

} // namespace
} // namespace Morvane::Zandrel
