#pragma once

// The real game started headless in its own data folder with rewarded ads from the local ad source, for
// the hourly puzzle and the tournament: sessions can be ended and started again on the same folder, the
// clock moved, boards solved by swiping their words.
#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Object.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/model/Pack.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/FakeAnalytics.h"
#include "services/ads/AdMobNetworkHandler.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/MobileAdsSettings.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace Morvane::Zandrel::Testing {

using namespace std::chrono_literals;

// The ad cards' stand-in: keeps the open card until the test closes it.
struct HourlyAdDesk : Platform::AdPresenter {
    std::function<void(bool)> close;
    int shown = 0;
    bool ShowCard(const Platform::AdCard&, std::function<void(bool)> closed, std::function<void()>) override {
        ++shown;
        close = std::move(closed);
        return true;
    }
    void SetBanner(const Platform::AdCard*, std::function<void()>) override {}
};

class HourlyTournamentFixture : public ::testing::Test {
protected:
    // Tuesday 17 March 2026, 09:00 UTC.
    static constexpr Platform::UtcTime Day =
        Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 17}};

    void SetUp() override {
        previousRoot_ = Platform::Resources::Root();
        folder_ = std::filesystem::temp_directory_path() /
                  ("zandrel-hourly-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        sdk_ = std::make_shared<Platform::LocalAdSdk>(Platform::LocalAdSdk::Options{0ms, 1});
        AdMobNetworkHandler::SetSdkForTesting(sdk_);
        desk_ = std::make_shared<HourlyAdDesk>();
        Platform::LocalAdSdk::SetPresenter(desk_);
    }
    void TearDown() override {
        runner_.reset();
        Platform::LocalAdSdk::SetPresenter(nullptr);
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        sdk_.reset();
        InvokeOnMainThread::Queue().Drain();
        MobileAdsSettings::ResetForTesting();
        std::filesystem::remove_all(folder_);
        Platform::Resources::SetRoot(previousRoot_);
    }

    // One run of the game in the test's data folder, up to its last loading step and home.
    void StartSession(Platform::UtcTime at) {
        ASSERT_TRUE(Platform::DataFolder::Set(folder_).Ok());
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        Platform::Prefs::Instance().Load();
        Platform::Device::ResetForTesting();
        Platform::Random::SeedGeneral(7);
        MobileAdsSettings::ResetForTesting();
        GameManager::ClearFatalErrorForTesting();
        record_ = std::make_shared<AnalyticsRecord>();
        runner_ = std::make_unique<Platform::HeadlessRunner>(
            Platform::HeadlessSettings{.startUtc = at, .frameSeconds = 1.f / 20.f});
        ASSERT_TRUE(runner_->Start([record = record_](Platform::Engine& e, const Platform::HostOptions&) {
            const std::string first = RegisterStartupScenes(e);
            e.Scenes().Register(first, [record](Platform::Scene& scene) {
                BuildPreStartScene(scene);
                AnalyticsManager::Instance()->SetServices(FakeServices(record));
            });
            return first;
        }));
        ASSERT_TRUE(Until([&] { return Logged("Initial:Loading:EverythingLoaded"); }, 60 * 40));
        ASSERT_NE(MobileAdsManager::Instance(), nullptr);
        ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 300));
        Frames(3);
    }
    // A player past the first board and the feature tutorials, with no daily reward due today.
    void SkipTutorials() {
        Player& player = PlayerRecord();
        player.setTutorialBoardCompleted(4);
        player.SetHourlyPuzzleTutorialCompleted(true);
        player.SetTournamentTutorialCompleted(true);
        player.SetSideModalTutorialCompleted(true);
        player.SetHiddenCoinsTutorialCompleted(true);
        player.SetWordPotTutorialCompleted(true);
        // Due later today: a time further ahead than a day counts as a clock set back, and due at once.
        player.SetNextDailyRewardAt(Now() + 12h);
        CloseOpenPopups();
    }
    // What the start opened over home (the daily reward of a new player) is closed as the player would.
    void CloseOpenPopups() {
        for (int i = 0; i < 8 && Controller().CurrentPopUp(); ++i) {
            Controller().HidePopup(Controller().CurrentPopUp()->id, true);
            Frames(2);
        }
    }
    // The game pauses (as a phone leaving it) and stops.
    void EndSession() {
        runner_->GetEngine().Pause(true);
        Platform::Prefs::Instance().Save();
        runner_.reset();
    }
    void Restart(Platform::UtcTime at) {
        EndSession();
        StartSession(at);
    }
    // A first run, then tournaments switched on in the stored preferences, then a second run.
    void StartWithTournaments(Platform::UtcTime at) {
        StartSession(at);
        SkipTutorials();
        EndSession();
        Platform::Prefs::Instance().SetInt("Tournaments", 1);
        Platform::Prefs::Instance().Save();
        StartSession(at);
        ASSERT_NE(Gm().TournamentInfo(), nullptr);
    }
    void GoHome() {
        Controller().Show(UIScreenController::MainScreenId);
        ASSERT_TRUE(Until([&] { return Current() == "main" && !Controller().IsAnimating(); }));
        Frames(3);
        CloseOpenPopups();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            sdk_->Flush();
            runner_->Step();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / runner_->FrameSeconds()) + 1); }
    bool Until(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    static glm::vec2 Centre(const Platform::Object& o) {
        const auto corners = o.WorldCorners();
        return (corners[0] + corners[1] + corners[2] + corners[3]) / 4.f;
    }
    void Tap(const Platform::Object& o) {
        ASSERT_TRUE(o.ActiveInHierarchy()) << o.Path();
        runner_->Tap(Centre(o));
        Frames(1);
    }
    static Platform::Object& Named(Platform::Object& root, std::string_view path) {
        Platform::Object* found = root.FindPath(path);
        if (!found) found = root.Find(path);
        if (!found) throw std::runtime_error("no object " + std::string(path) + " under " + root.Path());
        return *found;
    }
    static std::string TextOf(Platform::Object& root, std::string_view path) {
        Platform::Object& o = Named(root, path);
        auto* text = o.GetComponent<Platform::UIText>();
        if (!text) text = o.GetComponentInChildren<Platform::UIText>(true);
        return text ? text->Text() : "";
    }

    // Swipes the board's words one by one, as labelled on its tiles, until a completion screen is up.
    void SolveBoard() {
        for (int word = 0; word < 40; ++word) {
            if (Current() == "complete" || Current() == "hourly") return;
            LetterBoard* board = LetterBoard::Exists() ? LetterBoard::Instance() : nullptr;
            ASSERT_NE(board, nullptr);
            std::map<int, std::vector<LetterTile*>> words;
            for (LetterTile* tile : board->LetterTiles())
                if (tile && tile->Active() && !tile->Found() && tile->WordIndex() >= 0)
                    words[tile->WordIndex()].push_back(tile);
            if (words.empty()) {
                Seconds(0.5f);
                continue;
            }
            auto& tiles = words.begin()->second;
            std::ranges::sort(tiles, {}, &LetterTile::CharPositionInWord);
            std::vector<glm::vec2> points;
            for (LetterTile* tile : tiles)
                points.push_back(tile->GetObject().WorldPosition());
            runner_->Swipe(points);
            // The letters fly and the tiles fall before the next word is traced.
            Seconds(1.6f);
        }
        ASSERT_TRUE(Until([&] { return Current() == "complete" || Current() == "hourly"; }, 200));
    }

    // Closes the open ad card as watched to the end.
    void WatchOpenAd() {
        ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 120));
        auto close = std::exchange(desk_->close, {});
        close(true);
        Frames(3);
    }

    // With ZANDREL_SHOTS set to a folder, the frame as it stands goes there as NAME.png.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("ZANDREL_SHOTS")) {
            Frames(1);
            runner_->Screenshot(std::filesystem::path(dir) / (name + ".png"));
        }
    }

    bool Logged(const std::string& part) const {
        return std::ranges::any_of(record_->lines,
                                   [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::string Text(std::string_view key) const { return Gm().GameLocalization().getLocalizationEntry(key); }
    std::string Current() const {
        UIScreen* s = Controller().CurrentScreen();
        return s ? s->id : "";
    }
    template <class T> T& ScreenOf(std::string_view id) {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == id) return *dynamic_cast<T*>(s.Get());
        throw std::runtime_error("no screen " + std::string(id));
    }

    static GameManager& Gm() { return *GameManager::Instance(); }
    static Player& PlayerRecord() { return Gm().PlayerInfo(); }
    static UIScreenController& Controller() { return *UIScreenController::Instance(); }
    static Platform::UtcTime Now() { return Platform::Clock::Instance().UtcNow(); }
    static void Jump(std::chrono::seconds by) { Platform::Clock::Instance().JumpVirtualUtc(by); }

    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
    std::shared_ptr<AnalyticsRecord> record_;
    std::shared_ptr<Platform::LocalAdSdk> sdk_;
    std::shared_ptr<HourlyAdDesk> desk_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

} // namespace Morvane::Zandrel::Testing
