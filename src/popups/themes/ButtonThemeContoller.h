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

// Colours a button by its style: back/close/restart, positive, negative, neutral, video or price.
class ButtonThemeContoller : public Platform::Cloneable<ButtonThemeContoller> {
public:
    using Kind = ThemeManagerController::ThemeItem;

    Kind buttonType = Kind::ButtonPositive;
    Platform::Handle<Platform::UIImage> buttonBackground, buttonLine1, buttonLine2, buttonGlare, buttonIcon;
    Platform::Handle<Platform::UIText> buttonText, buttonTextSecondary;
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
