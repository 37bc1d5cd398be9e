#pragma once

#include "economy/tournament/Tournament.h"
#include "platform/scene/Handle.h"
#include "screens/UIScreen.h"

#include <chrono>
#include <memory>
#include <string>

namespace Morvane::Platform {
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ObjectPool;
class TournamentController;
class TournamentListItem;

// Screen "tournament": while the tournament runs, the player's place and the time left; once it is over,
// the final place, score and prize with a claim or a start button; below, the standings. It follows the
// tournament every frame while shown.
class UIScreenTournament : public UIScreen {
public:
    UIScreenTournament();
    ~UIScreenTournament() override;

    // Set in the scene.
    Platform::Handle<Platform::Object> tournamentOverObject;
    Platform::Handle<Platform::UIText> tournamentPositionsField, tournamentOverRewardMessageField;
    Platform::Handle<Platform::UIImage> tournamentRewardIcon;
    Platform::Handle<Platform::UIText> tournamentRewardField, tournamentProgressField;
    Platform::Handle<Platform::Object> tournamentOverClaimButtonObject, tournamentOverStartButtonObject;
    Platform::Handle<Platform::Object> tournamentStillRunningObject;
    Platform::Handle<Platform::UIText> tournamentStillRunningPositionField, tournamentTimeRemainingField;
    Platform::Handle<Platform::Object> tournamentListContainer;
    Platform::Handle<TournamentListItem> tournamentItemTemplate;
    int maxItemsToAnimate = 10;
    float startAnimationDelay = 0.2f;

    std::string_view ClassName() const override { return "UIScreenTournament"; }

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    void OnBackClicked() override;
    void Update() override;

    // Buttons, bound in the scene.
    void OnBackToNormalLevelsClicked();
    void OnClaimClicked();
    void OnStartClicked();

    // The running game's tournament; null while tournaments are switched off or not loaded.
    static TournamentController* TournamentRecord();
    // "hh:mm:ss" with the whole days counted into the hours; never negative.
    static std::string TimeLeftText(std::chrono::seconds left);

    int RewardToGive() const { return rewardToGive_; }
    ObjectPool* ItemPool() const { return tournamentItemObjectPool_.get(); }

private:
    void SetupHeader();
    void SetupOverHeader(const Tournament::Leaderboard& standings, TournamentController& tournament);
    void WriteTimeLeft(const TournamentController& tournament);
    void ReturnRows();
    ObjectPool* Pool();
    static int PrizeOf(const TournamentController& tournament, int position);
    bool OverHeaderShown() const;

    std::unique_ptr<ObjectPool> tournamentItemObjectPool_;
    bool updateCheck_ = false;
    int rewardToGive_ = 0;
};

} // namespace Morvane::Zandrel
