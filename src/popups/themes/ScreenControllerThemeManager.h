#pragma once

#include "platform/scene/Component.h"
#include "popups/themes/ThemeApplier.h"

#include <string>

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Colours the overall background with its glows and the coins buttons; the sale button takes the coins
// button's colours.
class ScreenControllerThemeManager : public Platform::Component {
public:
    Platform::Handle<Platform::UIImage> background, glow1, glow2;
    Platform::Handle<Platform::UIImage> coinsButtonBackground, coinsButtonLine, coinsButtonGlare;
    Platform::Handle<Platform::UIText> coinsButtonText;
    Platform::Handle<Platform::UIImage> coinsSaleButtonBackground, coinsSaleButtonLine, coinsSaleButtonGlare;
    Platform::Handle<Platform::UIText> coinsSaleButtonText;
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
