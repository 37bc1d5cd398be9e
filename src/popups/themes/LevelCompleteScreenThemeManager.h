#pragma once

#include "platform/scene/Component.h"
#include "popups/themes/ThemeApplier.h"
#include "popups/themes/ThemeManagerController.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Colours a completion screen: the level-complete or the hourly-complete colours, by kind.
class LevelCompleteScreenThemeManager : public Platform::Component {
public:
    ThemeManagerController::ThemeItem screenType = ThemeManagerController::ThemeItem::LevelCompleteScreen;
    Platform::Handle<Platform::UIText> screenCompleteScreenLevelText;
    Platform::Handle<Platform::UIText> screenCompleteScreenCompleteText;
    std::vector<Platform::Handle<Platform::UIText>> screenCompleteScreenCarats;
    std::vector<Platform::Handle<Platform::UIText>> screenCompleteScreenReward;
    std::vector<Platform::Handle<Platform::UIText>> screenCompleteScreenPot;
    std::vector<Platform::Handle<Platform::UIImage>> screenCompleteScreenSeparatorIcon;
    Platform::Handle<Platform::UIImage> screenCompleteScreenSliderLine1;
    Platform::Handle<Platform::UIImage> screenCompleteScreenSliderLine2;
    Platform::Handle<Platform::UIImage> screenCompleteScreenSliderEmptyBackground;
    Platform::Handle<Platform::UIImage> screenCompleteScreenSliderEmptyGlare;
    Platform::Handle<Platform::UIImage> screenCompleteScreenSliderFullBackground;
    Platform::Handle<Platform::UIImage> screenCompleteScreenSliderFullGlare;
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
