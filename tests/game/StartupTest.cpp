// A whole start of the game, headless: the three scenes, the loading steps and a restart.
#include "game/GameManager.h"
#include "game/records/Progression.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "scenes/StartupScenes.h"
#include "services/FakeAnalytics.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Morvane::Zandrel {
namespace {

using namespace std::chrono_literals;

// Each session builds a new runner and a new analytics record over the same folder_. Save files
// therefore carry over from one session to the next, while the recorded lines do not.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource root is shared by the whole process, so it is kept here and put back in
        // TearDown for the tests that follow.
        previousRoot_ = Platform::Resources::Root();
        // The test name and process id keep parallel runs out of each other's save files. Removing
        // the folder first makes a first session start without saves, even after a run that was
        // cut short.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zandrel-startup-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        // The runner goes before the folder, so the game is no longer running when its files are
        // deleted.
        runner_.reset();
        std::filesystem::remove_all(folder_);
        Platform::Resources::SetRoot(previousRoot_);
    }

    // One run of the game in the same data folder, up to its last loading step.
    void StartSession() {
        // The folder is chosen before the preferences load and before the runner starts, so a
        // second session in the same test finds what the first one saved.
        ASSERT_TRUE(Platform::DataFolder::Set(folder_).Ok());
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        Platform::Prefs::Instance().Load();
        Platform::Device::ResetForTesting();
        // A fixed seed and the fixed start time below make runs repeatable. Both sessions of a
        // restart test begin at the same instant, so no game time passes between them.
        Platform::Random::SeedGeneral(7);
        GameManager::ClearFatalErrorForTesting();
        // A new record is needed for each session: with the old one, RunUntilLoaded would find the
        // previous session's EverythingLoaded line and return at once.
        record_ = std::make_shared<Testing::AnalyticsRecord>();
        runner_ = std::make_unique<Platform::HeadlessRunner>(Platform::HeadlessSettings{
            .startUtc = Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 1 / 5}} + 12h});
        // The analytics manager records what it receives from the moment the first scene is built.
        ASSERT_TRUE(runner_->Start([record = record_](Platform::Engine& e, const Platform::HostOptions&) {
            const std::string first = RegisterStartupScenes(e);
            // The first scene is registered again under its own name with a builder that also
            // installs the fake services. BuildPreStartScene has to run first, because the
            // analytics manager's instance is used right after it. The lambda holds its own shared
            // pointer to the record.
            e.Scenes().Register(first, [record](Platform::Scene& scene) {
                BuildPreStartScene(scene);
                AnalyticsManager::Instance()->SetServices(Testing::FakeServices(record));
            });
            return first;
        }));
    }
    // Loading counts as finished when its last analytics line arrives, not when scene "Main"
    // becomes active, since steps are still reported after that. The result is false if the limit
    // runs out first.
    bool RunUntilLoaded() {
        return runner_->StepUntil([&] { return Has("design Initial:Loading:EverythingLoaded 1"); }, 60 * 30);
    }
    // Pauses the engine and saves the preferences while the game still exists, then destroys it.
    // Pointers and references taken from the session are invalid afterwards; record_ stays
    // readable until the next StartSession.
    void EndSession() {
        runner_->GetEngine().Pause(true);
        Platform::Prefs::Instance().Save();
        runner_.reset();
    }
    bool Has(const std::string& line) const {
        return std::find(record_->lines.begin(), record_->lines.end(), line) != record_->lines.end();
    }
    // Cuts the step name out of each loading line by dropping the prefix and the last two
    // characters, the " 1" value. "design Initial:Loading:PlayerLoaded 1" becomes "PlayerLoaded".
    // The order of arrival is kept.
    std::vector<std::string> LoadingSteps() const {
        const std::string prefix = "design Initial:Loading:";
        std::vector<std::string> steps;
        for (const auto& line : record_->lines)
            if (line.starts_with(prefix))
                steps.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 2));
        return steps;
    }
    // Changes fields of a save file while the game is closed.
    void Edit(const char* file, const nlohmann::json& fields) const {
        const auto path = folder_ / file;
        auto text = Platform::ReadFile(path);
        ASSERT_TRUE(text);
        auto j = nlohmann::json::parse(*text);
        // update overwrites the named fields and leaves the rest of the saved record as it was.
        j.update(fields);
        ASSERT_TRUE(Platform::WriteFileAtomic(path, j.dump()).Ok());
    }
    // Gives the position of the first match, or -1 when the line was not recorded. Callers use the
    // sign as a test for presence and compare positions to check order.
    std::ptrdiff_t IndexOf(const std::string& line) const {
        const auto at = std::find(record_->lines.begin(), record_->lines.end(), line);
        return at == record_->lines.end() ? -1 : at - record_->lines.begin();
    }
    static GameManager& Gm() { return *GameManager::Instance(); }
    const std::string& Scene() const { return runner_->GetEngine().Scenes().ActiveSceneName(); }

    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
    std::shared_ptr<Testing::AnalyticsRecord> record_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

