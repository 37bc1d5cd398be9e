/*
 * Runs the real game in a temporary folder and gives tests the means to swipe words, wait for the
 * outcome and read the state behind it. SetUp starts the game with the option from SceneOption and
 * steps it until SceneReady agrees; a fixture for another scene overrides both. The static helpers
 * look the game's singletons up at each call, so they follow it from one scene to the next. Waits
 * have a limit and report failure by returning false, so callers need to assert them. Analytics
 * lines gather in a record that tests count from.
 */
#pragma once

// The real game started headless with a developer's scene option, up to that scene's first screen.
#include "game/GameFolder.h"
#include "game/GameManager.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "scenes/StartupScenes.h"
#include "scenes/TimedScene.h"
#include "screens/UIScreenController.h"
#include "screens/timed/UIScreenCompleteOverlayMoney.h"
#include "screens/timed/UIScreenControllerMoney.h"
#include "screens/timed/UIScreenGameMoney.h"
#include "services/FakeAnalytics.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace Morvane::Zandrel::Testing {

// The framework makes a new fixture for each test, so each one starts the game again on an emptied
// folder.
class TimedFixture : public ::testing::Test {
protected:
    // The scene option the game starts with.
    virtual std::string SceneOption() const { return "timed"; }
    virtual bool SceneReady() {
        // The controller and the current screen are checked before Game(), which reads the
        // controller's screen list and throws if the id is not in it.
        UIScreenControllerMoney* c = UIScreenControllerMoney::Instance();
        return c && Current() == "gameMoney" && Game().UpdateCheck();
    }

    void SetUp() override {
        // The resource root is shared by the whole process, so it is remembered here for TearDown
        // to put back.
        previousRoot_ = Platform::Resources::Root();
        folder_ = TestFolder("zandrel-timed-");
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(PrepareGameIn(folder_, 5));
        record_ = std::make_shared<AnalyticsRecord>();
        using namespace std::chrono_literals;
        // The start time is fixed, so the game's clock does not begin at the day and hour of the
        // run.
        runner_ = std::make_unique<Platform::HeadlessRunner>(Platform::HeadlessSettings{
            .startUtc = Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}} + 10h});
        // Asked for here and not in a constructor, where a derived fixture's override would not
        // yet be reached. The lambda below keeps its own copy.
        const std::string option = SceneOption();
        ASSERT_TRUE(runner_->Start([option](Platform::Engine& e, const Platform::HostOptions&) {
            std::string first = RegisterStartupScenes(e);
            EnterSceneAfterStartUp(e, option);
            return first;
        }));
        // Put in before the wait below, so that the loading lines the screens report during it
        // reach the record.
        AnalyticsManager::Instance()->SetServices(FakeServices(record_));
        ASSERT_TRUE(runner_->StepUntil([&] { return SceneReady(); }, 60 * 40));
    }
    void TearDown() override {
        // The game goes first, so that it no longer uses the folder when that is removed. After a
        // SetUp that stopped early the pointer may be empty, and resetting it then does nothing.
        runner_.reset();
        std::filesystem::remove_all(folder_);
        Platform::Resources::SetRoot(previousRoot_);
    }

    static GameManager& Gm() { return *GameManager::Instance(); }
    static UIScreenControllerMoney& Timed() { return *UIScreenControllerMoney::Instance(); }
    static std::string Current() {
        // Gives an empty string when there is no controller or no screen, so a wait can call it in
        // the middle of a scene change.
        UIScreenController* c = UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
        UIScreen* s = c ? c->CurrentScreen() : nullptr;
        return s ? s->id : "";
    }
    template <class T> static T& ScreenOf(std::string_view id) {
        for (const auto& s : Timed().uiScreens)
            if (s && s->id == id) return *dynamic_cast<T*>(s.Get());
        throw std::runtime_error("no screen " + std::string(id));
    }
    static UIScreenGameMoney& Game() { return ScreenOf<UIScreenGameMoney>("gameMoney"); }
    static UIScreenCompleteOverlayMoney& Complete() {
        return ScreenOf<UIScreenCompleteOverlayMoney>("completeMoney");
    }

    // The board's tiles of a word, in spelling order, as canvas points.
    static std::vector<glm::vec2> WordPath(int wordIndex) {
        std::vector<LetterTile*> tiles = LetterBoard::Instance()->LetterTiles();
        // Works on a copy of the board's list. Tiles already found are dropped, so the path of a
        // found word is empty.
        std::erase_if(tiles, [&](LetterTile* t) { return !t || t->Found() || t->WordIndex() != wordIndex; });
        // Tiles may be stored in another order than the word is spelled: G, I, H with positions 1,
        // 3, 2 become G, H, I.
        std::sort(tiles.begin(), tiles.end(), [](LetterTile* a, LetterTile* b) {
            return a->CharPositionInWord() < b->CharPositionInWord();
        });
        std::vector<glm::vec2> path;
        for (LetterTile* tile : tiles)
            path.push_back(tile->GetObject().WorldPosition());
        return path;
    }
    void SwipeWord(int wordIndex) {
        const auto path = WordPath(wordIndex);
        // Swiping a word that was already found stops here instead of sending the runner an empty
        // path.
        ASSERT_FALSE(path.empty());
        runner_->Swipe(path);
    }
    // Until the found word's letters have landed and the tiles left have fallen into place, so the
    // next word's path is read where its tiles stand.
    bool Settle() {
        return runner_->StepUntil(
            [] {
                const auto tiles = LetterBoard::Instance()->LetterTiles();
                return !Gm().AnimatingWord() && WordGrid::Instance()->FlightsInProgress() == 0 &&
                       std::ranges::none_of(tiles, [](LetterTile* t) { return t && t->Relocating(); });
            },
            60 * 5);
    }
    int CountLogged(const std::string& part) const {
        // Counts lines that contain the text, not exact matches, so a short text also counts
        // longer reports that include it.
        return static_cast<int>(std::ranges::count_if(
            record_->lines, [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    // The screen's show data as BoardCompleteForMoney would hand it over.
    void SetScores(int time, int word, int complete) {
        // Points for each second left, for each level word found, and once for a completed board.
        // They must be set before the board ends to count in its score.
        Gm().GameSettings().realMoneyTimeScore = time;
        Gm().GameSettings().realMoneyWordScore = word;
        Gm().GameSettings().realMoneyLevelCompleteScore = complete;
    }
    bool WaitForComplete() {
        // Waits for the transition to finish as well, since the screen's id can already be current
        // while it is still animating.
        return runner_->StepUntil([] { return Current() == "completeMoney" && !Timed().IsAnimating(); },
                                  60 * 5);
    }

    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
    std::shared_ptr<AnalyticsRecord> record_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

} // namespace Morvane::Zandrel::Testing
