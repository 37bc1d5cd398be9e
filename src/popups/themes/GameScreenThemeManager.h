#pragma once

#include "platform/scene/Component.h"
#include "popups/themes/ThemeApplier.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Colours the game screen's static parts. Buttons come in groups of parallel lists, one entry per button at
// the same index; the group's first list gives the count and each button is coloured whole before the next.
// The power-up texts stand outside their group.
class GameScreenThemeManager : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::UIText>> gameScreenTitleText;
    Platform::Handle<Platform::UIText> gameScreenSubtitleText;
    Platform::Handle<Platform::UIText> gameScreenSelectedWordText;
    Platform::Handle<Platform::UIText> gameScreenEncourageMessageText;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSidePanelBackground;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSidePanelLine;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSidePanelArrowIcon;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSidePanelButtonBackground;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSidePanelButtonLine;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSidePanelButtonGlare;
    std::vector<Platform::Handle<Platform::UIText>> gameScreenSidePanelButtonText;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenPowerUpButtonBackground;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenPowerUpButtonLine1;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenPowerUpButtonLine2;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenPowerUpButtonGlare;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenPowerUpButtonIcon;
    std::vector<Platform::Handle<Platform::UIText>> gameScreenPowerUpButtonText;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSolveButtonBackground;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSolveButtonLine1;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSolveButtonLine2;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSolveButtonGlare;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenSolveButtonIcon;
    std::vector<Platform::Handle<Platform::UIText>> gameScreenSolveButtonText;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenShareButtonBackground;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenShareButtonLine1;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenShareButtonLine2;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenShareButtonGlare;
    std::vector<Platform::Handle<Platform::UIImage>> gameScreenShareButtonIcon;
    std::vector<Platform::Handle<Platform::UIText>> gameScreenShareButtonText;
    std::string activeThemeID;

    void OnEnable() override;
    // A look fills the references after adding the component to an active object, which enables it at
    // once: the first frame colours what is there by then.
    void Start() override { OnSetupColor(); }

private:
    void OnSetupColor();
    ThemeApplierHook hook_;
};

} // namespace Morvane::Zandrel