TEST_F(StartupTest, AFreshGameGoesThroughTheThreeScenesAndReportsItsStepsInOrder) {
    StartSession();
    EXPECT_EQ(Scene(), FirstSceneName);
    // The title stays up for the half second before scene "Initial".
    runner_->RunFor(0.4);
    EXPECT_EQ(Scene(), FirstSceneName);
    ASSERT_TRUE(runner_->StepUntil([&] { return Scene() == "Initial"; }, 60));
    ASSERT_TRUE(runner_->StepUntil([&] { return Scene() == "Main"; }, 600));
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_FALSE(GameManager::FatalError());

    // The expected names need not be neighbours. Each search starts at the previous match, so
    // other steps may lie between them, but a name that comes too early is not found and fails the
    // test.
    const auto steps = LoadingSteps();
    const std::vector<std::string> own = {
        "SettingsLoaded",    "PlayerLoaded",       "StoreLoaded",           "PacksLoaded",
        "ProgressionLoaded", "LocalizationLoaded", "ScreenControllerStart", "ScreenControllerEnd",
        "ScreenLoaded",      "StoreSetupLoaded",   "NotificationsLoaded",   "EverythingLoaded"};
    auto at = steps.begin();
    for (const auto& step : own) {
        at = std::find(at, steps.end(), step);
        ASSERT_NE(at, steps.end()) << "missing or out of order: " << step;
    }
    EXPECT_EQ(steps.front(), "GameManager");

    // A new player starts on the first tutorial board.
    EXPECT_TRUE(Gm().IsNewPlayer());
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), GameManager::INITIAL_LEVEL);
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->wordBoardSize, 4);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Platform::Prefs::Instance().GetInt("Tournaments", -1), 0);
    EXPECT_EQ(Platform::Prefs::Instance().GetInt("MetaRewards", -1), 1);
}

