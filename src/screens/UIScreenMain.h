#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "screens/UIScreen.h"

#include <chrono>
#include <string>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ProgressRing;
class TutorialPopUp;

// Screen "main", the home of the game: the play button that names the next level, the carats ring, the
// hourly-puzzle, tournament and more-games buttons, the invitation picture, the feature tutorials, the
// daily-reward popup when one is due, and quitting on a double back press.
class UIScreenMain : public UIScreen {
public:
    // Set in the scene.
    Platform::Handle<ProgressRing> progressRing;
    Platform::Handle<Platform::UIText> levelBtnText;
    Platform::Handle<Platform::UIText> tournamentTimerText;
    Platform::Handle<Platform::Object> tournamentButton, hourlyButton, socialButton;
    // The tutorial popup's content; found under the popup "tutorial" when the scene leaves it empty.
    Platform::Handle<TutorialPopUp> tutorialPopUp;

    std::string_view ClassName() const override { return "UIScreenMain"; }

    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBackClicked() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Buttons, bound in the scene.
    void OnLevelButtonClicked();
    void OnTournamentButtonClicked();
    void OnMoreGamesButtonClicked();
    void OnInviteFriendsButtonClicked();

    void UpdateButtonsText();

    // The tournament countdown: "hh:mm:ss" while the time left has an hour of the day, else "mm:ss".
    static std::string TournamentTimeText(std::chrono::seconds left);

    int ExitCount() const { return exitCount_; }

private:
    // True when the screen went straight into the first tutorial board.
    bool RouteToTutorialBoard();
    void SetCurrentLevel();
    void SetLevelCaption(bool resetWhenMissing);
    bool TutorialsPending() const;
    void SetUpButtonsAndTutorials();
    int TutorialHeight() const { return ScreenResized() ? BannerHeight() : 0; }

    bool TournamentExists() const;
    bool CrossPromotionExists() const;
    bool RewardAdReady() const;
    TutorialPopUp* Tutorial();
    void CheckSingleItemOfferTriggers();
    void CheckForCrossPromotion();
    void OpenCrossPromotion();
    void UpdateTournamentTimer();
    static long long AnalyticsSessionCount(); // the engine analytics' session count
    // "Invitefriends.png" in the save folder from the language's share picture.
    void WriteInvitationPicture(const std::string& sprite);
    void Quit();

    int exitCount_ = 0;
    Platform::ScopedConnection languageChanged_;
};

} // namespace Morvane::Zandrel
