#pragma once

#include "game/GameManager.h"
#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Popup "tutorial": introduces one feature at a time. A screen prepares one panel with a set-up operation and
// then opens the popup; closing it marks that tutorial done in the player record.
class TutorialPopUp : public Platform::Component {
public:
    using Obj = Platform::Handle<Platform::Object>;
    using Txt = Platform::Handle<Platform::UIText>;

    Obj backgorundCurtain;
    Obj tutorialPowerUpPanel, tutorialHourlyPanel, tutorialHiddenCoinsPanel, tutorialWordPotPanel,
        tutorialSideModalPanel, tutorialTournamentPanel;
    Obj tutorialHiddenCoinsPopUpObject, tutorialHiddenCoinsPiggyObject, tutorialHiddenCoinsHandObject;
    Obj tutorialWordPotPopUpObject, tutorialWordPotPotObject, tutorialWordPotHandObject;
    Obj tutorialHourlyPopUpObject, tutorialHourlyHandObject;
    Obj tutorialSideModalPopUpObject, tutorialSideModalHandObject;
    Obj tutorialPowerUpContainer;
    Obj tutorialPowerUpPopUpObject;
    Txt tutorialPowerUpTextBody;
    Obj tutorialRestartObject;
    Obj tutorialPowerUpTypeHintObject, tutorialPowerUpTypeHintGraphicObject;
    Txt tutorialPowerUpTypeHintBalanceText;
    Obj tutorialPowerUpTypeHintBoardObject, tutorialPowerUpTypeHintBoardGraphicObject;
    Txt tutorialPowerUpTypeHintBoardBalanceText;
    Obj tutorialPowerUpTypeHintWordObject, tutorialPowerUpTypeHintWordGraphicObject;
    Txt tutorialPowerUpTypeHintWordBalanceText;
    Txt tutorialWordPotTextBody;
    Obj tutorialAskForHelpObject, tutorialAskForHelpGraphicObject;
    Obj tutorialAutoSolveObject, tutorialAutoSolveGraphicObject;
    Obj tutorialPowerUpHandObject;
    Obj tutorialTournamentPopUpObject, tutorialTournamentHandObject;
    Platform::Event<> OnSideModalTutorialCompleted;
    std::optional<GameManager::PowerUpType> powerUpTypeTutorial;
    int heightIncrement = 0;
    Obj objectTransform;

    // `heightIncrementParam`: the banner's height in canvas units when the screen made room for one, else 0.
    void setUpPowerUpTutorial(std::optional<GameManager::PowerUpType> powerUpType, int heightIncrementParam);
    void setUpAutoSolveTutorial(int heightIncrementParam);
    void setUpAskForHelpTutorial(int heightIncrementParam);
    void setUpHourlyTutorial(int heightIncrementParam);
    void setUpTournamentTutorial(int heightIncrementParam);
    void setUpHiddenCoinsTutorial(int heightIncrementParam);
    void setUpWordPotTutorial(int heightIncrementParam);
    void setUpSideModalTutorial(int heightIncrementParam);

    // The close control: records completion and closes.
    void onTutorialClose();
    void OnTutorialPopUpShown() {}

    void Start() override;

private:
    enum class Panel { PowerUp, Hourly, HiddenCoins, WordPot, SideModal, Tournament };
    // Steps shared by the power-up panel's set-ups: scale the buttons to a narrow container, lift for a
    // banner.
    void SetUpPowerUpPanel(int heightIncrementParam);
    void ShowOnly(Panel panel, bool curtain);
    // The main screen's panels point at buttons of a screen that made room for a banner: the panel makes
    // the same room, so its frame and hand stand where the screen put what they explain.
    static void MakeRoomForBanner(const Obj& panel, int bannerHeight);
    void PutHandOn(const Obj& button);
    void disableObjects();
    // The clean-up of the component's start runs once, before the first set-up if that comes earlier.
    void EnsureStarted();
    bool started_ = false;
};

} // namespace Morvane::Zandrel