// The ads are set up from the loaded settings and player record: a format switched off there is never
// made, and the banner comes only once the texts it shows are loaded.
TEST_F(StartupTest, TheAdsFollowTheLoadedRecords) {
    // This first session also writes the save files that Edit changes further down, so it has to
    // end before the cases start.
    StartSession();
    ASSERT_TRUE(RunUntilLoaded());
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    // The shipped settings switch interstitials off.
    EXPECT_FALSE(ads.AreInterstitialAdsEnabled());
    EXPECT_FALSE(ads.ShowInterstitialAd([] {}));
    EXPECT_FALSE(ads.AdsRemoved());
    ASSERT_TRUE(
        runner_->StepUntil([&] { return ads.BannerAdState() != MobileAdsManager::AdState::None; }, 600));
    // A banner shown at once comes after the texts it shows.
    if (const auto banner = IndexOf("design Ads:impression:Banner 1"); banner >= 0) {
        EXPECT_GT(banner, IndexOf("design Initial:Loading:LocalizationLoaded 1"));
    }
    EndSession();

    // Both cases stop every ad format checked here, but `removed` differs: a purchase makes
    // AdsRemoved true, while switching ads off in the settings leaves it false.
    struct Case {
        const char* name;
        const char* file;
        nlohmann::json fields;
        bool removed;
    };
    const Case cases[] = {
        {"no-ads purchase", "pla.dat", {{"bannerAds", false}, {"staticAds", false}}, true},
        {"ads switched off", "conf.dat", {{"adsEnabled", 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(c.file, c.fields);
        StartSession();
        ASSERT_TRUE(RunUntilLoaded());
        // The extra three seconds after loading give a banner time to appear, so finding none is
        // more than a matter of checking too early.
        runner_->RunFor(3.0);
        MobileAdsManager& again = *MobileAdsManager::Instance();
        EXPECT_EQ(again.AdsRemoved(), c.removed);
        EXPECT_EQ(again.BannerAdState(), MobileAdsManager::AdState::None);
        EXPECT_FALSE(again.RewardAdReady());
        EXPECT_FALSE(again.ShowInterstitialAd([] {}));
        EXPECT_LT(IndexOf("design Ads:impression:Banner 1"), 0);
        EndSession();
        // The cases share one folder, so the edited fields are set back to enabled. Otherwise the
        // second case would still run with the purchase from the first.
        Edit(c.file, c.removed ? nlohmann::json{{"bannerAds", true}, {"staticAds", true}}
                               : nlohmann::json{{"adsEnabled", 1}});
    }
}

TEST_F(StartupTest, ARestartResumesTheSameLevelAndBoard) {
    StartSession();
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(Gm().ActiveBoardState());
    // This is a copy, because the board state belongs to the session that EndSession destroys.
    const BoardState before = *Gm().ActiveBoardState();
    EndSession();

    StartSession();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_FALSE(Gm().IsNewPlayer());
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), GameManager::INITIAL_LEVEL);
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->words, before.words);
    EXPECT_EQ(Gm().ActiveBoardState()->tileLetters, before.tileLetters);
}

TEST_F(StartupTest, AfterTheTutorialWordARestartResumesTheNextLevelOnItsBoard) {
    StartSession();
    ASSERT_TRUE(RunUntilLoaded());
    LetterBoard* board = LetterBoard::Instance();
    // Until the main scene carries its game screen there is no board to trace on.
    if (board == nullptr) GTEST_SKIP() << "the main scene has no letter board";
    // The swipe has to cross the letters in reading order. Tiles of other words are dropped, and
    // the four tiles of word 0 are sorted by their position in the word before their world
    // positions form the path.
    std::vector<LetterTile*> tiles = board->LetterTiles();
    std::erase_if(tiles, [](LetterTile* t) { return t->WordIndex() != 0; });
    std::sort(tiles.begin(), tiles.end(),
              [](LetterTile* a, LetterTile* b) { return a->CharPositionInWord() < b->CharPositionInWord(); });
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<glm::vec2> path;
    for (LetterTile* tile : tiles)
        path.push_back(tile->GetObject().WorldPosition());
    runner_->Swipe(path);
    // The level-complete screen starts the next level while it shows.
    ASSERT_TRUE(runner_->StepUntil(
        [&] { return Gm().GameProgression().CurrentLevelID() != GameManager::INITIAL_LEVEL; }, 60 * 10));
    // A changed level id does not yet mean that a board exists, so the board state is awaited
    // separately before it is dereferenced.
    ASSERT_TRUE(runner_->StepUntil([&] { return Gm().ActiveBoardState().has_value(); }, 60 * 10));
    const int level = Gm().GameProgression().CurrentLevelID();
    EXPECT_EQ(level, GameManager::INITIAL_LEVEL + 1);
    const BoardState before = *Gm().ActiveBoardState();
    EndSession();

    StartSession();
    ASSERT_TRUE(RunUntilLoaded());
    // The saved level is the second one, so a restart that fell back to the initial level would
    // show here.
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), level);
    // The play button starts the current level: its stored board, not a new one.
    Gm().StartLevel(level, false, -1);
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->words, before.words);
    EXPECT_EQ(Gm().ActiveBoardState()->tileLetters, before.tileLetters);
}

} // namespace
} // namespace Morvane::Zandrel
