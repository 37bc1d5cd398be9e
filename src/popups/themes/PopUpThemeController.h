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

// Colours a popup panel by its style: daily, with frame or without frame.
class PopUpThemeController : public Platform::Cloneable<PopUpThemeController> {
public:
    using Kind = ThemeManagerController::ThemeItem;

    Kind popUpType = Kind::PopUpWithFrame;
    // Left as it is: popups sit on the screen controller's shared curtain, which it colours itself.
    Platform::Handle<Platform::UIImage> backgroundCurtainColor;
    Platform::Handle<Platform::UIImage> popUpBackground, popUpGradientTop, popUpGradientBottom, popUpLine1,
        popUpLine2;
    Platform::Handle<Platform::UIText> popUpTitleText;
    std::vector<Platform::Handle<Platform::UIText>> popUpBodyText;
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
