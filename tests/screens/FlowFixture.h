/*
 * Boots the game in a folder of its own and hands tests a running instance to drive. SetUp starts
 * the headless runner, swaps in fake services that write to one shared record, and steps frames
 * until the loading line appears there. From then on a test changes state through the game's
 * singletons and moves time on through the runner. TearDown stops the game before it removes the
 * folder and restores the resource root.
 */
#pragma once

// The real game started headless up to its last loading step, for the home, list and completion screens.
#include "economy/rewards/MetaRewardsController.h"
#include "game/GameFolder.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/model/Pack.h"
#include "scenes/CategoriesLook.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/FakeAnalytics.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace Morvane::Zandrel::Testing {

// The engine analytics' session count is what the main screen's tutorial rule reads.
class CountingEngine : public FakeEngine {
public:
    using FakeEngine::FakeEngine;
    int SessionCount() override { return sessions; }
    // A test can change this through engine_ while the game runs; the next call to SessionCount
    // sees it.
    int sessions = 1;
};

class FlowFixture : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs.
    void SetUp() override {
        // Read before the game is prepared, so that TearDown can put back what the process had.
        previousRoot_ = Platform::Resources::Root();
        folder_ = TestFolder("zandrel-flow-");
        // Clears what an interrupted run may have left; a missing folder is no error.
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(PrepareGameIn(folder_, 11));
        record_ = std::make_shared<AnalyticsRecord>();
        using namespace std::chrono_literals;
        // A fixed start, midnight plus ten hours UTC, keeps time-dependent behaviour the same on
        // every run.
        runner_ = std::make_unique<Platform::HeadlessRunner>(Platform::HeadlessSettings{
            .startUtc = Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}} + 10h});
        ASSERT_TRUE(runner_->Start(
            [](Platform::Engine& e, const Platform::HostOptions&) { return RegisterStartupScenes(e); }));
        auto services = FakeServices(record_);
        // Shares record_ with the other fakes, so Logged searches one list whichever of them wrote
        // the line.
        engine_ = std::make_shared<CountingEngine>(record_);
        services.engine = engine_;
        AnalyticsManager::Instance()->SetServices(services);
        // At 60 frames a second the limit of 2400 frames is 40 seconds.
        ASSERT_TRUE(runner_->StepUntil([&] { return Logged("Initial:Loading:EverythingLoaded"); }, 60 * 40));
        AddListScreensWhenMissing();
    }
    void TearDown() override {
        runner_.reset();
        std::filesystem::remove_all(folder_);
        Platform::Resources::SetRoot(previousRoot_);
    }

    // The list screens join the controller as its start would have taken them.
    void AddListScreensWhenMissing() {
        UIScreenController& c = Controller();
        Platform::Object* screens = c.GetObject().Parent()->Find("Screens");
        ASSERT_NE(screens, nullptr);
        for (auto build : {&BuildCategoriesScreen, &BuildCategoryLevelsScreen}) {
            Platform::Object& object = build(*screens);
            UIScreen* screen = object.GetComponent<UIScreen>();
            // The id is known only once the screen is built, so a duplicate is built first and
            // then destroyed.
            const bool known =
                std::ranges::any_of(c.uiScreens, [&](const auto& s) { return s->id == screen->id; });
            if (known) {
                object.Destroy();
                continue;
            }
            c.uiScreens.emplace_back(screen);
            screen->Initialize();
            screen->Element()->Hide(true);
        }
        runner_->Step();
    }

    bool Logged(const std::string& part) const {
        return std::ranges::any_of(record_->lines,
                                   [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Counts lines, not occurrences: a line holding the part twice adds one.
    int CountLogged(const std::string& part) const {
        return static_cast<int>(std::ranges::count_if(
            record_->lines, [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    static GameManager& Gm() { return *GameManager::Instance(); }
    static Player& PlayerRecord() { return Gm().PlayerInfo(); }
    static UIScreenController& Controller() { return *UIScreenController::Instance(); }
    // T must be the screen's own class or a base of it, as in ScreenOf<UIScreen>("main"). An
    // unknown id throws, which fails the test.
    template <class T> T& ScreenOf(const char* id) {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == id) return *dynamic_cast<T*>(s.Get());
        throw std::runtime_error(std::string("no screen ") + id);
    }
    std::string Current() const {
        UIScreen* s = Controller().CurrentScreen();
        return s ? s->id : "";
    }
    // Shows a screen and waits until it is current and its show animation is over.
    void ShowAndSettle(const char* id, ScreenData data = {}, int frames = 120) {
        Controller().Show(id, false, false, {}, std::move(data));
        // Both conditions matter, as a screen can be current while still animating. A timeout ends
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(
            runner_->StepUntil([&] { return Current() == id && !Controller().IsAnimating(); }, frames));
    }
    // Marks levels complete as the board completion would.
    static void Complete(int levelID) {
        // Goes straight to the progression, so a test that wants the completion screen shows it
        // itself.
        Gm().GameProgression().OnBoardStateCompleted(Level::IdText(levelID));
    }
    static Pack& PackAt(int position) {
        // Positions count from zero. One past the end throws, and so does -1, which the cast turns
        // into a huge index.
        return *Gm().ProgressionPacks().at(static_cast<std::size_t>(position));
    }
    void Seconds(double s) { runner_->RunFor(s); }

    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
    std::shared_ptr<AnalyticsRecord> record_;
    std::shared_ptr<CountingEngine> engine_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

} // namespace Morvane::Zandrel::Testing
