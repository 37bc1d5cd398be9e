#pragma once

#include "platform/scene/Component.h"
#include "popups/themes/ThemeApplier.h"
#include "popups/themes/ThemeManagerController.h"

#include <string>

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Colours a tutorial panel by its style (normal or power-up) and its curtain whatever the style.
class TutorialThemeController : public Platform::Cloneable<TutorialThemeController> {
public:
    using Kind = ThemeManagerController::ThemeItem;

    Kind tutorialType = Kind::TutorialNormal;
    Platform::Handle<Platform::UIImage> tutorialBackground, tutorialGradientTop, tutorialGradientBottom,
        tutorialBackgroundCurtain, tutorialLine1, tutorialLine2;
    Platform::Handle<Platform::UIText> tutorialTitleText, tutorialBodyText;
    std::string activeThemeID;

    void OnEnable() override;
    // A look fills the references after adding the component to an active object, which enables it at
    // once: the first frame colours what is there by then.
    void Start() override { OnSetupColor(); }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnSetupColor();
    ThemeApplierHook hook_;
};

} // namespace Morvane::Zandrel
